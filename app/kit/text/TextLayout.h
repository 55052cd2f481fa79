#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

namespace zv {

/// The width of one line of text, rounded up.
[[nodiscard]] int textWidth(const QString& text, const QFont& font);

/// The size of the text in the font; zero for an empty text.
[[nodiscard]] QSize zv_sizeToFit(const QString& text, const QFont& font);

/// The lines into which the text wraps at this width, each with its trailing spaces or line break; none for an
/// empty text.
[[nodiscard]] QStringList zv_getSeparatedLines(const QString& text, const QFont& font, qreal width);

/// A tool tip that shows the text as it stands, even when it looks like markup.
[[nodiscard]] QString plainToolTip(const QString& text);

/// The whole text as a tool tip when it does not fit the width, else nothing.
[[nodiscard]] QString toolTipIfCut(const QString& text, const QFont& font, int width);

/// A menu or button title that shows the text as it stands, "&" included.
[[nodiscard]] QString plainMenuText(QString text);

} // namespace zv

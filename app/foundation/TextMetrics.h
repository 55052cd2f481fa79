#pragma once

// The size of plain text in a font, and drawing it, in logical pixels.

#include <QFont>
#include <QRectF>

class QPainter;

enum class LineBreakMode { WordWrap = 0, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

/// Unwrapped: only the text's own line breaks count.
[[nodiscard]] QSizeF sizeWithFont(const QString& text, const QFont& font);
/// Within one line's height.
[[nodiscard]] QSizeF sizeWithFont(const QString& text, const QFont& font, qreal forWidth, LineBreakMode mode);

/// The size of the lines that fit into `size`; at least one line counts.
[[nodiscard]] QSizeF boundingRectWithSize(const QString& text, QSizeF size, const QFont& font,
                                          LineBreakMode mode = LineBreakMode::WordWrap);
/// The same with word wrapping, and zero for an empty `size`.
[[nodiscard]] QSizeF sizeConstrainToSize(const QString& text, QSizeF size, const QFont& font);

/// The unwrapped width, and 5 to spare.
[[nodiscard]] qreal widthConstrainToSingleLineWithFont(const QString& text, const QFont& font);

/// These wrap between any two characters and leave `lineSpace` between the lines.
[[nodiscard]] qreal heightWithFont(const QString& text, const QFont& font, qreal lineSpace, qreal maxWidth);
[[nodiscard]] qreal widthWithFont(const QString& text, const QFont& font, qreal lineSpace, qreal maxHeight);

/// Draws with the painter's pen, from the top of the rectangle unless the alignment says otherwise.
void drawInRect(QPainter& painter, const QString& text, const QRectF& rect, const QFont& font,
                LineBreakMode mode = LineBreakMode::WordWrap, Qt::Alignment alignment = Qt::AlignLeft);

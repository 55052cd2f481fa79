/*
 * Builds the interface's fonts and colours, recolours single widgets through their palettes, and
 * dresses the whole application. The palette helpers change a copy of the widget's palette and set
 * it back, so roles they don't touch keep their values. One style object supplies both the
 * application's and the tool tips' palette.
 */
#include "app/kit/Theme.h"

#include "app/kit/theme/StockTexts.h"
#include "app/kit/theme/Style.h"

#include <QApplication>
#include <QPushButton>
#include <QToolTip>

#include <cmath>

namespace zv::theme {

QFont font(int pixelSize, QFont::Weight weight)
{
    QFont result(QStringLiteral("Noto Sans CJK SC"));
    result.setPixelSize(pixelSize);
    result.setWeight(weight);
    // Full hinting distorts Chinese strokes, and makes widths differ from one scale to the next.
    result.setHintingPreference(QFont::PreferVerticalHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QColor mix(const QColor& from, const QColor& to, qreal share)
{
    // Alpha is mixed like the colour channels: from 100 to 200, a share of 0.25 gives 125.
    const auto between = [share](int a, int b) { return qRound(std::lerp(a, b, share)); };
    return {between(from.red(), to.red()), between(from.green(), to.green()), between(from.blue(), to.blue()),
            between(from.alpha(), to.alpha())};
}

void makePrimary(QPushButton& button)
{
    // A dynamic property schedules no repaint by itself, hence the update.
    button.setProperty(Style::kPrimaryProperty, true);
    button.update();
}

void setBackground(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(widget.backgroundRole(), colour);
    widget.setPalette(palette);
    // Without the fill, the palette colour would not be painted behind the widget.
    widget.setAutoFillBackground(true);
}

void setTextColor(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    // The disabled group is left out, so a disabled widget keeps the text colour its palette had
    // for that state.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    widget.setPalette(palette);
}

} // namespace zv::theme

namespace zv {

void applyTheme(QApplication& application)
{
    auto* style = new Style;
    application.setStyle(style);
    application.setPalette(style->standardPalette());
    application.setFont(theme::font());
    application.installTranslator(new StockTexts(style));
    QToolTip::setPalette(style->standardPalette());
    QToolTip::setFont(theme::font(theme::kFontSmall));
}

} // namespace zv

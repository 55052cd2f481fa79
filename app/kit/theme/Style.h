/*
 * Overrides the metric, hint, size, geometry and drawing hooks of a proxy style, and hands what it
 * does not decide back to the base. The class holds no data of its own: answers follow from the
 * option, the widget and fixed tables, so a change of the primary property shows at the next
 * repaint.
 */
#pragma once

#include <QProxyStyle>

namespace zv {

/// The look of the stock widgets: Fusion's behaviour under the theme's flat, rounded faces.
class Style : public QProxyStyle {
    Q_OBJECT

public:
    /// True on a push button that is filled with the accent colour.
    static constexpr const char* kPrimaryProperty = "primary";

    Style();

    [[nodiscard]] QPalette standardPalette() const override;
    // Declaring this overload hides the base's versions for the palette and the application, which
    // the using-declaration brings back.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    // Must stay in step with sizeFromContents, which reserves the padding removed here.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

} // namespace zv

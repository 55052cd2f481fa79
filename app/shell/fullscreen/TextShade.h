#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

/// A soft dark shade behind a view of light text on a picture, so that the text reads over the brightest part of any
/// picture. It lies under the whole view, reaching beyond its sides, full around the middle and fading out towards a
/// rounded edge. It follows the view, and is drawn once for each size.
class TextShade : public QWidget {
public:
    /// `parent` holds the shade; `text` may lie in any of its descendants, and is watched with its own parent.
    TextShade(QWidget* text, QWidget* parent);

    /// How far the shade reaches beyond the text's sides.
    static constexpr int kFeather = 120;
    /// The outer share of the shade, measured from its middle to its edge, over which it fades out.
    static constexpr float kFade = 0.45F;

    /// Puts the shade under the text again, wherever that has moved to.
    void follow();

    /// While carried, the view paints nothing, and the one beneath it paints the shade: `carry` tells it the shade
    /// and where in the holder it lies, and a null picture once it is no longer to be painted there.
    void setCarrier(std::function<void(const QPixmap& shade, QPoint at)> carry) { carry_ = std::move(carry); }
    void setCarried(bool carried);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void watchHolder();
    [[nodiscard]] const QPixmap& picture();
    void handOver();

    QWidget* const text_;
    QPixmap shade_;
    std::function<void(const QPixmap& shade, QPoint at)> carry_;
    bool isCarried_ = false;
};

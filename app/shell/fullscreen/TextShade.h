#pragma once

#include <QPixmap>
#include <QWidget>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void watchHolder();

    QWidget* const text_;
    QPixmap shade_;
};

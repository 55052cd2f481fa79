#pragma once

#include "app/lyrics/views/LyricDisplay.h"
#include "app/lyrics/views/Sweep.h"
#include "app/lyrics/views/ZVSingleLineLyricLayer.h"

/// The lyric one line at a time, for the desktop: the line being sung, highlighted from left to right. Before the
/// first line, and without a lyric, it names the song. The unsung text is always light grey.
class ZVSingleLineLyricView : public zv::LyricDisplay {
    Q_OBJECT

public:
    explicit ZVSingleLineLyricView(QWidget* parent = nullptr);

    [[nodiscard]] QString text() const { return lyricLayer_.textString(); }
    /// The highlighted share of the text's width.
    [[nodiscard]] qreal shapePercent() const { return sweep_.share(); }
    /// Where the text is drawn.
    [[nodiscard]] QRectF textRect() { return lyricLayer().textRect(rect()); }

Q_SIGNALS:
    /// The text, or its size, has changed.
    void textRectChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] Measure measure() const override;
    void updateLyricStatus() override;
    void layoutLyricContent(bool animated) override;
    void sweepCurrentLine(qreal share, bool animated) override { sweep_.moveTo(share, animated); }
    void restyle() override;

    void showText(const QString& text, qreal share, bool betweenGlyphs = false);
    [[nodiscard]] ZVSingleLineLyricLayer& lyricLayer();

    ZVSingleLineLyricLayer lyricLayer_;
    zv::Sweep sweep_;
};

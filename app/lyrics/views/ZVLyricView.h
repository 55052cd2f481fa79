#pragma once

#include "app/lyrics/views/LyricDisplay.h"
#include "app/lyrics/views/Sweep.h"
#include "app/lyrics/views/ZVLyricLayer.h"

#include <unordered_map>

/// The lyric as a column of lines that scrolls to keep the sung one in the middle and fades out towards both edges.
/// A word-timed line is swept word by word; a line-timed one lights up as a whole. Its background is clear.
class ZVLyricView : public zv::LyricDisplay {
    Q_OBJECT

public:
    explicit ZVLyricView(QWidget* parent = nullptr);

    /// What stands in the middle in place of lines; empty while there are lines.
    [[nodiscard]] QString statusText() const;
    /// Where a line is at this moment of the scrolling.
    [[nodiscard]] QRectF lineFrame(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] Measure measure() const override;
    void updateLyricStatus() override { restyle(); }
    void layoutLyricContent(bool animated) override;
    void sweepCurrentLine(qreal share, bool animated) override { sweep_.moveTo(share, animated); }
    void restyle() override;

    [[nodiscard]] const ZVLyricLayer& layerOf(int index);
    [[nodiscard]] QPen fadingPen(const QColor& colour) const;

    std::unordered_map<int, ZVLyricLayer> layers_; ///< Of the lines that have been in sight.
    zv::Glide middleLine_;                         ///< The line in the middle; between two while scrolling.
    zv::Sweep sweep_;
};

#pragma once

#include "app/pages/tiles/PlayableTile.h"
#include "app/pages/tiles/ZVRecDayMusicView.h"

/// The standard tile: a cover over two lines of title. A chart has its date on the cover, a song list or album its
/// listen count, and the daily recommendation today's badge.
class ZVCollectionViewCell : public zv::PlayableTile {
    Q_OBJECT

public:
    static constexpr QSize kSize{140, 182};

    explicit ZVCollectionViewCell(QWidget* parent = nullptr);

protected:
    void bind(const OnlineItemInfo& item) override;
    void hoverChanged() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void addRecommandDayView();

    std::unique_ptr<ZVRecDayMusicView> recommandDayView_;
};

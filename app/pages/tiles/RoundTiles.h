#pragma once

#include "app/pages/tiles/PlayableTile.h"

/// The round tile of a radio station. Its button, like any click on it, sends `showDetail`, which plays the station.
class ZVRadioCell : public zv::PlayableTile {
    Q_OBJECT

public:
    static constexpr QSize kSize{140, 164};

    explicit ZVRadioCell(QWidget* parent = nullptr);

protected:
    void bind(const OnlineItemInfo& item) override;
    [[nodiscard]] PlayState playState() const override;
    void play() override { Q_EMIT showDetail(object()); }
};

/// The round tile of an artist, whose ring and name light up under the pointer.
class ZVCollectCircleCell : public zv::TileCell {
    Q_OBJECT

public:
    static constexpr QSize kSize{115, 139};

    explicit ZVCollectCircleCell(QWidget* parent = nullptr);

protected:
    void hoverChanged() override;
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

#include "app/pages/tiles/PlayableTile.h"

#include <array>

namespace zv {

/// A landscape tile: the cover at the left, and a light panel for text at the right.
class WideTile : public PlayableTile {
    Q_OBJECT

public:
    static constexpr QSize kSize{375, 140};

protected:
    WideTile(int titleTop, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
};

} // namespace zv

/// The wide tile of a collection; a song list has its description on the panel.
class ZVCollectionSquareCell : public zv::WideTile {
    Q_OBJECT

public:
    explicit ZVCollectionSquareCell(QWidget* parent = nullptr);

protected:
    void bind(const OnlineItemInfo& item) override;

private:
    zv::Label* const txtDesc_;
};

/// The wide tile of a chart: its date and badge on the cover, its top three songs on the panel.
class ZVRankViewCell : public zv::WideTile {
    Q_OBJECT

public:
    explicit ZVRankViewCell(QWidget* parent = nullptr);

    /// The image name of the corner badge; empty for none.
    [[nodiscard]] QString badge() const { return badge_; }

protected:
    void bind(const OnlineItemInfo& item) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<zv::Label*, 3> txtNames_{};
    QString badge_;
};

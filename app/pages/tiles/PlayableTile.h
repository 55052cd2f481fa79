#pragma once

#include "app/pages/tiles/TileCell.h"

class ZVAnimatesView;
class ZVButton;

namespace zv {

/// "9999", then "1.0万", "12.3万".
[[nodiscard]] QString listenCountText(qint64 count);
/// Always in units of 10,000: "0.1万".
[[nodiscard]] QString listenCountInWan(qint64 count);

/// A tile whose item can be played from its cover. Under the pointer the cover has a veil and a play or pause button;
/// otherwise it has the playing sign while its item is the one in hand, moving unless paused.
class PlayableTile : public TileCell {
    Q_OBJECT

public:
    /// The line at the foot of the cover: a listen count or a date. Empty for none.
    [[nodiscard]] QString caption() const { return caption_; }

protected:
    enum class PlayState { NotCurrent, Paused, Playing };
    enum class CaptionStyle { Count, CentredCount, Date };

    /// The two notifications are those after which `playState` may answer differently.
    PlayableTile(const Frames& frames, const char* beginPlay, const char* endPlay, QWidget* parent);
    /// For the tiles of collections.
    PlayableTile(const Frames& frames, QWidget* parent);

    /// These two go to the collection manager unless overridden.
    [[nodiscard]] virtual PlayState playState() const;
    virtual void play();

    void setCaption(const QString& text, CaptionStyle style);
    /// Shows a listen count, or nothing for 0.
    void setListenCount(qint64 count);

    void bind(const OnlineItemInfo& item) override;
    void hoverChanged() override { updateButtonImage(); }
    void paintEvent(QPaintEvent* event) override;

private:
    void updateButtonImage();
    void paintCaption(QPainter& painter) const;

    ZVAnimatesView* const playImage_;
    ZVButton* const buttonImage_;
    QString caption_;
    CaptionStyle captionStyle_ = CaptionStyle::Count;
};

} // namespace zv

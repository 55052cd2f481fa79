#pragma once

#include "app/kit/images/Blur.h"
#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/Latest.h"
#include "platform/Shared.h"

#include <QPointer>
#include <QWidget>

namespace zv {
class CoverImageView;
class Label;
} // namespace zv

/// The lyric page at the side of the main window: the song's cover, title and artist over a blurred copy of the cover,
/// and the scrolling lyric below. It follows the queue and the player by itself.
class ZVLyricViewController : public QObject {
    Q_OBJECT

public:
    static ZVLyricViewController& shareView() { return zv::shared<ZVLyricViewController>(); }
    ZVLyricViewController();
    ~ZVLyricViewController() override;

    /// The page, for the main window to place. It looks right from about 280 px wide.
    [[nodiscard]] QWidget* view() const { return view_; }

    /// Names a song in the header, or the product when there is none.
    void setZvObject(const OnlineMediaItemPtr& song);

private:
    [[nodiscard]] QWidget* makeHeader();
    void updateAlbumImage();

    QPointer<QWidget> view_;
    zv::CoverImageView* backgroundView_ = nullptr;
    zv::CoverImageView* coverImage_ = nullptr;
    zv::Label* txtTitle_ = nullptr;
    zv::Label* txtArtist_ = nullptr;
    zv::Latest coverLoad_;
    zv::LatestBlur blur_;
};

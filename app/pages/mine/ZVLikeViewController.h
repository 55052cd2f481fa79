#pragma once

#include "app/pages/mine/MySongsPage.h"
#include "app/pages/songlist/PlaylistLoader.h"
#include "platform/Shared.h"

/// The current user's favourites, the latest first.
class ZVLikeViewController : public MySongsPage {
public:
    static ZVLikeViewController& shareView() { return zv::shared<ZVLikeViewController>(); }
    ZVLikeViewController();

protected:
    void load() override;

private:
    /// Leaves out those that are favourites no longer.
    void showFavourites(OnlineMediaItemList songs);
    void unlike(const OnlineMediaItemList& songs);

    std::unique_ptr<PlaylistLoader> loader_;
};

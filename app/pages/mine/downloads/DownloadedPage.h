#pragma once

#include "app/pages/mine/MySongsPage.h"

/// The downloaded songs, the latest first.
class DownloadedPage : public MySongsPage {
public:
    DownloadedPage();

protected:
    void load() override;

private:
    void openFolder();
    void deleteSongs(const OnlineMediaItemList& songs);
};

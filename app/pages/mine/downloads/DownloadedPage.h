#pragma once

#include "app/pages/mine/MySongsPage.h"

/// The downloaded songs, the latest first.
class DownloadedPage : public MySongsPage {
public:
    DownloadedPage();

    /// Puts the tabs of the downloads under the header, and takes them from the other page.
    void showTabs(QWidget& tabs);

protected:
    void load() override;

private:
    void openFolder();
    void deleteSongs(const OnlineMediaItemList& songs);
};

#pragma once

#include "app/pages/mine/MySongsPage.h"
#include "platform/Latest.h"
#include "platform/Shared.h"

struct ITunesLibrary;

/// The songs of the listener's exported iTunes library. It is read when the page first appears, and on request.
class ZViTunesViewController : public MySongsPage {
public:
    static ZViTunesViewController& shareView() { return zv::shared<ZViTunesViewController>(); }
    ZViTunesViewController();

protected:
    void load() override;

private:
    void showLibrary(const ITunesLibrary& library);

    zv::Latest reads_;
};

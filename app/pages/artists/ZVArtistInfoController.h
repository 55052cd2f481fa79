/*
 * Declares the introduction tab, which is filled on construction and can be given another text
 * later.
 */
#pragma once

#include "app/pages/artists/ArtistTab.h"

namespace zv {
class Label;
}

/// An artist's introduction.
class ZVArtistInfoController : public ArtistTab {
    Q_OBJECT

public:
    explicit ZVArtistInfoController(const OnlineArtistItemInfo& artist);

    void setItemDetailInfo(const QString& text);

private:
    zv::Label* const textView_;
};

#pragma once

#include "devservice/demo/Landmarks.h"

#include <array>

/// What the demo account has when a data folder is new. The member's account starts with nothing.
namespace devservice::demoLists {

struct OwnList {
    const char* name;
    int songs;
};

/// All these songs are free, and none is on the first album, which tests may therefore like and add as they please.
inline constexpr int kLikedSongs = 24;
inline constexpr std::array kOwn{OwnList{"通勤路上", 18}, OwnList{"深夜写字", 12}, OwnList{"周末厨房", 9}};
inline constexpr std::array kCollected{landmark::kFirstSongList + 6, landmark::kFirstSongList + 11};

/// No list's name may contain it.
inline constexpr char kBannedWord[] = "违禁";

} // namespace devservice::demoLists

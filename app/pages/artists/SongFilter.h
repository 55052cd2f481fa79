#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"

namespace zv {

/// The songs that have the text in their title, then those that have it in their artist, then in their album, each
/// group in list order. Case and diacritics do not count, and an empty text keeps the list as it is.
[[nodiscard]] OnlineMediaItemList songsMatching(const OnlineMediaItemList& songs, const QString& text);

} // namespace zv

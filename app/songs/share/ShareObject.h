#pragma once

#include "catalogue/items/OnlineItemInfo.h"
#include "sync/sheets/ZVSongSheetInfo.h"

#include <variant>

/// What can be shared: a song, an album or a song list of the catalogue, or a collected song sheet.
using ShareObject = std::variant<OnlineItemPtr, ZVSongSheetInfo>;

namespace zv::share {

/// Through the picker, or from a menu that names the service itself; the links differ.
enum class Route { Picker, Direct };

// The channels that a link names, so that the service can tell where its visitors come from.
inline constexpr char kSinaChannel[] = "sinawb";
inline constexpr char kTencentChannel[] = "tencentwb";
inline constexpr char kCopyChannel[] = "usercopy";

/// The address of the object's page. Empty for a kind that the route does not share.
[[nodiscard]] QString link(const ShareObject& object, Route route, const QString& channel);

/// The microblog text, which names the object and holds its link. Empty when there is no link.
[[nodiscard]] QString message(const ShareObject& object, Route route, const QString& channel);

/// Empty for a song, whose picture has to be asked for.
[[nodiscard]] QString coverAddress(const ShareObject& object);

} // namespace zv::share

#pragma once

// What stands in for a title and an artist while there is no song.

inline constexpr char kProductName[] = "Zeva音乐";
inline constexpr char kProductSlogan[] = "让每一刻都有好音乐";

inline constexpr char kProductCopyright[] = "Copyright © Zeva音乐 保留所有权利";

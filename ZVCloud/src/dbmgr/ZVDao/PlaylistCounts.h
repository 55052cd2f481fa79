#pragma once

#include "dbmgr/records/CPlayListInfo.h"
#include "platform/sqlite/Database.h"

namespace zvsync {

enum class ListItems { Songs, Stations };

/// Sets the count of each list that holds such items, in one query. An empty list keeps the count it has.
bool fillCounts(zv::sqlite::Database& db, std::span<CPlayListInfo> lists, ListItems items);

} // namespace zvsync

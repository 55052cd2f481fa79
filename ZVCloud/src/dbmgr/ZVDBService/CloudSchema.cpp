/*
 * Finds out how old the tables of a database file are and brings them up to date. A file without
 * tables gets the full layout at once; an older one walks through the upgrade steps, each in a
 * transaction with the version it reaches. A later change of layout therefore has to go into what
 * Create() builds and into a new step, with `kCurrentVersion` raised to the version where that
 * step ends.
 */
#include "dbmgr/ZVDBService/CloudSchema.h"

#include "dbmgr/ZVDao/ZVDaoARMusic.h"
#include "dbmgr/ZVDao/ZVDaoArtistPortrait.h"
#include "dbmgr/ZVDao/ZVDaoCollectSheetors.h"
#include "dbmgr/ZVDao/ZVDaoConfig.h"
#include "dbmgr/ZVDao/ZVDaoMVResource.h"
#include "dbmgr/ZVDao/ZVDaoMusicFeeFlagCacheInfo.h"
#include "dbmgr/ZVDao/ZVDaoMusicResource.h"
#include "dbmgr/ZVDao/ZVDaoPlaylistMusics.h"
#include "dbmgr/ZVDao/ZVDaoPlaylistRadios.h"
#include "dbmgr/ZVDao/ZVDaoPlaylistsInfo.h"
#include "dbmgr/ZVDao/ZVDaoSkinResource.h"
#include "dbmgr/ZVDao/ZVDaoSongBigPicture.h"
#include "dbmgr/ZVDao/ZVDaoTask.h"
#include "dbmgr/ZVDao/ZVDaoUserInfo.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <cstdlib>

namespace zvsync {
namespace {

// The row holds the version as decimal text. Under another key, existing files would look like
// version 0 and go through the steps from the start.
constexpr const char* kVersionKey = "LastDBVersion";

constexpr std::array kSeedLists{PlaylistType::LocalMusic, PlaylistType::Default, PlaylistType::Favorite,
                                PlaylistType::Recent, PlaylistType::Radio};

// Stops at the first table that fails; the later ones are not tried.
template <class... Daos>
bool createTables(zv::sqlite::Database& db)
{
    return (Daos(db).CreateTable() && ...);
}

} // namespace

std::optional<int> CloudSchema::Prepare() const
{
    // The tables tell whether the file is new; a crash during the first start leaves a file without them.
    const auto listTables = db_.value<int>("SELECT COUNT(1) FROM sqlite_master WHERE name = 'playlistsInfo'");
    if (!listTables)
        return std::nullopt;
    if (*listTables == 0)
        return db_.transaction([this] { return Create(); }) ? std::optional(kCurrentVersion) : std::nullopt;

    // A version that cannot be read must not pass for 0: the steps would empty the collected lists.
    const auto version = createTables<ZVDaoConfig>(db_) ? GetLastDBVersion() : std::nullopt;
    if (!version)
        return std::nullopt;
    const int reached = *version < kCurrentVersion ? UpgradeDB(*version) : *version;
    // After the upgrade, since the oldest files lack a column that the insert names.
    RestoreFavorites();
    // Files made before the index gain it here. It changes nothing that another version reads, so it takes no
    // version of its own, and a file that another version wrote keeps whatever it has.
    if (reached == kCurrentVersion)
        ZVDaoMusicFeeFlagCacheInfo(db_).CreateSongIndex();
    // The version found, not the one reached: a file at 1000 gives 1000 even after a full upgrade,
    // so the caller can tell where it came from. A newer 1005 gives 1002.
    return std::min(*version, kCurrentVersion);
}

// The `&&` chain fixes the order: tables first, then the lists that are stored in one of them,
// then the version. `lists` is built before its table exists but used only afterwards.
bool CloudSchema::Create() const
{
    const ZVDaoPlaylistsInfo lists(db_);
    return createTables<ZVDaoConfig, ZVDaoPlaylistsInfo, ZVDaoPlaylistMusics, ZVDaoPlaylistRadios, ZVDaoUserInfo,
                        ZVDaoTask, ZVDaoMusicResource, ZVDaoSkinResource, ZVDaoArtistPortrait, ZVDaoARMusic,
                        ZVDaoMVResource, ZVDaoCollectSheetors, ZVDaoMusicFeeFlagCacheInfo, ZVDaoSongBigPicture>(db_) &&
           std::ranges::all_of(kSeedLists, [&](PlaylistType type) { return lists.InsertFixedList(type); }) &&
           SetLastDBVersion(kCurrentVersion);
}

// An empty answer from the lookup leads to the insert. Of the seeded lists, only this one is put
// back.
bool CloudSchema::RestoreFavorites() const
{
    const ZVDaoPlaylistsInfo lists(db_);
    return lists.FindIdByTitle(fixedTitle(PlaylistType::Favorite), kNoUser) ||
           lists.InsertFixedList(PlaylistType::Favorite);
}

// A value that could not be read stays apart from 0. Text that does not begin with a number, the
// empty one included, becomes 0 through atoi.
std::optional<int> CloudSchema::GetLastDBVersion() const
{
    const auto text = ZVDaoConfig(db_).GetValue(kVersionKey);
    if (!text)
        return std::nullopt;
    qCDebug(zv::trace, "lastDBVer:%s currentDBVer:%d", qUtf8Printable(*text), kCurrentVersion);
    return std::atoi(qUtf8Printable(*text));
}

bool CloudSchema::SetLastDBVersion(int version) const
{
    return ZVDaoConfig(db_).SetValue(kVersionKey, QString::number(version));
}

int CloudSchema::UpgradeDB(int version) const
{
    qCDebug(zv::trace, "开始数据库升级:%lld", zv::Clock::secondsSinceEpoch());
    const int reached = RunUpgradeSteps(version);
    qCDebug(zv::trace, "数据库升级完成:%lld bRet:%d", zv::Clock::secondsSinceEpoch(), reached == kCurrentVersion);
    return reached;
}

int CloudSchema::RunUpgradeSteps(int version) const
{
    struct Step {
        int from;
        int to;
        bool (CloudSchema::*run)() const;
    };
    constexpr std::array kSteps{
        Step{0, 1000, &CloudSchema::UpgradeStep0},
        Step{1000, 1001, &CloudSchema::UpgradeStep1000},
        Step{1001, 1002, &CloudSchema::UpgradeStep1001},
    };
    // The steps must stand in ascending order, since a single pass runs them: 1000 matches the
    // second step, becomes 1001 and then matches the third. If a step fails, the version stays
    // where it was and no later `from` fits it.
    for (const Step& step : kSteps) {
        if (version == step.from && db_.transaction([&] { return (this->*step.run)() && SetLastDBVersion(step.to); }))
            version = step.to;
    }
    return version;
}

bool CloudSchema::UpgradeStep0() const
{
    return createTables<ZVDaoCollectSheetors>(db_) && ZVDaoPlaylistsInfo(db_).AddSiconColumn();
}

// A file that began at 0 got the table of collected lists from the step before. Recreating it here
// loses its rows, so this step must not run on a file that is already past it.
bool CloudSchema::UpgradeStep1000() const
{
    return ZVDaoPlaylistMusics(db_).AddColumns() && ZVDaoMusicResource(db_).AddResourceColumns() &&
           createTables<ZVDaoMusicFeeFlagCacheInfo>(db_) && ZVDaoCollectSheetors(db_).RecreateTable();
}

// Adds the one table that is new in 1002; files made by Create() have it from the start.
bool CloudSchema::UpgradeStep1001() const
{
    return createTables<ZVDaoSongBigPicture>(db_);
}

} // namespace zvsync

/*
 * Keeps a table of the sheets each user has collected in step with the server. A notification
 * about the user leads to a delayed fetch, whose answer replaces that user's rows in one
 * transaction. A single collect or uncollect runs as its own request and reaches the table only
 * after the server has accepted it. Reads are answered from the table, and observers learn of
 * changes through the four events.
 */
#include "sync/sheets/ZVCollectSheetorMgr.h"

#include "dbmgr/ZVDBService/ZVDaoCollectSheetorsService.h"
#include "platform/Notifications.h"
#include "sync/sheets/ZVSongSheetorRequest.h"
#include "user/CUserInfoManager.h"

namespace {

constexpr std::chrono::seconds kReloadDelay{2};
// The page size asked for at offset 0. fetchList requests no further page and takes the answer as
// the complete list.
constexpr qint64 kAllSheets = 9999;
constexpr int kDone = 0;
constexpr int kFailed = -1;

zvsync::ZVDaoCollectSheetorsService& table()
{
    return zvsync::ZVDaoCollectSheetorsService::GetInstance();
}

qint64 currentUser()
{
    return CUserInfoManager::Instance().GetUserId();
}

} // namespace

ZVCollectSheetorMgr::ZVCollectSheetorMgr()
{
    zv::notifications::observe(zvNotificationFreshUserInfo, this, [this] { onUserLoginStateChanged(); });
}

ZVCollectSheetorMgr::~ZVCollectSheetorMgr() = default;

void ZVCollectSheetorMgr::observe(QObject* owner, const Observer& observer)
{
    for (const Event event : {Event::UserChanged, Event::Loaded, Event::Collected, Event::Uncollected}) {
        registObserver(owner, int(event), [observer](const void*, int type, const QVariant& data) {
            // An event without data carries an invalid QVariant, from which value() makes a
            // default sheet.
            observer(Event(type), data.value<ZVSongSheetInfo>());
        });
    }
    connect(owner, &QObject::destroyed, this, [this, owner] { unregistObserver(owner); });
}

bool ZVCollectSheetorMgr::isCollectedForSheetId(qint64 sheetId) const
{
    return sheetId > 0 && table().IsCollected(currentUser(), sheetId);
}

QList<ZVSongSheetInfo> ZVCollectSheetorMgr::loadCollectedSheetlist() const
{
    QList<ZVSongSheetInfo> sheets;
    if (const auto rows = table().LoadCollectSheetors(currentUser())) {
        for (const zvsync::CCollectSheetorInfo& row : *rows)
            sheets.append({.id = row.sid,
                           .name = row.sname,
                           .desc = row.sdesc,
                           .smallIconUrl = row.sicon,
                           .song_total = row.songCount});
    }
    return sheets;
}

CollectTaskPtr ZVCollectSheetorMgr::collectSheet(const ZVSongSheetInfo& sheet, bool collect, zv::Callback<int> block)
{
    const qint64 userId = currentUser();
    // Refused at once: the block runs before this method returns.
    if (sheet.id <= 0 || userId <= 0) {
        block(kFailed);
        return nullptr;
    }

    const auto task = std::make_shared<ZVCollectSheetorOperTask>(std::move(block));
    // A std::list, because its iterators stay valid while other operations come and go; `done`
    // uses this one to find its own request again.
    const auto operation = operations_.insert(
        operations_.end(), std::make_unique<ZVSongSheetorRequest>(userId, CUserInfoManager::Instance().GetSessionId()));
    const auto done = [=, this](bool accepted) {
        // Erased later and not here, because the request being erased is the one that is calling
        // `done`.
        zv::postToMain(this, [this, operation] { operations_.erase(operation); });
        // Stored for the user who began the operation. If user 7 collects a sheet and user 9 has
        // signed in before the answer, the row goes to 7, no event is posted, and the block still
        // hears 0.
        const bool stored = accepted && store(sheet, collect, userId);
        if (stored && userId == currentUser()) {
            // A list that is on its way may be older than this change, and would undo it.
            if (sheetorReq_)
                fetchList();
            ZVSongSheetInfo copy = sheet.copy();
            copy.owner_id = userId;
            post(collect ? Event::Collected : Event::Uncollected, QVariant::fromValue(copy));
        }
        // The block is taken out of the task before it runs, so it cannot run a second time. After
        // removeTask it is already empty.
        std::exchange(task->block, {}).callNow(stored ? kDone : kFailed);
    };
    (*operation)->sheetor_collectSheet(sheet.id, collect, {this, done});
    return task;
}

void ZVCollectSheetorMgr::removeTask(const CollectTaskPtr& task)
{
    if (task)
        task->block = {};
}

bool ZVCollectSheetorMgr::store(const ZVSongSheetInfo& sheet, bool collect, qint64 userId)
{
    if (!collect)
        return table().DeleteCollectSheetor(userId, sheet.id);
    return table().SaveCollectSheetor({.sid = sheet.id,
                                       .sicon = sheet.smallIconUrl,
                                       .sname = sheet.name,
                                       .sdesc = sheet.desc,
                                       .cid = userId,
                                       .songCount = sheet.song_total});
}

void ZVCollectSheetorMgr::onUserLoginStateChanged()
{
    const CUserInfoManager& user = CUserInfoManager::Instance();
    // The first notification counts as a change too, unless the id is -1, the value myUserId_
    // starts with.
    const bool changed = myUserId_ != user.GetUserId();
    myUserId_ = user.GetUserId();
    mySessionId_ = user.GetSessionId();
    if (changed) {
        // A list still on its way belongs to the previous user.
        sheetorReq_.reset();
        post(Event::UserChanged);
    }
    // A new user gets a reload even before the login is complete, as fetchList checks that again
    // after the delay. For the same user, a reload needs a login.
    if (myUserId_ > 0 && (changed || user.IsLogin()))
        loadMySheetlist();
}

void ZVCollectSheetorMgr::loadMySheetlist()
{
    // With no request left, a collect that finishes during the delay does not start a fetch of its
    // own; the delayed one covers it.
    sheetorReq_.reset();
    reloadDelay_.startOnce(kReloadDelay, [this] { fetchList(); });
}

void ZVCollectSheetorMgr::fetchList()
{
    sheetorReq_.reset();
    if (!CUserInfoManager::Instance().IsLogin())
        return post(Event::UserChanged);

    const auto done = [this, userId = myUserId_](const std::optional<SheetPage<ZVSongSheetInfo>>& page) {
        // Moved out so that the request outlives this callback, which it is calling, and so that
        // sheetorReq_ is free if an observer of Loaded starts another fetch.
        const auto finished = std::move(sheetorReq_);
        // An entry without a valid id is passed over as if saved; answering false would fail the
        // whole list.
        const auto save = [&](const ZVSongSheetInfo& sheet) { return sheet.id <= 0 || store(sheet, true, userId); };
        // Without a page the stored rows stay as they are. Loaded is posted in either case, so it
        // does not prove that the fetch succeeded.
        if (page)
            table().Transaction(
                [&] { return table().DeleteUserCollectSheetors(userId) && std::ranges::all_of(page->entries, save); });
        post(Event::Loaded);
    };
    sheetorReq_ = std::make_unique<ZVSongSheetorRequest>(myUserId_, mySessionId_);
    sheetorReq_->sheetor_getCollectSheetsFromOffset(0, kAllSheets, {this, done});
}

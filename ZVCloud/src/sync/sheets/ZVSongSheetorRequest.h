#pragma once

#include "comm/netrequest/ZVNetRequestBase.h"
#include "comm/thread/ZVMessageCenterObserves.h"
#include "platform/Shared.h"
#include "sync/sheets/ZVSongSheetInfo.h"

class QImage;

/// One stretch of a longer list.
template <class Entry>
struct SheetPage {
    qint64 total = 0;
    QList<Entry> entries = {};
};

struct SheetCounts {
    qint64 plays = 0;
    qint64 shares = 0;
};

/// The requests about one user's song sheets, one at a time. A block hears nothing (std::nullopt) or false when the
/// request failed or was refused; nothing is retried. For the main thread.
class ZVSongSheetorRequest : public ZVNetRequestBase {
public:
    template <class Answer>
    using Block = zv::Callback<std::optional<Answer>>;

    ZVSongSheetorRequest(qint64 userId, qint64 sessionId);
    ~ZVSongSheetorRequest() override;

    [[nodiscard]] qint64 sheetor_userId() const { return userId_; }
    [[nodiscard]] qint64 sheetor_sessionId() const { return sessionId_; }

    /// How often the user's sheets were played and shared.
    void sheetor_getPSNumByUid(const Block<SheetCounts>& block);
    /// The service answers with all of them at once.
    void sheetor_getCreateSheets(const Block<SheetPage<ZVSongSheetInfo>>& block);
    void sheetor_getCollectSheetsFromOffset(qint64 offset, qint64 count,
                                            const Block<SheetPage<ZVSongSheetInfo>>& block);
    void sheetor_getWhoCollectSheet(qint64 sheetId, qint64 offset, qint64 count,
                                    const Block<SheetPage<ZVSongSheetUser>>& block);

    /// Succeeds also when the sheet already was as asked.
    void sheetor_collectSheet(qint64 sheetId, bool collect, const zv::Callback<bool>& block);
    void sheetor_creatOrEditSheet(const ZVSongSheetInfo& sheet, bool create, const zv::Callback<bool>& block);
    void sheetor_editSheetWithInfo(const ZVSongSheetInfo& sheet, const zv::Callback<bool>& block)
    {
        sheetor_creatOrEditSheet(sheet, false, block);
    }
    /// Answers the picture's address.
    void sheetor_uploadSheetIcon(const QImage& image, const Block<QString>& block);

    /// The server's id of a local playlist, after a synchronisation if it has none yet. A second call drops the first.
    void sheetor_getSheetIdByCloudSync(qint64 playlistId, const Block<qint64>& block);

    /// Counts a play or a share, and tells ZVSongSheetorObserves.
    static void sheetor_sendLogWithSheetId(qint64 sheetId, int logType);

    /// Ends the wait for a synchronisation too.
    void cancelRequest();
    void cancelRealRequest() { cancelRequest(); }

private:
    class CSheetorObserverSync;

    qint64 userId_;
    qint64 sessionId_;
    std::unique_ptr<CSheetorObserverSync> cloudSyncObserver_;
};

/// Fetches the tags for song sheets, which are kept for an hour.
class ZVSongSheetorTagListRequest : public ZVNetRequestBase {
public:
    void sheetor_requestTagList(const ZVSongSheetorRequest::Block<QList<ZVSongSheetTag>>& block);
};

/// Who wants to hear of song-sheet events.
class ZVSongSheetorObserves : public ZVMessageCenterObserves {
public:
    /// A play or a share was counted. The data is a map with the sheet's "id".
    static constexpr int kSheetLogged = 3;

    static ZVSongSheetorObserves& shareIns() { return zv::shared<ZVSongSheetorObserves>(); }
};

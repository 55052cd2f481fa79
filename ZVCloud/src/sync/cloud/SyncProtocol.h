#pragma once

// The wire format of the playlist service's "ucheck": a line for each list goes out, and a block for each comes back.

#include "sync/cloud/CObserverSync.h"
#include "sync/model/CObserverPlayList.h"

#include <span>

namespace zvsync {

/// What the server did with a list.
enum class SyncOutcome : int {
    Unknown = 0,
    Ok = 1,
    Modified = 2,         ///< Another device changed the list; its content follows.
    SignatureDiffers = 3, ///< Same version, other content, which follows.
    Deleted = 4,
    Renamed = 5, ///< Stored, but under another name, since its own is taken.
    Merged = 6,  ///< Stored together with another device's changes; the whole content follows.
    NewList = 7,
    Failed = 8,
    ListOverflow = 9,
    SongOverflow = 10,
};

/// One list of a reply.
struct CSyncListResult {
    QString name = {};
    QString pic = {};
    qint64 pid = 0;
    qint64 tmpid = 0; ///< The list's local id, as it was sent.
    qint64 ver = 0;
    SyncOp cliop = SyncOp::None; ///< What the client asked for; None for a list that it did not mention.
    PlaylistType type = PlaylistType::None;
    SyncOutcome opret = SyncOutcome::Unknown;
    int hidden = 0;
    Songs songs = {};
    Stations stations = {};
};

struct SyncReply {
    SyncCode code = SyncCode::Success;
    /// Empty unless the code is Success.
    std::vector<CSyncListResult> lists = {};
};

/// The kind of list that a word such as "GENERAL" stands for; None for an unknown word.
[[nodiscard]] PlaylistType playlistTypeOfWord(QStringView word);

/// A change detector over the ids of a list's content, in their order.
[[nodiscard]] quint32 syncSignature(std::span<const qint64> ids);

/// The list's line with its CR LF, or an empty text when it has nothing to say.
[[nodiscard]] QString syncLine(const CPlayListInfo& list, std::span<const qint64> ids);

/// Inflates a reply, if it is compressed, into `text`. One longer than `zv::limits::kSyncReply`, or whose text would be
/// longer than `zv::limits::kSyncText`, is refused.
[[nodiscard]] SyncCode convertSyncResultDataToUtf8String(const QByteArray& data, bool compressed, QByteArray& text);

[[nodiscard]] SyncReply readSyncReply(const QByteArray& data, bool compressed);

} // namespace zvsync

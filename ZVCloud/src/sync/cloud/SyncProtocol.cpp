/*
 * Turns a playlist and its ids into one line of a sync request, and the bytes of the reply into
 * results. On the way out, `syncLine` picks the operation and adds `joined` ids, a `syncSignature`
 * or both. On the way back, `readSyncReply` unpacks the bytes, has `readResult` judge the status
 * and only on success gives each later block to `readList`, which passes song lines to `readSong`.
 * The word tables translate between wire words and enum values. No state is kept between calls.
 */
#include "sync/cloud/SyncProtocol.h"

#include "comm/request/ReplyLimits.h"
#include "comm/text/StringHelpers.h"
#include "platform/Log.h"

#include <QStringTokenizer>

#include <bit>
#include <zlib.h>

namespace zvsync {
namespace {

constexpr QStringView kLineEnd = u"\r\n";
constexpr QStringView kBlockEnd = u"\r\n\r\n";

template <class Value>
using Word = std::pair<QStringView, Value>;

// Read in both directions: `valueOf` searches by word, `syncLine` by type. A type without a row,
// such as Recent, can therefore not be sent at all.
constexpr Word<PlaylistType> kTypes[] = {
    {u"GENERAL", PlaylistType::General},      {u"MYFAVORITE", PlaylistType::Favorite},
    {u"PC_DEFAULT", PlaylistType::PCDefault}, {u"MOBI_DEFAULT", PlaylistType::Default},
    {u"RADIO", PlaylistType::Radio},          {u"ORDER", PlaylistType::Order},
};
// Used for reading only, since `syncLine` spells out the words it sends. Rename has no row because
// it goes out as UPDATE, so a reply's `cliop` is never Rename.
constexpr Word<SyncOp> kOps[] = {
    {u"ADD", SyncOp::Add},       {u"DEL", SyncOp::Delete},  {u"CHECK", SyncOp::InStep},
    {u"UPDATE", SyncOp::Update}, {u"MERGE", SyncOp::Merge},
};
constexpr Word<SyncOutcome> kOutcomes[] = {
    {u"OK", SyncOutcome::Ok},
    {u"OK_MOD", SyncOutcome::Modified},
    {u"OK_SIGDIFF", SyncOutcome::SignatureDiffers},
    {u"OK_DEL", SyncOutcome::Deleted},
    {u"OK_RENAMEADD", SyncOutcome::Renamed},
    {u"OK_MERGEED", SyncOutcome::Merged},
    {u"OK_NEWPL", SyncOutcome::NewList},
    {u"FAIL", SyncOutcome::Failed},
    {u"FAIL_LIST_OVERFLOW", SyncOutcome::ListOverflow},
    {u"FAIL_SONG_OVERFLOW", SyncOutcome::SongOverflow},
};
constexpr Word<SyncCode> kReasons[] = {
    {u"SERVICE_ERROR", SyncCode::ServiceError},
    {u"PARAM_ERROR", SyncCode::ParamError},
    {u"USER_INVALID", SyncCode::UserInvalid},
};

// The whole word must match, case included: "OK_MOD" is not taken for "OK", nor is "ok". An
// unknown word gives `otherwise`, by default the enum's zero value, which for an outcome is
// Unknown.
template <class Value, size_t N>
Value valueOf(const Word<Value> (&words)[N], QStringView word, Value otherwise = {})
{
    const auto found = std::ranges::find(words, word, &Word<Value>::first);
    return found == std::end(words) ? otherwise : found->second;
}

/// Calls `take(key, value)` for each piece between separators that has an "=".
template <class Take>
void forEachPair(QStringView text, QStringView separator, Take take)
{
    for (const QStringView piece : qTokenize(text, separator)) {
        // Only the first "=" divides, so "info=songrid=12,name=x" gives the key "info" and the
        // value "songrid=12,name=x", which can be split again by commas. Both parts are views into
        // `text`.
        if (const qsizetype at = piece.indexOf(u'='); at >= 0)
            take(piece.first(at), piece.sliced(at + 1));
    }
}

/// The wire has no escapes, so a title must not hold what ends a field or a line.
QString nameOnWire(QString title)
{
    return title.replace(u';', u'；').replace(u'\r', u' ').replace(u'\n', u' ');
}

// Ids are written as unsigned numbers, so -1 would go out as 18446744073709551615.
QString joined(std::span<const qint64> ids)
{
    QString text;
    for (const qint64 id : ids)
        text.append(QString::number(quint64(id))).append(u',');
    // Drops the last comma: {5, 7} gives "5,7," and then "5,7". With no ids there is nothing to
    // chop, and the text stays empty.
    text.chop(1);
    return text;
}

CMediaItemInfo readSong(QStringView info)
{
    CMediaItemInfo song;
    forEachPair(info, u",", [&](QStringView key, QStringView value) {
        if (key == u"songrid")
            song.rid = zv::leadingInteger(value);
        else if (key == u"name")
            song.title = value.toString();
        else if (key == u"artist")
            song.artist = value.toString();
        else if (key == u"album")
            song.album = value.toString();
        else if (key == u"duration")
            song.duration = value.toString();
        else if (key == u"tag")
            song.source = value.toString();
        else if (key == u"mvflag")
            song.has_mv = zv::leadingInt(value) != 0;
        else if (key == u"mvquality")
            song.mv_quality = value.toString();
        else if (key == u"pay")
            song.charge_status = zv::leadingInteger(value);
        else if (key == u"fpay")
            song.fpay = zv::leadingInt(value);
        else if (key == u"isdownload")
            song.isdownload = zv::leadingInt(value);
        else if (key == u"nationid")
            song.rregionCode = value.toString();
    });
    return song;
}

// Repeated keys overwrite each other, except for the song and station lines, which add up in the
// order received. The "type" line must come before any "songinfo" line, because stations are taken
// only once the type is known to be Radio.
CSyncListResult readList(QStringView block)
{
    CSyncListResult list;
    forEachPair(block, kLineEnd, [&](QStringView key, QStringView value) {
        if (key == u"info")
            list.songs.push_back(readSong(value));
        else if (key == u"songinfo" && list.type == PlaylistType::Radio)
            list.stations.push_back({.rid = zv::leadingInteger(value)});
        else if (key == u"name")
            list.name = value.toString();
        else if (key == u"pic")
            list.pic = value.toString();
        else if (key == u"pid")
            list.pid = zv::leadingInteger(value);
        else if (key == u"ver")
            list.ver = zv::leadingInteger(value);
        else if (key == u"tmpid")
            list.tmpid = zv::leadingInteger(value);
        else if (key == u"type")
            list.type = playlistTypeOfWord(value);
        else if (key == u"cliop")
            list.cliop = valueOf(kOps, value);
        else if (key == u"opret")
            list.opret = valueOf(kOutcomes, value);
        else if (key == u"hidden")
            list.hidden = zv::leadingInt(value);
    });
    // A song without a usable id could not be referred to later, so it is dropped here. Stations
    // are not filtered.
    std::erase_if(list.songs, [](const CMediaItemInfo& song) { return song.rid == 0; });
    return list;
}

SyncCode readResult(QStringView text)
{
    if (text.startsWith(u"result=ok\r\n"))
        return SyncCode::Success;
    // Stands for every text that begins with neither status line, and for a failure whose reason
    // is absent or not in `kReasons`. "result=fail", CR LF, "reason=USER_INVALID" gives
    // UserInvalid.
    SyncCode code = SyncCode::OtherFailure;
    if (text.startsWith(u"result=fail\r\n")) {
        forEachPair(text, kLineEnd, [&](QStringView key, QStringView value) {
            if (key == u"reason")
                code = valueOf(kReasons, value, SyncCode::OtherFailure);
        });
    }
    return code;
}

} // namespace

PlaylistType playlistTypeOfWord(QStringView word)
{
    return valueOf(kTypes, word);
}

// Rotating after each XOR makes the order count: {1, 2} gives 0x80000000 and then 0x40000001,
// while {2, 1} gives 1 and then 0. Only the low 32 bits of an id take part, and no ids give 0.
quint32 syncSignature(std::span<const qint64> ids)
{
    quint32 signature = 0;
    for (const qint64 id : ids)
        signature = std::rotr(signature ^ quint32(id), 1);
    return signature;
}

QString syncLine(const CPlayListInfo& list, std::span<const qint64> ids)
{
    const auto type = std::ranges::find(kTypes, list.type, &Word<PlaylistType>::second);
    if (type == std::end(kTypes))
        return {};

    const bool isDefault = list.type == PlaylistType::Default;
    const auto head = [&](const QString& op) {
        const bool isNew = op == u"ADD";
        // All six values go into a single `arg` call, which replaces the markers in one pass, so a
        // title that contains "%2" is left as it is. A new list has no server id or version yet
        // and sends both empty; `tmpid` carries the local id.
        return QStringLiteral("name=%1;pid=%2;ver=%3;type=%4;op=%5;tmpid=%6;")
            .arg(isDefault ? QStringLiteral("手机默认列表") : nameOnWire(list.title),
                 isNew ? QString() : QString::number(list.pid), isNew ? QString() : QString::number(list.version),
                 type->first, op, QString::number(list.id));
    };
    const QString signature = "sig=" + QString::number(syncSignature(ids));

    // Comes first because the default list is sent in full whatever its `op` says. For a General
    // list 12 titled "Mix" with pid 7, version 3 and ids {1, 2}, the line is
    // "name=Mix;pid=7;ver=3;type=GENERAL;op=UPDATE;tmpid=12;sig=1073741825;data=1,2".
    if (isDefault || list.op == SyncOp::Rename || list.op == SyncOp::Update)
        return head("UPDATE") + (isDefault ? "hidden=1;" : "") + signature + ";data=" + joined(ids) + "\r\n";
    // A list in step sends its signature without its ids, which is enough for the server to notice
    // other content under the same version.
    if (list.op == SyncOp::InStep)
        return head("CHECK") + "data=;" + signature + "\r\n";
    if (list.type == PlaylistType::General && list.op == SyncOp::Add)
        return head("ADD") + "data=" + joined(ids) + "\r\n";
    if (list.type == PlaylistType::General && list.op == SyncOp::Delete)
        return head("DEL") + "data=\r\n";
    return {};
}

SyncCode convertSyncResultDataToUtf8String(const QByteArray& data, bool compressed, QByteArray& text)
{
    if (data.isEmpty() || data.size() > zv::limits::kSyncReply)
        return SyncCode::BadLength;
    if (!compressed) {
        text = data;
        return SyncCode::Success;
    }

    // The unpacked size is not known beforehand, so each round starts over with twice the room: a
    // reply of 1000 bytes is tried with 4000, 8000, 16000 and so on, up to `kSyncText`.
    for (qsizetype room = 4 * data.size();; room *= 2) {
        text = QByteArray(std::min(room, zv::limits::kSyncText), Qt::Uninitialized);
        auto size = uLongf(text.size());
        const int result = uncompress(reinterpret_cast<Bytef*>(text.data()), &size,
                                      reinterpret_cast<const Bytef*>(data.data()), uLong(data.size()));
        // `size` now holds the number of bytes really written. After a failed round the text is
        // emptied, so no uninitialized bytes reach the caller.
        text.truncate(result == Z_OK ? qsizetype(size) : 0);
        if (result == Z_OK)
            return SyncCode::Success;
        // Z_BUF_ERROR is the one result that more room can cure. At the limit it ends the loop as
        // CannotUnpack.
        if (result != Z_BUF_ERROR || room >= zv::limits::kSyncText)
            return result == Z_DATA_ERROR ? SyncCode::Damaged : SyncCode::CannotUnpack;
    }
}

SyncReply readSyncReply(const QByteArray& data, bool compressed)
{
    QByteArray utf8;
    if (const SyncCode code = convertSyncResultDataToUtf8String(data, compressed, utf8); code != SyncCode::Success)
        return {code};
    qCDebug(zv::trace, "%s", utf8.constData());

    const QString text = QString::fromUtf8(utf8);
    SyncReply reply{readResult(text)};
    if (reply.code == SyncCode::Success) {
        const QList<QStringView> blocks = QStringView(text).split(kBlockEnd, Qt::SkipEmptyParts);
        // The first block is the status. It is sure to exist, since Success means that the text
        // starts with "result=ok", so `sliced(1)` stays in range even when no list follows. The
        // blocks are views, and `text` must outlive this loop.
        for (const QStringView block : blocks.sliced(1))
            reply.lists.push_back(readList(block));
    }
    return reply;
}

} // namespace zvsync

/*
 * Judges a name for a new list in two stages. The local check tests length, reserved and existing
 * names and characters, and has a message for each refusal. The second asks the service whether
 * the name is sensitive and turns the reply into a verdict.
 */
#include "app/playlists/PlaylistNames.h"

#include "app/playlists/ZVPlaylistWindowController.h"
#include "app/playlists/ZVVerifyMusicListModel.h"
#include "comm/json/ZVCJSON.h"
#include "sync/mirror/CPlaylistManager.h"

#include <QJsonArray>

namespace {

using namespace std::chrono_literals;

constexpr qsizetype kMaxNameLength = 20;
constexpr auto kVerifyTimeout = 3s;
// The last three part the fields and lines of a synchronisation request.
constexpr QStringView kForbiddenCharacters = u"&:/\\\"*?？：“”<>;\r\n";

bool isReserved(const QString& name)
{
    // Upper case makes the last comparison ignore the case of its Latin letters, so "pc默认列表" is
    // reserved as well.
    return name == u"默认列表" || name == u"我喜欢听" || name == u"新建歌单" || name.toUpper() == u"PC默认列表";
}

NameVerdict verdictOn(const QString& name, const zv::http::Reply& reply)
{
    if (reply.error)
        return reply.error->isOffline() ? NameVerdict::Offline : NameVerdict::NoUsableAnswer;
    const auto answer = ZVVerifyMusicListModel::fromDictionary(objectFromDataByZVCJSON(reply.body).toObject());
    if (answer.list.isEmpty())
        return NameVerdict::NoUsableAnswer;
    // One name was sent, so only the first entry matters.
    if (answer.list.first().issensitive)
        return NameVerdict::Sensitive;
    // Looked up again because the lists may have changed while the request was under way.
    return CPlaylistManager::Instance().HasPlaylistNamed(name) ? NameVerdict::TakenMeanwhile : NameVerdict::Accepted;
}

} // namespace

PlaylistNameCheck checkPlaylistName(const QString& name)
{
    // The first failing test decides the message, so a name that is both too long and taken is
    // reported as too long.
    if (name.isEmpty())
        return PlaylistNameCheck::Empty;
    // Counts UTF-16 units: 20 Chinese characters of one unit each pass, 21 do not, and an emoji of
    // two units counts twice.
    if (name.size() > kMaxNameLength)
        return PlaylistNameCheck::TooLong;
    if (isReserved(name) || CPlaylistManager::Instance().HasPlaylistNamed(name))
        return PlaylistNameCheck::Taken;
    if (std::ranges::any_of(name, [](QChar character) { return kForbiddenCharacters.contains(character); }))
        return PlaylistNameCheck::ForbiddenCharacter;
    return PlaylistNameCheck::Acceptable;
}

QString playlistNameMessage(PlaylistNameCheck check)
{
    switch (check) {
    case PlaylistNameCheck::Empty:
        return "列表名不能为空！";
    case PlaylistNameCheck::TooLong:
        return "列表名不能超过20个汉字！";
    case PlaylistNameCheck::Taken:
        return "该表名已存在。";
    case PlaylistNameCheck::ForbiddenCharacter:
        return R"(列表名不能包含\/:*?"&<>|字符)";
    case PlaylistNameCheck::Acceptable:
        break;
    }
    return {};
}

void verifyPlaylistName(const QString& name, qint64 playlistId, zv::Callback<NameVerdict> done)
{
    const QJsonObject body{{"playlistid", playlistId},
                           {"list", QJsonArray{QJsonObject{{"type", "name"}, {"content", name}}}}};
    // Keeps its own copy of the name, which verdictOn needs once the reply arrives.
    const auto judge = [name, done](const zv::http::Reply& reply) { done.callNow(verdictOn(name, reply)); };
    ZVPlaylistWindowController::checkKeywordInfo(body, kVerifyTimeout, {done.owner(), judge});
}

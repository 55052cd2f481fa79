/*
 * Gives the playlist tests a short notation: songs are small numbers, lists are found by title,
 * and the whole state becomes one line of text. Edits go through mirror(), while model() shows
 * what is stored and pending for the service. The synchronising helpers all pass through
 * nextSyncEnd(), which waits for the manager's syncEnded signal.
 */
#pragma once

#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "sync/model/CSynPlaylistManager.h"
#include "tests/support/SignIn.h"

#include <gtest/gtest.h>

namespace test {

using Numbers = QList<qint64>;

inline CPlaylistManager& mirror()
{
    return CPlaylistManager::Instance();
}

inline zvsync::CSynPlaylistManager& model()
{
    return zvsync::CSynPlaylistManager::Instance();
}

/// The catalogue's song with this number, counted from 1.
inline MediaItemPtr song(qint64 number, MediaType type = MediaType::Online)
{
    const MediaItemPtr item = MediaItemInfo::mediaItemInfoWithType(type);
    // numbersOf() reverses this sum, so both must change together. Each call makes a new object,
    // and two songs of one number match by their data, not by address.
    item->persistentId = landmark::kFirstSong - 1 + number;
    item->title = "第" + QString::number(number) + "首";
    return item;
}

inline MediaItemList songs(const Numbers& numbers)
{
    MediaItemList items;
    for (const qint64 number : numbers)
        items.append(song(number));
    return items;
}

inline MediaItemList firstSongs(int count)
{
    Numbers numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return songs(numbers);
}

inline QString numbersOf(const MediaItemList& items)
{
    QStringList numbers;
    for (const MediaItemPtr& item : items)
        numbers.append(QString::number(item->persistentId - landmark::kFirstSong + 1));
    return numbers.join(',');
}

inline qint64 idOf(const QString& title)
{
    // value() throws if no list has this title, which fails the test. The search covers the
    // running computer only, so ask again after a switch.
    return model().FindPlaylistByTitle(title).value().id;
}

inline qint64 makeList(const QString& title, const Numbers& numbers = {})
{
    const qint64 id = mirror().CreatePlaylist(title)->playlistId();
    mirror().AddItems(songs(numbers), id);
    return id;
}

/// The favourites and the custom lists by title, as in "♥[1,2] A[3] B[]". Also checks the mirror's counts.
inline QString lists()
{
    const auto describe = [](const QString& title, const MediaPlaylistPtr& list) {
        const MediaItemList items = mirror().LoadItems(list->playlistId()).value();
        EXPECT_EQ(list->itemCount(), items.size()) << title.toStdString();
        return title + '[' + numbersOf(items) + ']';
    };
    QStringList all;
    for (const MediaPlaylistPtr& list : mirror().CustomPlaylistInfos())
        all.append(describe(list->playlistTitle(), list));
    // Sorting makes the text independent of the order in the mirror, and the favourites are put in
    // front afterwards. "A(1)[1]" comes before "A[2]", because '(' sorts before '['.
    all.sort();
    all.prepend(describe("♥", mirror().FavoritesPlaylist()));
    return all.join(' ');
}

/// Runs `start` and answers how the next synchronisation ends.
inline zvsync::SyncCode nextSyncEnd(const std::function<void()>& start)
{
    std::optional<zvsync::SyncCode> end;
    // Destroyed before `end`, which cuts the connection while the variable its handler writes to
    // still exists.
    const QObject owner;
    QObject::connect(&CloudManager::Instance(), &CloudManager::syncEnded, &owner,
                     [&](zvsync::SyncCode code) { end = end.value_or(code); });
    // Started only after connecting, or an early end would be missed. If none comes in time, the
    // answer is OtherFailure.
    start();
    EXPECT_TRUE(waitUntil([&] { return end.has_value(); }));
    return end.value_or(zvsync::SyncCode::OtherFailure);
}

inline zvsync::SyncCode syncNow()
{
    return nextSyncEnd([] { CloudManager::Instance().SyncNow(); });
}

inline void signInAndSync(const DevService& service, const devservice::DemoAccount& account = kMemberAccount)
{
    // Signing in starts the synchronisation by itself; there is no call to SyncNow().
    EXPECT_EQ(nextSyncEnd([&] { signIn(service, account); }), zvsync::SyncCode::Success);
}

} // namespace test

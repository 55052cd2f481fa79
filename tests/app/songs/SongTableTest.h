/*
 * Gives the song table's tests a shown, active window, helpers that act on a table by row number,
 * and a sign-in that waits for the synchronisation. A test places a table in the window, reads the
 * geometry of a row from the table's delegate and sends mouse events to the window at that point.
 * Songs are compared by their ids, which makes expected lists short to write.
 */
#pragma once

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/Theme.h"
#include "app/songs/row/ZVTableCellView.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "comm/config/CServerConfig.h"
#include "sync/CloudManager.h"
#include "sync/mirror/CPlaylistManager.h"
#include "tests/app/playback/PlaybackFixture.h"
#include "tests/support/Interface.h"
#include "tests/support/SignIn.h"

#include <QMenu>

namespace test {

using Ids = QList<qint64>;

inline constexpr char kWithheld[] = "暂时听不了了，试试其他歌曲吧。";
inline constexpr char kMustPay[] = "应版权方要求，该音乐需付费播放，您可以通过手机端Zeva音乐完成购买。";

inline OnlineMediaItemList songs(const Ids& ids)
{
    OnlineMediaItemList list;
    for (const qint64 id : ids)
        list.append(song(id));
    return list;
}

inline Ids idsOf(const OnlineMediaItemList& list)
{
    Ids ids;
    for (const OnlineMediaItemPtr& item : list)
        ids.append(item->persistentId());
    return ids;
}

inline Ids idsInPlaylist(const MediaPlaylistPtr& list)
{
    return idsOf(zv::wrapSongs(CPlaylistManager::Instance().LoadItems(list->playlistId()).value()));
}

inline SongRow rowOf(const ZVSonglistTableView& table, int row)
{
    // The cast is unchecked, so the table's delegate must be a ZVTableCellView.
    return static_cast<ZVTableCellView*>(table.itemDelegate())->contentsOf(row);
}

inline void clickRow(const ZVSonglistTableView& table, int row, Qt::KeyboardModifiers modifiers = {})
{
    // The artist's text is the target because it lies apart from the buttons and from the title,
    // which can be a link. The point is turned into window coordinates since the event goes to the
    // window's handle and not to the viewport.
    const QPoint point = pointer::inWindow(*table.viewport(), rowOf(table, row).txtArtist.rect.center());
    QTest::mouseClick(table.window()->windowHandle(), Qt::LeftButton, modifiers, point);
}

inline void doubleClickRow(const ZVSonglistTableView& table, int row)
{
    const QPoint point = pointer::inWindow(*table.viewport(), rowOf(table, row).txtArtist.rect.center());
    QTest::mouseDClick(table.window()->windowHandle(), Qt::LeftButton, {}, point);
}

/// An entry of the menu for the present selection.
inline QAction& menuEntry(ZVSonglistTableView& table, const QString& name)
{
    // A wrong name ends the test with an exception instead of a null dereference. The entry
    // belongs to the menu made here, so two calls give entries of two menus.
    if (auto* entry = table.makeMenu()->findChild<QAction*>(name))
        return *entry;
    throw std::runtime_error("no menu entry named " + name.toStdString());
}

/// An active window before the real service, with paid music on. No song's address ever comes, so the player stays
/// at the song that it was told to start.
class SongTableTest : public testing::Test {
protected:
    SongTableTest()
    {
        zv::applyTheme(*qApp);
        CServerConfig::GetInstance().SetVipTurnOn(true);
        service.addFault({.match = "convert_url", .kind = Fault::Kind::Hold});
        window.resize(810, 560);
        window.show();
        window.activateWindow();
        // An ASSERT would return from the function, which a constructor does not allow, hence
        // EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <class Widget>
    Widget& place(Widget* widget)
    {
        // The window becomes the owner, so callers pass a new widget and never delete it.
        widget->setParent(&window);
        widget->resize(window.size());
        widget->show();
        settle();
        return *widget;
    }

    /// The first synchronisation has ended by the time it returns.
    void signInListener()
    {
        bool synchronised = false;
        const QObject listener;
        // The connection is made before the sign-in so that an early signal is not missed. With
        // the listener as its context it ends when this method returns, so the lambda cannot write
        // to the dead local afterwards.
        QObject::connect(&CloudManager::Instance(), &CloudManager::syncEnded, &listener, [&] { synchronised = true; });
        signIn(service);
        ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().setLogIn(true);
        ASSERT_TRUE(waitUntil([&] { return synchronised; }));
    }

    // Declared before the window and so destroyed after it: the placed widgets are gone before the
    // service is.
    DevService service;
    QWidget window;
};

} // namespace test

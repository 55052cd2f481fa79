/*
 * Turns a click into either a change of the listener's collected sheets or a copy of an album's
 * songs into a playlist, depending on the kind of list. For everything but an album, the label
 * follows the collection manager: it is set once at the start and again whenever the manager
 * reports a change, so the click handlers never set it. Whether the button can be clicked depends
 * on two flags, songs present and no answer pending, which are combined in one place.
 */
#include "app/pages/songlist/CollectButton.h"

#include "app/foundation/Alert.h"
#include "app/foundation/InterfaceFlags.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/playlists/PlaylistEdits.h"
#include "app/playlists/PlaylistNames.h"
#include "app/playlists/ZVPlaylistWindowController.h"
#include "app/songs/SongActions.h"
#include "app/songs/table/ZVSonglistTableView.h"
#include "sync/sheets/ZVCollectSheetorMgr.h"

namespace {

using Kind = CatalogueList::Kind;
using Hud = ZVHudAlert::Type;

} // namespace

CollectButton::CollectButton(CatalogueList list, const ZVSonglistTableView& table, QWidget* parent)
    : ZVButtonCell("board_list_collect", "收藏", parent), list_(std::move(list)), table_(table)
{
    setHasSongs(false);
    connect(this, &CollectButton::clicked, this, &CollectButton::collectSonglist);
    if (list_.kind() == Kind::Album)
        return;

    // An album never gets this far: its songs go into playlists, so it keeps the plain label and
    // observes nothing. A list of kind Sheet starts as collected without asking the manager; from
    // the first report on, the manager's answer alone counts.
    auto& sheets = ZVCollectSheetorMgr::shareIns();
    const qint64 id = list_.item().persistentId();
    showCollected(list_.kind() == Kind::Sheet || sheets.isCollectedForSheetId(id));
    sheets.observe(this, [this, id, &sheets](auto, const auto&) { showCollected(sheets.isCollectedForSheetId(id)); });
}

void CollectButton::setHasSongs(bool hasSongs)
{
    hasSongs_ = hasSongs;
    setEnabled(hasSongs_ && !isWaiting_);
}

void CollectButton::setWaiting(bool waiting)
{
    // Goes through setHasSongs with the stored value, so both flags are weighed together. If songs
    // arrive while an answer is pending, hasSongs_ becomes true but the button stays disabled
    // until setWaiting(false).
    isWaiting_ = waiting;
    setHasSongs(hasSongs_);
}

void CollectButton::collectSonglist()
{
    gSheetUncollectOrigin = UncollectOrigin::SongListPage;
    if (!zv::songs::requireSignIn())
        return;
    if (list_.kind() == Kind::Album)
        addAlbumToPlaylist();
    else
        toggleSheet();
}

void CollectButton::toggleSheet()
{
    auto& sheets = ZVCollectSheetorMgr::shareIns();
    const ZVSongSheetInfo sheet = list_.sheet();
    // Fixed before the question is asked, so the request and its message keep one direction even
    // if the collection changes meanwhile.
    const bool collect = !sheets.isCollectedForSheetId(sheet.id);
    // The page may go while the question stands, and again when the list is uncollected.
    const QPointer button(this);
    const bool agreed =
        collect || showAlert("取消收藏", "确定不再收藏该歌单？", "确定", "取消") == AlertResponse::FirstButton;
    if (!agreed || !button)
        return;

    setWaiting(true);
    QWidget* host = window();
    // The message needs only the window, so the outcome is still shown when the button has gone
    // with its page.
    const auto finish = [host, collect, button](int error) {
        const QString action = collect ? "收藏" : "取消收藏";
        ZVHudAlert::alertWithWindow(host, error != 0 ? Hud::Warning : Hud::Success,
                                    action + (error != 0 ? "失败" : "成功"));
        if (button)
            button->setWaiting(false);
    };
    sheets.collectSheet(sheet, collect, {host, finish});
}

void CollectButton::addAlbumToPlaylist()
{
    QWidget* host = window();
    // Songs and title are copied at the click, so a later choice in the shared picker does not
    // depend on this button or its table. The album's title becomes the name of a new playlist,
    // hence the check for new ones only.
    const auto chosen = [host, songs = table_.getDisplayItems(),
                         title = list_.title()](const MediaPlaylistPtr& playlist, bool isNew, const QString&) {
        const PlaylistNameCheck check = isNew ? checkPlaylistName(title) : PlaylistNameCheck::Acceptable;
        if (check == PlaylistNameCheck::Acceptable)
            addToChosenList(playlist, isNew, title, songs, host);
        else
            ZVHudAlert::alertWithWindow(host, Hud::Warning, playlistNameMessage(check));
    };
    auto& picker = ZVPlaylistWindowController::shareWindowController();
    picker.setParentsWindow(host);
    picker.setWindowShow(true, false, {host, chosen});
    picker.setIsAblumn(true);
}

void CollectButton::showCollected(bool collected)
{
    setText(collected ? "已收藏" : "收藏");
    setAccessibleName(text());
    setImageName(collected ? "board_list_collected" : "board_list_collect");
}

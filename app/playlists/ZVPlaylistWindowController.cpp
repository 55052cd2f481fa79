/*
 * Runs one choice of a playlist from opening to answer. setWindowShow stores the caller's callback
 * and puts up the chooser or the name form, whose signals come back to this class. A chosen list,
 * or a new name that has passed the local check and then the service, goes to finish, which hides
 * the sheet and calls the callback. The sheet is made when first shown, and again after the parent
 * window has changed. A call of setWindowShow replaces the callback and cancels a name check under
 * way, whether it shows or hides.
 */
#include "app/playlists/ZVPlaylistWindowController.h"

#include "app/foundation/InterfaceFlags.h"
#include "app/kit/overlays/Sheet.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/playlists/PlaylistChooser.h"
#include "app/playlists/PlaylistNameForm.h"
#include "app/playlists/PlaylistNames.h"
#include "comm/json/JsonWriter.h"
#include "platform/ServiceSettings.h"
#include "platform/http/Fetch.h"

namespace {

using namespace std::chrono_literals;

// Both panels are 320 wide, so going from the chooser to the form changes only the height, from
// 385 to 237.
constexpr QSize kChooserSize{320, 385};
constexpr QSize kFormSize{320, 237};
constexpr auto kResizeTime = 100ms;

} // namespace

ZVPlaylistWindowController::~ZVPlaylistWindowController()
{
    setWindowShow(false);
    delete sheet_;
}

void ZVPlaylistWindowController::setParentsWindow(QWidget* window)
{
    QWidget* const parent = window ? window->window() : nullptr;
    if (parent == parentsWindow_)
        return;
    // Hiding clears the album flag, so a sheet already hidden is left alone and a flag set for the
    // next showing survives.
    if (sheet_ && !sheet_->isHidden())
        setWindowShow(false);
    delete sheet_;
    parentsWindow_ = parent;
}

void ZVPlaylistWindowController::setWindowShow(bool show, bool createPlaylist, SelectedBlock block)
{
    nameCheck_.cancel();
    selectedBlock_ = std::move(block);
    if (show) {
        // updateUILocation uses the panels without testing them, so the sheet has to exist by
        // then.
        if (!sheet_)
            makeSheet();
        gIsChildPanelShown = true;
        updateUILocation(createPlaylist);
        return;
    }
    isAblumn_ = false;
    if (sheet_ && !sheet_->isHidden()) {
        gIsChildPanelShown = false;
        sheet_->dismiss();
    }
}

QWidget* ZVPlaylistWindowController::window() const
{
    return sheet_;
}

void ZVPlaylistWindowController::checkKeywordInfo(const QJsonObject& body, std::chrono::seconds timeout,
                                                  zv::Callback<zv::http::Reply> handler)
{
    zv::http::Request request{.url = zv::serviceAddress("playlists") + "pl.svc?op=verifykeyword&encode=utf-8",
                              .method = zv::http::Method::Post,
                              .body = jsonStringWithDictionary(body).toUtf8()};
    if (timeout != 0s)
        request.silenceTimeout = timeout;
    zv::http::fetch(std::move(request), std::move(handler));
}

void ZVPlaylistWindowController::makeSheet()
{
    sheet_ = new zv::Sheet("playlistWindow", "添加到歌单", parentsWindow_);
    sheet_->setResizeTime(kResizeTime);
    playlistScrollView_ = sheet_->add<PlaylistChooser>();
    editNameView_ = sheet_->add<PlaylistNameForm>();

    // Giving up takes this way, which drops the callback without calling it.
    const auto closeWindow = [this] { setWindowShow(false); };
    connect(sheet_, &zv::Sheet::closeRequested, this, closeWindow);
    connect(editNameView_, &PlaylistNameForm::cancelled, this, closeWindow);
    connect(editNameView_, &PlaylistNameForm::confirmed, this, &ZVPlaylistWindowController::finishEditPlaylistName);
    connect(playlistScrollView_, &PlaylistChooser::newListChosen, this, &ZVPlaylistWindowController::chooseNewList);
    connect(playlistScrollView_, &PlaylistChooser::listChosen, this,
            [this](const MediaPlaylistPtr& list) { finish(list); });
}

void ZVPlaylistWindowController::updateUILocation(bool createPlaylist)
{
    if (createPlaylist) {
        editNameView_->clear();
        sheet_->showPanel(editNameView_, kFormSize);
    } else {
        playlistScrollView_->reload();
        sheet_->showPanel(playlistScrollView_, kChooserSize);
    }
}

void ZVPlaylistWindowController::chooseNewList()
{
    // An album's callback gets null, true and an empty name. Otherwise the panel is switched
    // directly, since setWindowShow would replace the waiting callback with an empty one.
    if (isAblumn_)
        finish(nullptr);
    else
        updateUILocation(true);
}

void ZVPlaylistWindowController::finishEditPlaylistName(const QString& typed)
{
    const QString name = typed.trimmed();
    // A refused name leaves the form open for another try, and the service is not asked.
    if (const PlaylistNameCheck check = checkPlaylistName(name); check != PlaylistNameCheck::Acceptable) {
        ZVHudAlert::alertWithWindow(sheet_, ZVHudAlert::Type::Warning, playlistNameMessage(check));
        return;
    }

    editNameView_->showChecking();
    const auto answer = [this, name](NameVerdict verdict) {
        if (verdict == NameVerdict::Accepted)
            finish(nullptr, name);
        else if (verdict == NameVerdict::Sensitive)
            editNameView_->showMessage("歌单名称包含敏感信息，换个名字吧");
        else if (verdict == NameVerdict::TakenMeanwhile)
            editNameView_->showMessage(playlistNameMessage(PlaylistNameCheck::Taken));
        else
            editNameView_->showMessage("数据异常，请稍后再试");
    };
    verifyPlaylistName(name, 0, {editNameView_, nameCheck_.only(answer)});
}

void ZVPlaylistWindowController::finish(const MediaPlaylistPtr& list, const QString& newName)
{
    // Copied first, because hiding the window overwrites selectedBlock_. The callback runs last,
    // so it may open the window again without having it hidden at once.
    const SelectedBlock block = selectedBlock_;
    setWindowShow(false);
    block(list, list == nullptr, newName);
}

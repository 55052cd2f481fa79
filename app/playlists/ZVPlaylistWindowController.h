#pragma once

#include "platform/Callback.h"
#include "platform/Latest.h"
#include "platform/Shared.h"
#include "platform/http/Message.h"
#include "sync/mirror/MediaPlaylistData.h"

#include <QJsonObject>
#include <QWidget>

class PlaylistChooser;
class PlaylistNameForm;

namespace zv {
class Sheet;
}

/// The small window in which the listener picks the list that songs go to, or names a new one. It adds nothing
/// itself: the caller hears the choice and carries it out (app/playlists/PlaylistEdits.h).
class ZVPlaylistWindowController : public QObject {
public:
    /// The chosen list; or null, `isNew` and a name that passed every check. For an album the name is empty, and the
    /// caller names the list. Called after the window is hidden, and not at all when the listener gives up.
    using SelectedBlock = zv::Callback<MediaPlaylistPtr, bool /*isNew*/, QString /*name*/>;

    static ZVPlaylistWindowController& shareWindowController() { return zv::shared<ZVPlaylistWindowController>(); }

    ~ZVPlaylistWindowController() override;

    /// Any widget of the window to attach to.
    void setParentsWindow(QWidget* window);
    /// Until the window is next hidden, its new-list row answers at once, without asking for a name.
    void setIsAblumn(bool isAlbum) { isAblumn_ = isAlbum; }
    /// Shows the lists or, with `createPlaylist`, the name form; or hides the window, which is always harmless.
    void setWindowShow(bool show, bool createPlaylist = false, SelectedBlock block = {});

    /// Null until first shown.
    [[nodiscard]] QWidget* window() const;

    /// The bare sensitive-word request; verifyPlaylistName (app/playlists/PlaylistNames.h) also reads the answer.
    /// A time-out of zero leaves the usual one.
    static void checkKeywordInfo(const QJsonObject& body, std::chrono::seconds timeout,
                                 zv::Callback<zv::http::Reply> handler);

private:
    void makeSheet();
    void updateUILocation(bool createPlaylist);
    void chooseNewList();
    void finishEditPlaylistName(const QString& typed);
    void finish(const MediaPlaylistPtr& list, const QString& newName = {});

    QPointer<QWidget> parentsWindow_;
    /// Owns the two panels, and dies with the parent window.
    QPointer<zv::Sheet> sheet_;
    PlaylistChooser* playlistScrollView_ = nullptr;
    PlaylistNameForm* editNameView_ = nullptr;
    SelectedBlock selectedBlock_;
    zv::Latest nameCheck_;
    bool isAblumn_ = false;
};

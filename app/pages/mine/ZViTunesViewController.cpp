/*
 * Reads the iTunes library in the background and shows its songs, or the reason why there are
 * none. load() empties the page, puts it in the loading state and starts the read, whose result
 * goes to showLibrary(). The reload button takes the same path again.
 */
#include "app/pages/mine/ZViTunesViewController.h"

#include "app/kit/buttons/TextButton.h"
#include "app/kit/overlays/Notice.h"
#include "app/library/ITunesLibrary.h"
#include "app/pages/mine/PathText.h"
#include "app/pages/songlist/SongListHeader.h"
#include "platform/Dispatch.h"

namespace {

QString reasonForNoSongs(ITunesLibrary::State state)
{
    switch (state) {
    case ITunesLibrary::State::Missing:
        // The sentence breaks off at "put it in": the path that showLibrary() appends on the next
        // line completes it.
        return "没有找到iTunes资料库，请把导出的资料库文件放在";
    case ITunesLibrary::State::Unreadable:
        return "无法读取iTunes资料库，请重新导出";
    case ITunesLibrary::State::Read:
        break;
    }
    // Reached by a library that was read without trouble but may hold no songs.
    return "iTunes资料库里还没有歌曲";
}

} // namespace

ZViTunesViewController::ZViTunesViewController()
    : MySongsPage({.objectName = "iTunesPage",
                   .kind = "我的音乐",
                   .title = "iTunes音乐",
                   .cover = "itunes_default",
                   .emptyText = {},
                   .rows = SongRowKind::Local})
{
    hideDownloadAll();
    header().setDescription("播放iTunes资料库中的本地歌曲，资料库不会被改动");
    auto* reload = new ZVButtonCell("blankpage_button_reload", "重新读取");
    header().addButton(reload, "btnReload");
    connect(reload, &ZVButtonCell::clicked, this, [this] { load(); });
}

void ZViTunesViewController::load()
{
    setItems({});
    setViewState(ViewState::Loading);
    zv::runInBackground(this, &ITunesLibrary::read,
                        reads_.only([this](const ITunesLibrary& library) { showLibrary(library); }));
}

void ZViTunesViewController::showLibrary(const ITunesLibrary& library)
{
    // Prepared on every read, before showSongs(), so that an empty list never appears with the
    // reason of an earlier read.
    emptyNotice().setImageName(library.state == ITunesLibrary::State::Unreadable ? "notice_error" : "notice_empty");
    emptyNotice().setText(reasonForNoSongs(library.state) + '\n' + zv::pathText(ITunesLibrary::filePath()));
    showSongs(library.songs);
}

/*
 * Shares an object either through a picker menu or straight to one service. The picker starts
 * loading the picture as it opens, so the sheet may appear first and receive its picture later.
 * The direct route gives each post a manager of its own, which waits for the picture's answer,
 * opens the sheet and then deletes itself. In both, prepare() resets the state, the text is filled
 * in after it, and perform() passes the result to a ShareSheet.
 */
#include "app/songs/share/ZVShareManager.h"

#include "app/kit/Icons.h"
#include "app/kit/overlays/Floating.h"
#include "app/kit/overlays/NetworkNotice.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/playback/SongRequests.h"
#include "app/songs/share/ShareSheet.h"
#include "catalogue/source/OnlineDataSource.h"
#include "comm/request/OnCompleteParam.h"
#include "platform/image/ImageLoader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace {

using namespace zv;
using share::Route;

constexpr QSize kPictureSize{480, 480};
constexpr int kPickerGap = 4;

struct Microblog {
    const SharingService& service;
    const char* channel;
    const char* objectName;
    const char* image;
};

// The menu entries keep references to these elements, so the table has to last as long as the
// program.
constexpr Microblog kMicroblogs[] = {
    {kSinaWeibo, share::kSinaChannel, "shareSinawb", "Share_Weibo"},
    {kTencentWeibo, share::kTencentChannel, "shareTencentwb", "Share_TencentWeibo"},
};

void copyLink(const QString& link, const QString& confirmation)
{
    // With no link the clipboard keeps what it had, and nothing is confirmed.
    if (link.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(link);
    ZVHudAlert::alertWithMessage(confirmation, ZVHudAlert::Type::Success);
}

void addEntries(QMenu& menu, const std::function<void(const Microblog&)>& post, const std::function<void()>& copy)
{
    for (const Microblog& microblog : kMicroblogs) {
        // The handler is copied into each entry, because the menu is used after this function has
        // returned.
        menu.addAction(imageNamed(microblog.image), microblog.service.title, &menu,
                       [post, &microblog] { post(microblog); })
            ->setObjectName(microblog.objectName);
    }
    menu.addAction(imageNamed("Share_Copy"), "复制链接", &menu, copy)->setObjectName("shareCopy");
}

/// Under the button, or over it where it would hang out of the window, as at the play bar.
QPoint pickerPosition(const QWidget& anchor, QSize size)
{
    const QRect button = rectOnScreen(anchor);
    // With the button from 670 to 700, a menu 90 high would end at 700 + 4 + 90 = 794. In a window
    // that ends at 780 it goes above instead, at 670 - 4 - 90 = 576.
    const bool fitsBelow = button.bottom() + kPickerGap + size.height() <= rectOnScreen(*anchor.window()).bottom();
    return {button.center().x() - size.width() / 2,
            fitsBelow ? button.bottom() + kPickerGap : button.top() - kPickerGap - size.height()};
}

} // namespace

void ZVShareManager::showSharePicker(QWidget* anchor, const ShareObject& object)
{
    // Also serves as the test whether the object can be shared at all: on this route the link is
    // empty only for an object without a kind, and its post would be empty too.
    const QString link = share::link(object, Route::Picker, share::kCopyChannel);
    if (!zv::requireNetwork() || link.isEmpty())
        return;
    // Done before the menu shows, so the picture can load while the user chooses.
    prepare(anchor, object);

    auto* picker = new QMenu(anchor->window());
    picker->setObjectName("sharePicker");
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setAttribute(Qt::WA_NoMouseReplay); // or a press on the button would close it and open it again
    const auto post = [this](const Microblog& microblog) {
        // The text names the channel, so it can be written only once a service is chosen, and it
        // must be there before perform() hands the items to the sheet.
        setShareMessageWithType(microblog.channel);
        perform(microblog.service);
    };
    addEntries(*picker, post, [link] { copyLink(link, "已复制链接"); });
    // The button never hears of the pointer's leaving while the menu holds it, and would stay lit.
    connect(picker, &QMenu::aboutToHide, anchor, [anchor] {
        QEvent leave(QEvent::Leave);
        // If the pointer is still on the button when the menu closes, the button rightly stays lit
        // and gets no event.
        if (!rectOnScreen(*anchor).contains(QCursor::pos()))
            QCoreApplication::sendEvent(anchor, &leave);
    });
    picker->popup(pickerPosition(*anchor, picker->sizeHint()));
}

void ZVShareManager::shareUsingSinawb(QWidget* window, const ShareObject& object)
{
    shareDirectly(kSinaWeibo, share::kSinaChannel, window, object);
}

void ZVShareManager::shareUsingTencentwb(QWidget* window, const ShareObject& object)
{
    shareDirectly(kTencentWeibo, share::kTencentChannel, window, object);
}

void ZVShareManager::shareUsingCopy(const ShareObject& object)
{
    if (zv::requireNetwork())
        copyLink(share::link(object, Route::Direct, share::kCopyChannel), "已复制歌曲链接");
}

QMenu* ZVShareManager::addShareMenu(QMenu& menu, QWidget* window, const ShareObject& object)
{
    QMenu* submenu = menu.addMenu("分享");
    submenu->setObjectName("shareMenu");
    // The window may be destroyed before an entry is chosen. The QPointer is then null, prepare()
    // stores no window and perform() opens nothing. The object is held by value for the same
    // delay.
    const auto post = [window = QPointer(window), object](const Microblog& microblog) {
        shareDirectly(microblog.service, microblog.channel, window, object);
    };
    addEntries(*submenu, post, [object] { shareUsingCopy(object); });
    return submenu;
}

void ZVShareManager::shareDirectly(const SharingService& service, const QString& channel, QWidget* window,
                                   const ShareObject& object)
{
    const QString message = share::message(object, Route::Direct, channel);
    if (!zv::requireNetwork() || message.isEmpty())
        return;
    // A separate manager keeps this post's text, picture and request apart from those of the
    // picker or of another direct post.
    auto* manager = new ZVShareManager(&shareManager());
    // The service is held by reference until the picture's answer arrives, so it must outlive this
    // call, as the constants passed here do.
    manager->prepare(window, object, [manager, &service] {
        manager->perform(service);
        // Deferred, because this runs inside a callback that belongs to the manager. The sheet is
        // a child of the window and outlives it.
        manager->deleteLater();
    });
    // Must follow prepare(), which replaces shareItems_ as a whole and would wipe a text set
    // earlier.
    manager->shareItems_.text = message;
}

void ZVShareManager::prepare(QWidget* window, const ShareObject& object, std::function<void()> done)
{
    window_ = window ? window->window() : nullptr;
    object_ = object;
    sheet_ = nullptr;
    // The default picture, which stays in place if no other can be had.
    shareItems_ = {.picture = renderImage("normalcell", kPictureSize)};

    const Callback<QImage> takePicture(this,
                                       pictureRequest_.only([this, done = std::move(done)](const QImage& picture) {
                                           if (!picture.isNull())
                                               shareItems_.picture = picture;
                                           // A sheet that is already open gets the picture now;
                                           // one opened later takes it from shareItems_.
                                           if (sheet_)
                                               sheet_->setPicture(shareItems_.picture);
                                           // Runs after a failed load too, so a direct post still
                                           // opens, with the default picture.
                                           if (done)
                                               done();
                                       }));

    const auto* item = std::get_if<OnlineItemPtr>(&object);
    const auto song = item ? std::dynamic_pointer_cast<OnlineMediaItemInfo>(*item) : nullptr;
    // Everything but a song has its cover's address at hand; a song's picture is requested below.
    if (!song)
        return ImageLoader::sharedImageLoader().load(share::coverAddress(object), kPictureSize, takePicture);

    const auto onPicCallBack = [takePicture](const OnCompleteParam& answer) {
        // A failure has to reach takePicture as well: without the null image, done would not run,
        // and a direct post would neither open its sheet nor delete its manager.
        if (answer.error || answer.data.isEmpty())
            takePicture({});
        else
            ImageLoader::loadStoredFile(QString::fromUtf8(answer.data), kPictureSize, takePicture);
    };
    // Around the bare record, since a station's item would ask for the artist's picture.
    OnlineDataSource::instance().requestPictureWithArtist(pictureRequestFor(OnlineMediaItemInfo(song->itemInfo)),
                                                          {this, onPicCallBack});
}

void ZVShareManager::setShareMessageWithType(const QString& channel)
{
    // Uses the object that prepare() stored, so prepare() must have run for it.
    shareItems_.text = share::message(object_, Route::Picker, channel);
}

void ZVShareManager::perform(const SharingService& service)
{
    if (!window_)
        return;
    // The sheet takes its own copy of the items; later pictures reach it through setPicture().
    sheet_ = new ShareSheet(service, shareItems_, window_);
    sheet_->open();
}

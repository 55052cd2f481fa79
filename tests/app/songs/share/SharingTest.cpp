/*
 * Checks sharing from the link's text to the page that the browser is given. The first test
 * compares links and messages as plain strings, and the others go through the share manager, by
 * the picker or directly, and then read the share sheet, the clipboard and the browser. Pictures
 * come from a local server that can hold its answers, so a test decides whether a cover arrives
 * before, after or never during a share.
 */
#include "app/kit/Icons.h"
#include "app/songs/share/ShareSheet.h"
#include "app/songs/share/ZVShareManager.h"
#include "catalogue/items/CollectionItems.h"
#include "catalogue/items/OnlineMediaItemInfo.h"
#include "platform/Files.h"
#include "platform/Reachability.h"
#include "platform/image/ImageLoader.h"
#include "tests/support/Browser.h"
#include "tests/support/DevService.h"
#include "tests/support/Home.h"
#include "tests/support/Inbox.h"
#include "tests/support/Interface.h"
#include "tests/support/LocalServer.h"

#include <QBuffer>
#include <QClipboard>
#include <QMenu>

namespace {

using testing::HasSubstr;
using zv::share::Route;

template <class Item>
OnlineItemPtr item(qint64 id, const QString& cover = {})
{
    auto made = std::make_shared<Item>();
    made->setPersistentId(id);
    // The ampersand and the %1 are deliberate trials for the text: the first needs escaping in
    // HTML, the second would be replaced if the title went through a further QString::arg.
    made->setTitle("R&B %1");
    made->setArtist("歌手");
    made->imageUrl = cover;
    return made;
}

QByteArray redPicture()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer encoded;
    picture.save(&encoded, "PNG");
    return encoded.data();
}

TEST(ShareLinks, DependOnKindRouteAndChannel)
{
    // The three addresses differ, so each expected link also tells which of them was used.
    ASSERT_TRUE(zv::writeFileAtomically(zv::settingsFolder() + "/service.ini",
                                        "[addresses]\nweb=https://w\nmobile=https://m\nmobileHttp=http://m"));
    const ShareObject song = item<OnlineMediaItemInfo>(1), album = item<OnlineAlbumItemInfo>(2),
                      list = item<OnlineSonglistItemInfo>(3), sheet = ZVSongSheetInfo{.id = 4, .name = "收藏"};
    // The route matters as much as the kind: a song leads to the mobile address from the picker
    // and to the web address directly. A sheet copied from the picker gets the plain http address,
    // yet the https one when shared directly. An album shared directly has no link, nor has an
    // item of no particular kind, and both give an empty string.
    const std::tuple<ShareObject, Route, const char*, const char*> cases[] = {
        {song, Route::Picker, "usercopy", "https://m/yinyue/1?f=mac&t=usercopy"},
        {song, Route::Direct, "usercopy", "https://w/yinyue/1?f=mac&t=usercopy"},
        {album, Route::Picker, "usercopy", "http://m/?albumid=2&from=mac&t=usercopy"},
        {list, Route::Picker, "tencentwb", "https://m/?pid=3&from=mac&t=tencentwb"},
        {sheet, Route::Picker, "usercopy", "http://m/?pid=4&from=mac&t=usercopy"},
        {sheet, Route::Direct, "usercopy", "https://m/?pid=4&from=mac&t=usercopy"},
        {album, Route::Direct, "sinawb", ""},
        {item<OnlineItemInfo>(5), Route::Picker, "sinawb", ""},
    };
    for (const auto& [object, route, channel, link] : cases)
        EXPECT_EQ(zv::share::link(object, route, channel), link);

    EXPECT_EQ(zv::share::message(song, Route::Direct, "sinawb"),
              "#Zeva音乐Mac版# 分享单曲: 歌手 -《R&B %1》https://w/yinyue/1?f=mac&t=sinawb （分享自@Zeva音乐)");
    // A sheet has no artist, so the message goes straight to its name.
    EXPECT_EQ(zv::share::message(sheet, Route::Picker, "sinawb"),
              "#Zeva音乐Mac版# 分享歌单:《收藏》https://m/?pid=4&from=mac&t=sinawb （分享自@Zeva音乐)");
}

class Sharing : public testing::Test {
protected:
    Sharing()
    {
        // A known text on the clipboard makes it visible when a share copies nothing.
        QGuiApplication::clipboard()->setText("before");
        window.show();
    }

    void pick(const ShareObject& object, const QString& entry)
    {
        ZVShareManager::shareManager().showSharePicker(&window, object);
        auto& picker = test::control<QMenu>("sharePicker");
        // The entry is made active and confirmed by key, so the action runs through the menu as it
        // does for a user. This relies on showSharePicker returning while the menu is still open.
        picker.setActiveAction(picker.findChild<QAction*>(entry));
        QTest::keyClick(&picker, Qt::Key_Return);
    }

    static zv::ShareItems post() { return test::control<ShareSheet>("shareSheet").shareItems(); }
    // The placeholder is rendered at the size of the post's own picture, since images of different
    // sizes never compare equal.
    static bool hasPlaceholder() { return post().picture == zv::renderImage("normalcell", post().picture.size()); }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

    test::DevService service;
    test::Browser browser;
    QWidget window;
    const ShareObject song = item<OnlineMediaItemInfo>(test::landmark::kFirstSong);
};

TEST_F(Sharing, ACopiedLinkLeadsToItsPageAndNoLinkIsNotCalledCopied)
{
    // This album has no link on the direct route, so the clipboard must stay as it was and no
    // success may be told.
    ZVShareManager::shareUsingCopy(item<OnlineAlbumItemInfo>(1));
    test::settle();
    EXPECT_EQ(clipboard(), "before");
    EXPECT_EQ(ZVHudAlert::sharedZVHudAlert().message(), "");

    pick(item<OnlineAlbumItemInfo>(test::landmark::kFirstAlbum), "shareCopy");
    EXPECT_TRUE(test::isTold("已复制链接"));
    // Fetching the copied link proves that it leads to an album's page, which a comparison of
    // strings would not.
    EXPECT_THAT(service.get(clipboard()).body.toStdString(), HasSubstr("专辑"));

    ZVShareManager::shareUsingCopy(song);
    EXPECT_TRUE(test::isTold("已复制歌曲链接"));
    EXPECT_THAT(service.get(clipboard()).body.toStdString(), HasSubstr("单曲"));
}

TEST_F(Sharing, AConfirmedPostOpensTheSharePageWithItsWholeText)
{
    test::LocalServer covers(redPicture());
    // The cover is held before the picker opens, so that the sheet is first seen with its
    // placeholder. Releasing it must then change the picture in the open sheet.
    covers.hold();
    service.addFault({.match = "type=rid_pic", .kind = test::Fault::Kind::Reply, .body = covers.url("a.png").toUtf8()});
    pick(song, "shareTencentwb");
    EXPECT_TRUE(hasPlaceholder());
    covers.release();
    EXPECT_TRUE(test::waitUntil([] { return !hasPlaceholder(); }));
    // Opening the sheet alone must not open a page. That waits for the post button.
    EXPECT_TRUE(browser.opened.isEmpty());
    const zv::ShareItems items = post();

    test::click("btnPost");
    ASSERT_EQ(browser.opened.size(), 1);
    const QString page = service.get(browser.opened[0]).body;
    EXPECT_TRUE(items.text.contains("&t=tencentwb") && page.contains("腾讯微博"));
    // The text holds ampersands, in the title and in the link, so it appears on the page in its
    // escaped form.
    EXPECT_TRUE(page.contains(items.text.toHtmlEscaped())) << page.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->image(), items.picture);
}

TEST_F(Sharing, AnEarlierSharesLatePictureIsDropped)
{
    test::LocalServer covers(redPicture());
    covers.hold();
    pick(item<OnlineAlbumItemInfo>(1, covers.url("late")), "shareCopy");
    // This album has no cover, so any picture that turns up in its sheet can only come from the
    // earlier share.
    pick(item<OnlineAlbumItemInfo>(2), "shareSinawb");

    test::Inbox<QImage> late;
    // A second request for the same address tells when the picture has really arrived. Without it
    // the last check could pass merely because the cover was still on its way.
    zv::ImageLoader::sharedImageLoader().load(covers.url("late"), {}, late.callback());
    covers.release();
    ASSERT_FALSE(late.next().isNull());
    test::settle();
    EXPECT_TRUE(hasPlaceholder());
}

TEST_F(Sharing, ADirectSharePostsWithOrWithoutItsPicture)
{
    const test::LocalServer covers(redPicture());
    ZVShareManager::shareUsingSinawb(&window, ZVSongSheetInfo{.id = 4, .smallIconUrl = covers.url()});
    // The picture is expected at once, without waiting: a direct share has its cover by the time
    // the sheet can be read.
    EXPECT_EQ(post().picture.pixelColor(0, 0), QColor(Qt::red));
    // The first sheet is closed so that post() reads the next one.
    test::click("btnCancel");

    // With this fault in place the song's share gets no cover, and the sheet must still come, with
    // the placeholder.
    service.addFault({});
    ZVShareManager::shareUsingTencentwb(&window, song);
    EXPECT_TRUE(post().text.contains("t=tencentwb"));
    EXPECT_TRUE(hasPlaceholder());
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(Sharing, WithoutANetworkEveryWayOnlySaysSo)
{
    zv::Reachability::instance().force(zv::Reachability::Status::NotReachable);
    // The picker, a direct post and a direct copy have separate entry points, so each has to tell
    // the failure itself.
    const std::function<void()> ways[] = {[&] { ZVShareManager::shareManager().showSharePicker(&window, song); },
                                          [&] { ZVShareManager::shareUsingSinawb(&window, song); },
                                          [&] { ZVShareManager::shareUsingCopy(song); }};
    for (const auto& share : ways) {
        share();
        EXPECT_TRUE(test::isTold("无法连接网络，操作失败。"));
    }
    EXPECT_FALSE(test::shown("sharePicker") || test::shown("shareSheet"));
    EXPECT_EQ(clipboard(), "before");
}

} // namespace

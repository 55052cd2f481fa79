/*
 * Builds a sheet of things that normally lie over a page, such as messages, menus, blank pages,
 * covers and list footers, and places them in rows like ordinary widgets. What would open as a
 * window of its own is first made to stay in the sheet, while the popover and one message still
 * open for real from their buttons. `overlaysSheet` returns the sheet without a parent, so the
 * caller takes it over.
 */
#include "app/kit/Icons.h"
#include "app/kit/images/Blur.h"
#include "app/kit/overlays/Covers.h"
#include "app/kit/overlays/EaseBlankPageView.h"
#include "app/kit/overlays/Popover.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/kit/overlays/ZVHudAlertWindow.h"
#include "app/kit/scrolling/QRLFooterView.h"
#include "app/kit/sliders/ZVCircleSlider.h"
#include "tests/gallery/Rows.h"
#include "tests/gallery/Sheets.h"
#include "tests/support/SampleTiles.h"

#include <QMenu>
#include <QPushButton>

namespace gallery {
namespace {

using namespace zv;

QWidget* hud(const QString& image, const QString& message)
{
    auto* panel = new ZVHudAlertWindow(image, message, Qt::PlainText);
    // Passing null removes and deletes an effect the panel may have installed, so the panel is
    // drawn plainly.
    panel->setGraphicsEffect(nullptr);
    // The size the panel has after construction is handed back to `sized`, so a row keeps it
    // whatever the length of the message.
    return sized(panel, panel->width(), panel->height());
}

QMenu* menu()
{
    auto* menu = new QMenu;
    // A menu is a popup window by default; as a plain widget it can stand in a row.
    menu->setWindowFlags(Qt::Widget);
    // The active entry is drawn as if the pointer were on it, so the highlight shows without a
    // mouse.
    menu->setActiveAction(menu->addAction(imageNamed("list_play"), "播放"));
    menu->addMenu("添加到")->addAction("我喜欢听");
    QAction* loop = menu->addAction("列表循环");
    loop->setCheckable(true);
    loop->setChecked(true);
    menu->addSeparator();
    menu->addAction("删除")->setEnabled(false);
    // The size hint depends on the entries, so it is taken after the last one is added.
    menu->setFixedSize(menu->sizeHint());
    return menu;
}

/// Opens its popover whenever it appears.
class PopoverButton : public QPushButton {
public:
    PopoverButton() : QPushButton("弹出面板")
    {
        setToolTip("再点一次收起");
        connect(this, &QPushButton::clicked, this, [this] { popover_.toggle(this); });
    }

protected:
    void showEvent(QShowEvent*) override
    {
        // Posted instead of called directly, so the popover opens after the show event has been
        // handled and not in the middle of it.
        postToMain(this, [this] { popover_.show(this); });
    }
    // The popover would otherwise stay open after its button has gone from view.
    void hideEvent(QHideEvent*) override { popover_.dismiss(); }

private:
    static QWidget* content()
    {
        return with(sized(new Label("点击别处即可关闭", theme::kFontBody, theme::kText), 150, 52),
                    [](auto& label) { label.setAlignment(Qt::AlignCenter); });
    }

    // `content` is static because it runs while this member is being initialised, before the
    // button is fully constructed.
    Popover popover_{content(), {}};
};

QPushButton* hudButton()
{
    auto* button = new QPushButton("提示消息");
    // The function keeps the bare pointer to the button; the connection ends with the button, its
    // sender, so it is not called with a dead one.
    QObject::connect(button, &QPushButton::clicked,
                     [=] { ZVHudAlert::alertWithWindow(button, ZVHudAlert::Type::Success, "收藏成功"); });
    return button;
}

QWidget* footer(QRLFooterView::State state)
{
    return with(new QRLFooterView, [=](auto& footer) { footer.setState(state); });
}

} // namespace

QWidget* overlaysSheet()
{
    auto* sheet = new Rows;
    // The third message has no image name, and the last is long enough to show how a panel copes
    // with much text.
    sheet->add("提示", {hud("ZVHudAlertSuccess", "收藏成功"), hud("ZVHudAlertWarn", "网络不可用"), hud({}, "正在登录"),
                        hud("ZVHudAlertInfo", "应版权方要求，该音乐需付费播放，您可以通过手机端Zeva音乐完成购买。")});
    sheet->add("空白与菜单", {sized(new Notice("notice_network", "网络连接失败"), 180, 250),
                              sized(new Notice("notice_search", "没有找到相关内容"), 180, 250),
                              with(sized(new EaseBlankPageView, 180, 260),
                                   [](auto& page) { page.configWithType(0, false, true, {}); }),
                              menu(), new PopoverButton});
    sheet->add("全屏",
               {with(sized(new ZVCircleSlider, 220, 220), [](auto& ring) { ring.setProgress(0.3); }),
                with(sized(new CoverImageView, 180, 180),
                     [](auto& view) {
                         // The sample is made at the view's own 180 by 180 pixels and blurred
                         // before it is set.
                         view.setImage(blurred(test::samplePicture(3, {180, 180})));
                     }),
                sized(new ZVCoverView, 280, 80), hudButton()},
               theme::kPlayBar);
    // One footer for each state, since a single footer shows one state at a time.
    sheet->add("加载更多", {footer(QRLFooterView::State::Idle), footer(QRLFooterView::State::Pulling),
                            footer(QRLFooterView::State::Refreshing), footer(QRLFooterView::State::Failed),
                            footer(QRLFooterView::State::NoMoreData)});
    return sheet;
}

} // namespace gallery

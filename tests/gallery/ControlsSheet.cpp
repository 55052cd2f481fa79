/*
 * Builds one sheet that shows the kit's controls side by side, in labelled rows and in states set
 * by hand instead of by a real pointer. Small factories make and configure one widget each,
 * `states` turns a factory into four widgets, and the `add...Rows` functions pass the lists on to
 * `Rows`. The rows are added in the order of the calls in `controlsSheet`, which returns the sheet
 * without giving it a parent, so the caller has to take it over.
 */
#include "app/kit/buttons/TextButton.h"
#include "app/kit/buttons/ZVControl.h"
#include "app/kit/buttons/ZVEditButton.h"
#include "app/kit/buttons/ZVLogInButtonView.h"
#include "app/kit/buttons/ZVSelectButton.h"
#include "app/kit/buttons/ZVTitleButton.h"
#include "app/kit/buttons/ZVTitleColorButton.h"
#include "app/kit/images/ZVAnimatesView.h"
#include "app/kit/navigation/ZVPageFlipView.h"
#include "app/kit/navigation/ZVTabView.h"
#include "app/kit/sliders/ZVProgressView.h"
#include "app/kit/sliders/ZVSlider.h"
#include "app/kit/text/MPScrollingTextField.h"
#include "app/kit/text/ZVButtonTextField.h"
#include "app/kit/text/ZVClickTextFeild.h"
#include "app/kit/text/ZVSecureTextControl.h"
#include "app/kit/text/ZVSelectTextField.h"
#include "app/kit/text/ZVTextControl.h"
#include "app/kit/views/ZVSelectTabView.h"
#include "tests/gallery/Rows.h"
#include "tests/gallery/Sheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gallery {
namespace {

using namespace zv;

// Much wider than the 130 pixels it is given below, so that a plain label and a scrolling field
// can be compared on the same text.
const QString kLongTitle = "一首名字长得放不下的歌 - 林小满和她的朋友们";

/// One control at rest, hovered, pressed and disabled.
template <class Make>
QList<QWidget*> states(Make make)
{
    // `make` is called four times because a widget can stand in one place and hold one state. It
    // must therefore return a new widget at each call.
    return {make(), hovered(make()), pressed(make()), disabled(make())};
}

ZVButton* imageButton(const QString& name)
{
    // One name serves for all three images, so the states of such a button do not differ by
    // picture.
    return new ZVButton(name, name, name);
}

ZVTitleButton* quality(const QString& title)
{
    // `with` runs the function on the new widget and gives the same pointer back, so a widget can
    // be configured inside an expression. The other factories rely on this too.
    return with(new ZVTitleButton, [&](auto& button) { button.setTitle(title); });
}

ZVSlider* slider(int width, int height, float value)
{
    // The size is set before the value, so the value is given to a slider that already has its
    // final width and height.
    return with(sized(new ZVSlider, width, height), [=](auto& slider) { slider.updatFloatValue(value); });
}

ZVLogInButtonView* provider(const QString& title, const QString& image)
{
    // Title and image vary between the providers; size, alignment and colours are set here so that
    // the buttons in the row differ in nothing else.
    return with(sized(new ZVLogInButtonView, 208, 44), [&](auto& button) {
        button.setCellLabelText(title);
        button.setBtnImage(image);
        button.setLabelAlignment(Qt::AlignLeft);
        button.setViewBackgroundColor(theme::kPage);
        button.setLayerBorderColor(theme::kBorderStrong);
    });
}

ZVSelectButton* swatch(const QColor& colour, bool checked)
{
    return with(new ZVSelectButton, [&](auto& button) {
        button.setColorSelect(colour);
        button.setState(checked);
    });
}

ZVTabView* tabs(ZVTabView::TabType type, const QString& titles)
{
    return with(new ZVTabView, [&](auto& strip) {
        strip.setTabType(type);
        // `canScrollTabType` is asked of the strip itself, so the type has to be set before this
        // line.
        strip.setIsDrawLine(strip.canScrollTabType());
        // Titles are divided at single blanks, so none may contain one: "全部 Zeva原创" gives two
        // tabs.
        strip.setTabSelection(titles.split(u' '));
    });
}

void addStockRows(Rows& sheet)
{
    // The generic parameter lets one helper tick check boxes and radio buttons and still return
    // the pointer it was given.
    const auto checked = [](auto* button) { return with(button, [](auto& it) { it.setChecked(true); }); };
    // Two lists of four are joined, so the row has eight buttons: the primary one in its four
    // states, then the plain one.
    sheet.add("按钮", states([] { return with(new QPushButton("确定"), theme::makePrimary); }) +
                          states([] { return new QPushButton("取消"); }));
    // Radio buttons under one parent exclude each other, so just one of the two is ticked.
    sheet.add("选择", {checked(new QCheckBox("自动登录")), new QCheckBox("记住密码"), disabled(new QCheckBox("不可用")),
                       checked(new QRadioButton("桌面歌词")), new QRadioButton("侧边歌词"),
                       with(new QComboBox,
                            [](auto& box) {
                                // The first entry added to an empty combo box becomes the current
                                // one and is what the closed box shows.
                                box.addItems({"无损音质", "高品音质"});
                            }),
                       with(new QLineEdit, [](auto& field) { field.setPlaceholderText("联系方式"); }),
                       sized(new QPlainTextEdit("意见与建议"), 160, 44)});
}

void addDarkRows(Rows& sheet)
{
    // Made ahead of the list, since it takes its place in the middle of the bar, between the play
    // buttons and the quality buttons.
    auto* position = with(slider(200, 18, 0.4F), [](auto& it) {
        it.setSliderRadius(7);
        it.setAutoHidden(true);
        it.setBackgroundColor(theme::kDarkTrack);
    });
    QList<QWidget*> bar{imageButton("index_Previous"),
                        imageButton("index_play"),
                        imageButton("index_next"),
                        sized(new ZVSelectTabView, 44, 44),
                        position,
                        quality("无损"),
                        quality("高品")};
    // The prefix is put before each name, so "ci" asks for the image "index_ci". An image added
    // here needs that prefix in its name.
    for (const char* name : {"like_after", "download", "share", "big_circle", "volume", "ci", "list"})
        bar << imageButton(QString("index_") + name);
    sheet.add("播放栏", bar, theme::kPlayBar);
    // Three factories with four states each and one single control make thirteen widgets. They
    // stand on the header's colour, as the bar above stands on its own.
    sheet.add("深色状态",
              states([] { return imageButton("index_ci"); }) + states([] { return quality("超品"); }) +
                  states([] { return new ZVTitleColorButton("去评分"); }) + QList<QWidget*>{new ZVControl},
              theme::kHeader);
}

void addTextRows(Rows& sheet)
{
    sheet.add("输入", {new ZVTextControl,
                       with(new ZVTextControl,
                            [](auto& field) {
                                // The formatter is in place before the number is set, so the field
                                // has it when the eleven digits arrive.
                                field.setTextFormatter(std::make_shared<ZVPhoneNumberFormatter>());
                                field.setStringValue("13800001111");
                            }),
                       with(new ZVSecureTextControl, [](auto& field) { field.setStringValue("sample"); })});
    // The label and the scrolling field get the same text and the same 130 by 20 pixels, so the
    // difference lies in how each treats what does not fit.
    sheet.add("文字", {sized(new Label(kLongTitle, theme::kFontBody, theme::kText), 130, 20),
                       with(sized(new MPScrollingTextField, 130, 20), [](auto& it) { it.setStringValue(kLongTitle); }),
                       with(new ZVClickTextFeild, [](auto& it) { it.setString("夏日来信&晚风"); }),
                       new ZVSelectTextField("流行"),
                       with(new ZVSelectTextField("民谣"), [](auto& it) { it.setSelected(true); }),
                       new ZVButtonTextField("忘记密码"), new ZVHeaderButtonCell("更多", "more_data"),
                       hovered(new ZVHeaderButtonCell("更多", "more_data")), with(new ZVEditButton, [](auto& it) {
                           it.setTitle("退出登录");
                           it.setImageName("user_logout");
                       })});
}

} // namespace

QWidget* controlsSheet()
{
    using enum ZVTabView::TabType;
    auto* sheet = new Rows;
    addStockRows(*sheet);
    addDarkRows(*sheet);
    // The leading list names its type because a bare braced list cannot be the left side of `+`.
    // The row holds two single buttons, four states and one more button, seven in all.
    sheet->add(
        "图文按钮",
        QList<QWidget*>{with(new ZVButtonCell("board_list_play", "播放全部"), [](auto& it) { it.makePrimary(); }),
                        new ZVButtonCell("board_list_collected", "已收藏")} +
            states([] { return new ZVButtonCell("board_list_download", "下载"); }) +
            QList<QWidget*>{with(new ZVLogInButtonView, [](auto& it) { it.setCellLabelText("同意并注册"); })});
    // Each provider appears once, and the states are spread over them: at rest, hovered, pressed
    // and at rest again.
    sheet->add("登录方式",
               {provider("QQ登录", "Mac_login_QQ"), hovered(provider("微信登录", "Mac_login_WeChat")),
                pressed(provider("新浪微博登录", "Mac_login_Micro-blog")), provider("Zeva账号登录", "Mac_login_Zeva")});
    addTextRows(*sheet);
    // The first slider is wider than it is high and the second higher than it is wide, so both
    // directions are seen.
    sheet->add("滑块", {slider(160, 16, 0.6F), slider(16, 48, 0.7F),
                        with(sized(new ZVProgressView, 160, 6), [](auto& bar) { bar.setProgressValue(0.35); }),
                        swatch(theme::kHeart, true), swatch(theme::kSuccess, false), swatch(Qt::white, true),
                        with(new ZVAnimatesView, [](auto& sign) { sign.setImageName("musicList"); })});
    // `findChild` searches the sheet's descendants, so this has to stay after the row that adds
    // the sign. It takes the first match, which matters if a second one is ever added.
    sheet->findChild<ZVAnimatesView*>()->setIsAnimates(true);
    sheet->add("热门标签", {tabs(HotTags, "全部 Zeva原创 动漫 影视 经典 小清新")});
    sheet->add("歌手分类",
               {tabs(ArtistCategories, "华语男 华语女 华语组合 日韩男 日韩女 日韩组合 欧美男 欧美女 其他")});
    // Thirteen titles, more than in the other two strips, for the type that is shown as a
    // scrolling one.
    sheet->add("滚动标签", {tabs(RadioCategories, "热门 心情 场景 年代 语种 曲风 乐器 儿童 影视 动漫 有声 故事 旅行")});
    sheet->add("翻页", {with(new ZVPageFlipView, [](auto& pager) {
                   // The number of pages comes first, so that page 7 lies within the 20 when it is
                   // set.
                   pager.setNumberPages(20);
                   pager.setCurrentPage(7);
               })});
    return sheet;
}

} // namespace gallery

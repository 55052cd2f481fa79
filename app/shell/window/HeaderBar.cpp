/*
 * Lays out the header row and turns its clicks into signals, except that the menu is opened right
 * here. The constructor makes the widgets without a parent and the layouts then give them one, so
 * Qt deletes them with the bar. It finishes in the signed-out state, with no history and no login
 * running. From then on the owner drives the bar through setters that change only what is shown.
 */
#include "app/shell/window/HeaderBar.h"

#include "app/foundation/ToolTips.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/buttons/ZVControl.h"
#include "app/kit/images/CoverImageView.h"
#include "app/kit/overlays/Spinner.h"
#include "app/kit/text/Label.h"

#include <QHBoxLayout>
#include <QMenu>

namespace {

using namespace zv;

constexpr int kHeight = 52;
constexpr int kBrandWidth = 190; // as wide as the sidebar below it
constexpr int kLogoSide = 28;
constexpr int kAvatarSide = 28;
constexpr int kButtonSide = 32;
constexpr int kUserControlHeight = 36;
constexpr int kMaxNameWidth = 120;
// Kept empty at the right end of the account control.
constexpr int kArrowRoom = 24;
constexpr int kGap = 8;
constexpr int kEdge = 16;

// The fixed width keeps the buttons after it in place however long the name is; the name gets what
// the logo leaves.
QWidget* makeBrand()
{
    auto* logo = new CoverImageView;
    logo->setImageName("logo");
    logo->setFixedSize(kLogoSide, kLogoSide);
    auto* name = new Label("Zeva音乐", theme::kFontSection, theme::kOnDark);
    name->setFont(theme::font(theme::kFontSection, QFont::Bold));

    auto* brand = new QWidget;
    brand->setFixedWidth(kBrandWidth);
    auto* row = new QHBoxLayout(brand);
    row->setContentsMargins(theme::kPageMargin, 0, 0, 0);
    row->setSpacing(kGap);
    row->addWidget(logo);
    row->addWidget(name, 1);
    return brand;
}

ZVButton* makeButton(const QString& image, const QString& name, const QString& toolTipKey)
{
    auto* button = new ZVButton(image, name, toolTip(toolTipKey));
    button->setFixedSize(kButtonSide, kButtonSide);
    return button;
}

} // namespace

HeaderBar::HeaderBar(QWidget* searchField, QMenu& menu, QWidget* parent)
    : QWidget(parent), btnPreviousView_(makeButton("previous_page", "btnPreviousView", "PREVIOUS_VIEW_TOOLTIPS")),
      btnNextView_(makeButton("next_page", "btnNextView", "NEXT_VIEW_TOOLTIPS")), userControl_(new ZVControl),
      userHeader_(new CoverImageView), progressLoading_(new Spinner(Spinner::kSmall)),
      userName_(new Label({}, theme::kFontBody, theme::kOnDarkSecondary))
{
    setObjectName("windowTitleView");
    setFixedHeight(kHeight);
    // The keyboard rests here while no field has it.
    setFocusPolicy(Qt::ClickFocus);
    theme::setBackground(*this, theme::kHeader);

    ZVButton* btnMenu = makeButton("index_menu", "btnMenu", "MENU_BUTTON_TOOLTIPS");
    ZVButton* btnShowMini = makeButton("index_narrow", "btnShowMini", "WINDOW_MINI_TOOLTIPS");
    fillUserControl();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, kEdge, 0);
    row->setSpacing(kGap / 2);
    row->addWidget(makeBrand());
    row->addSpacing(kGap);
    row->addWidget(btnPreviousView_);
    row->addWidget(btnNextView_);
    row->addSpacing(kGap);
    row->addWidget(searchField);
    // Takes the spare width, so the account, menu and mini buttons stay at the right.
    row->addStretch();
    row->addWidget(userControl_);
    row->addWidget(btnMenu);
    row->addWidget(btnShowMini);

    connect(btnPreviousView_, &ZVButton::clicked, this, &HeaderBar::previousView);
    connect(btnNextView_, &ZVButton::clicked, this, &HeaderBar::nextView);
    connect(userControl_, &ZVControl::clicked, this, &HeaderBar::logInOut);
    connect(btnShowMini, &ZVButton::clicked, this, &HeaderBar::showMiniWindow);
    // The menu is the context object, so the connection ends if the menu is destroyed first. The
    // menu's right edge is set by the button's: with the button's corner at (1000, 41) and a menu
    // 180 wide, it opens at (820, 49). The size hint serves because the menu may not have been
    // laid out yet.
    connect(btnMenu, &ZVButton::clicked, &menu, [btnMenu, &menu] {
        menu.popup(btnMenu->mapToGlobal(btnMenu->rect().bottomRight()) + QPoint(-menu.sizeHint().width(), kGap));
    });

    setHistoryState(false, false);
    setCurrentIsLoging(false);
    showSignedOut();
}

void HeaderBar::fillUserControl()
{
    userControl_->setObjectName("userControl");
    userControl_->setAccessibleName("账号");
    userControl_->setFixedHeight(kUserControlHeight);
    userHeader_->setObjectName("userHeader");
    userHeader_->setCircular(true);
    userHeader_->setFixedSize(kAvatarSide, kAvatarSide);
    progressLoading_->setObjectName("progressLoading");
    userName_->setObjectName("userName");
    userName_->setMaximumWidth(kMaxNameWidth);

    auto* row = new QHBoxLayout(userControl_);
    row->setContentsMargins(kGap, 0, kArrowRoom, 0);
    row->setSpacing(kGap);
    for (QWidget* part : std::initializer_list<QWidget*>{userHeader_, progressLoading_, userName_}) {
        // Presses on the picture, the spinner or the name go to the control, which makes them one
        // click area.
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(part);
    }
    // The name is as wide as its hint asks, up to kMaxNameWidth, and does not stretch.
    userName_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void HeaderBar::setHistoryState(bool canGoBack, bool canGoForward)
{
    btnPreviousView_->setEnabled(canGoBack);
    btnNextView_->setEnabled(canGoForward);
}

// The control emits logInOut in both states, so the receiver has to tell them apart.
void HeaderBar::showSignedOut()
{
    userHeader_->setImageName("default_header");
    userName_->setText("登录");
}

void HeaderBar::showUser(const QString& name, const QString& photoAddress)
{
    userHeader_->setImageWithURL(photoAddress, "default_header_online");
    userName_->setText(name);
}

// A hidden widget gives up its room in the layout, so the spinner stands where the picture was;
// the name stays as it is.
void HeaderBar::setCurrentIsLoging(bool running)
{
    progressLoading_->setVisible(running);
    userHeader_->setVisible(!running);
}

QWidget* HeaderBar::userControl() const
{
    return userControl_;
}

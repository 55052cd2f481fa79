/*
 * Builds the popover's content once, in the constructor, and from then on refreshes it from
 * notifications, whether it is shown or not. userInfoUpdate() rewrites the whole content, while a
 * change of the play total touches only its own label. The badge image comes from the callback in
 * vipBadge_, which is asked again at each refresh. Clicks on the actions and on the badge go
 * through trigger(), which closes the popover and then emits the signal it was given.
 */
#include "app/account/popover/ZVUserEditViewController.h"

#include "app/account/AccountNotifications.h"
#include "app/account/ZVPlayTotalMgr.h"
#include "app/account/login/PanelParts.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/buttons/ZVEditButton.h"
#include "app/kit/images/CoverImageView.h"
#include "platform/Notifications.h"
#include "user/CUserInfoManager.h"

using zv::login::makeRow;

namespace {

constexpr int kWidth = 248;
/// Keeps the buttons' faces off the popover's border.
constexpr int kEdge = 4;
constexpr int kAvatarSide = 64;
// The name with the badge's room on both sides takes 24 + 120 + 24 = 168, which leaves space for
// the row's gaps within the 248 - 2 * 4 = 240 between the edges.
constexpr int kWidestName = 120;
constexpr int kBadgeSide = 24;
constexpr int kActionHeight = 44;
// Black with an alpha of 13 out of 255, about 5 percent, so the line tints whatever lies under it.
constexpr QColor kSeparator{0, 0, 0, 13};
constexpr char kAvatarPlaceholder[] = "default_header_online";

// Only the thickness is fixed, at 1; the layout that takes the line in stretches it the other way.
QWidget* makeSeparator(Qt::Orientation orientation)
{
    auto* line = new QWidget;
    zv::theme::setBackground(*line, kSeparator);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

} // namespace

ZVUserEditViewController::ZVUserEditViewController()
    : popover_(new QWidget, {.closesOnWheel = true, .windowCornerInset = QPoint(10, 40)}),
      userHeader_(new zv::CoverImageView), userName_(new zv::Label({}, zv::theme::kFontLarge, zv::theme::kTitle)),
      userVipStateIcon_(new ZVButton("user_vip", "userVipStateIcon", "会员中心")),
      listenCount_(zv::login::makeCaption("listenCount"))
{
    using Self = ZVUserEditViewController;
    view()->setObjectName("userPopover");
    view()->setAccessibleName("我的账号");
    view()->installEventFilter(this);
    userHeader_->setObjectName("userHeader");
    userHeader_->setFixedSize(kAvatarSide, kAvatarSide);
    userHeader_->setCircular(true);
    userName_->setObjectName("userName");
    userName_->setMaximumWidth(kWidestName);
    userVipStateIcon_->setFixedSize(kBadgeSide, kBadgeSide);
    userVipStateIcon_->setCursor(Qt::PointingHandCursor);
    connect(userVipStateIcon_, &QAbstractButton::clicked, this, [this] { trigger(&Self::userPersonalCenter); });

    // The badge keeps its room while hidden and has a twin on the other side, so that the name stays in the middle.
    QSizePolicy badgePolicy = userVipStateIcon_->sizePolicy();
    badgePolicy.setRetainSizeWhenHidden(true);
    userVipStateIcon_->setSizePolicy(badgePolicy);
    QHBoxLayout* nameRow = makeRow({nullptr, userName_, userVipStateIcon_, nullptr});
    nameRow->insertSpacing(0, kBadgeSide);

    auto* column = new QVBoxLayout(view());
    column->setContentsMargins(kEdge, 24, kEdge, kEdge);
    column->setSpacing(0);
    column->addWidget(userHeader_, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addLayout(nameRow);
    column->addWidget(listenCount_);
    column->addSpacing(16);
    column->addWidget(makeSeparator(Qt::Horizontal));
    column->addWidget(makeAction("btnPersonalCenter", "个人中心", "user_center", &Self::userPersonalCenter));
    column->addWidget(makeSeparator(Qt::Horizontal));
    column->addLayout(makeRow(
        {makeAction("btnPreference", "偏好设置", "user_setting", &Self::userEditViewShowPreferences),
         makeSeparator(Qt::Vertical), makeAction("btnLogout", "退出登录", "user_logout", &Self::userEditViewLogout)}));
    // The height is read after the last row has gone in, because the size hint counts only what
    // the column holds by then. It is not worked out again, so a row added later needs to come
    // before this.
    view()->setFixedSize(kWidth, column->sizeHint().height());

    zv::notifications::observe(ZVPlayTotalChangeNotification, this, [this] { updateListenCount(); });
    for (const char* name : {zvNotificationLoginStateChanged, zvNotificationUserVipInfoChanged})
        zv::notifications::observe(name, this, [this] { userInfoUpdate(); });
    // userInfoUpdate() returns early when nobody is logged in, so the badge is set on its own
    // first. No source exists yet at this point, which hides it.
    updateVipStateIcon();
    userInfoUpdate();
}

// A logged-in user sees the new badge at once. Otherwise the source is just stored, and
// userInfoUpdate() asks it after a login. An empty function is allowed and means no badge.
void ZVUserEditViewController::setVipBadgeSource(std::function<QString()> source)
{
    vipBadge_ = std::move(source);
    userInfoUpdate();
}

// Watches the content widget, which also gets the wheel events that its children ignore. Returning
// false lets the event go on to the widget after the popover has been dismissed.
bool ZVUserEditViewController::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        dismissPopover();
    return false;
}

// The button is made without a parent and gets one when the caller's layout takes it in. `action`
// is copied into the click handler, so one handler serves whichever signal is passed.
QWidget* ZVUserEditViewController::makeAction(const QString& objectName, const QString& title, const QString& image,
                                              Action action)
{
    auto* button = new ZVEditButton;
    button->setObjectName(objectName);
    button->setTitle(title);
    button->setImageName(image);
    button->setFixedHeight(kActionHeight);
    connect(button, &QAbstractButton::clicked, this, [this, action] { trigger(action); });
    return button;
}

// Qt signals are ordinary member functions, so calling one through the pointer emits it. A new
// action therefore needs a signal without parameters that returns void.
void ZVUserEditViewController::trigger(Action action)
{
    dismissPopover();
    Q_EMIT(this->*action)();
}

// While nobody is logged in, the widgets keep their last values; the notification of the next
// login overwrites them.
void ZVUserEditViewController::userInfoUpdate()
{
    const CUserInfoManager& user = CUserInfoManager::Instance();
    if (!user.IsLogin())
        return;
    updateListenCount();
    userName_->setText(user.GetDisplayName());
    updateVipStateIcon();
    const QString photo = user.GetPhoto300();
    // An address of a single character, such as "0", counts as no photo just like an empty one.
    // The view then gets an empty address along with the placeholder's name.
    userHeader_->setImageWithURL(photo.size() > 1 ? photo : QString(), kAvatarPlaceholder);
}

void ZVUserEditViewController::updateListenCount()
{
    listenCount_->setText(QString("累计听歌数:%1").arg(ZVPlayTotalMgr::shareIns().currentUser_getPlayTotal()));
}

void ZVUserEditViewController::updateVipStateIcon()
{
    // Calling an empty std::function throws, hence the test before the call.
    const QString badge = vipBadge_ ? vipBadge_() : QString();
    userVipStateIcon_->setVisible(!badge.isEmpty());
    if (!badge.isEmpty())
        userVipStateIcon_->setImageName(badge);
}

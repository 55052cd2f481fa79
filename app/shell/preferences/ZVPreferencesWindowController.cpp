/*
 * Puts together the preferences window from an account section, the playback and download rows,
 * and a general section. Controls read their state from the shared settings when they are built
 * and write to them as soon as they are used. The account section also follows later changes: one
 * closure redraws it whenever the login state or the user's details change. Signing in and out is
 * only requested by signal, and clearing the cache is handed to a background task.
 */
#include "app/shell/preferences/ZVPreferencesWindowController.h"

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/images/CoverImageView.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/kit/sliders/ZVSlider.h"
#include "app/kit/text/Label.h"
#include "app/shell/preferences/CacheCleaner.h"
#include "app/shell/preferences/PreferenceRows.h"
#include "app/shell/preferences/ZVPlayAndDownloadSetView.h"
#include "platform/Callback.h"
#include "platform/Notifications.h"
#include "user/CUserInfoManager.h"
#include "user/UserNotifications.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QPushButton>

namespace {

using namespace zv;

constexpr int kMargin = 28;
constexpr int kGap = 16;
constexpr int kPhotoSide = 48;
constexpr QSize kSliderSize{244, 20};
constexpr int kKnobRadius = 8;

// The cache limit, in megabytes.
constexpr int kGigabyte = 1024;
constexpr int kSmallestCache = 512;
constexpr int kCacheStep = 64;
// The slider covers 512 to 4096 megabytes in (4096 - 512) / 64 = 56 steps.
constexpr int kCacheSteps = (4 * kGigabyte - kSmallestCache) / kCacheStep;

ZVLocalDefaultsConfig& settings()
{
    return ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
}

// For example, 1536 reads "1.5G" in gigabytes and 512 reads "512M" in megabytes.
QString cacheText(qint64 megabytes, bool inGigabytes)
{
    return inGigabytes ? QString::number(double(megabytes) / kGigabyte, 'f', 1) + u'G'
                       : QString::number(megabytes) + u'M';
}

QPushButton* makeButton(const QString& name, const QString& title)
{
    auto* button = new QPushButton(title);
    button->setObjectName(name);
    button->setAutoDefault(false); // Return must not clear the cache or sign out
    return button;
}

QWidget* makeRule()
{
    auto* rule = new QWidget;
    rule->setFixedHeight(1);
    theme::setBackground(*rule, theme::kHairline);
    return rule;
}

// Only the slider's position is limited to its range. A stored limit outside it is still shown as
// it is, and stays stored until the listener moves the slider.
void addCacheLimit(QHBoxLayout& row)
{
    const qint64 stored = settings().cachesValuesInMBytes();
    auto* text = new Label(cacheText(stored, stored > kGigabyte), theme::kFontBody, theme::kText);
    text->setObjectName("txtSldValue");

    auto* slider = new ZVSlider;
    slider->setObjectName("sldCaches");
    slider->setAccessibleName("缓存上限");
    slider->setFixedSize(kSliderSize);
    slider->setSliderRadius(kKnobRadius);
    slider->setBtnColor(theme::kAccentDeep);
    slider->setContinus(true);
    // A stored 2048 gives (2048 - 512) / 3584, about 0.43 of the way. The clamp puts smaller and
    // larger limits at the ends.
    slider->updatFloatValue(std::clamp(float(stored - kSmallestCache) / (kCacheSteps * kCacheStep), 0.0F, 1.0F));
    // The label is the context of the connection, so the closure cannot run once the label it
    // writes to is gone.
    QObject::connect(slider, &ZVSlider::valueChosen, text, [text](float fraction) {
        // Rounds to a whole step: 0.43 * 56 is about 24.1, so 24 steps, and 512 + 24 * 64 gives
        // 2048 megabytes.
        const int megabytes = kSmallestCache + kCacheStep * qRound(fraction * kCacheSteps);
        text->setText(cacheText(megabytes, megabytes >= kGigabyte));
        settings().setCachesValuesInMBytes(megabytes);
    });

    row.addWidget(slider);
    row.addWidget(text, 1);
}

} // namespace

ZVPreferencesWindowController::ZVPreferencesWindowController()
{
    setObjectName("preferencesWindow");
    setWindowTitle("偏好设置");

    auto* column = new QVBoxLayout(this);
    // The window takes its size from the layout and cannot be resized by hand, so whatever widens
    // a section widens the window.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(kMargin, theme::kPageMargin, kMargin, theme::kPageMargin);
    column->setSpacing(kGap);
    column->addWidget(makeAccountSection());
    column->addWidget(makeRule());
    column->addWidget(new ZVPlayAndDownloadSetView);
    column->addWidget(makeRule());
    column->addWidget(makeGeneralSection());
    setFocus();
}

// Builds the widgets for both states, signed in and signed out, side by side in one row, and then
// shows only those that fit the present state.
QWidget* ZVPreferencesWindowController::makeAccountSection()
{
    auto* userHead = new CoverImageView;
    userHead->setObjectName("userHead");
    userHead->setFixedSize(kPhotoSide, kPhotoSide);
    userHead->setCircular(true);
    auto* userName = new Label({}, theme::kFontTab, theme::kTitle);
    userName->setObjectName("txtUserName");
    // The name's own width is ignored, as a long name would otherwise stretch the window. The
    // tooltip is there for names that get cut off.
    userName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    userName->setTextIsToolTip(true);
    auto* message = new Label("登录后，歌单和喜欢的歌曲会在各个设备间同步", theme::kFontBody, theme::kTextSecondary);
    message->setObjectName("txtMessage");
    QPushButton* logIn = makeButton("btnLogIn", "登录");
    theme::makePrimary(*logIn);
    QPushButton* logOut = makeButton("btnLogOut", "退出登录");
    connect(logIn, &QPushButton::clicked, this, &ZVPreferencesWindowController::needLogIn);
    connect(logOut, &QPushButton::clicked, this, &ZVPreferencesWindowController::needSignOut);

    auto* section = new QWidget;
    // The height is that of the photo, which is hidden while signed out; without it the window
    // would change its height at every login.
    section->setFixedHeight(kPhotoSide);
    auto* row = new QHBoxLayout(section);
    row->setContentsMargins({});
    row->setSpacing(kGap);
    row->addWidget(userHead);
    row->addWidget(userName, 1);
    row->addWidget(message, 1);
    row->addWidget(logIn);
    row->addWidget(logOut);

    // Copies the widget pointers, and reads the login state afresh at each run instead of relying
    // on what a signal carried.
    const auto updateLogInInfo = [=] {
        const bool signedIn = settings().logIn();
        for (QWidget* part : std::initializer_list<QWidget*>{userHead, userName, logOut})
            part->setVisible(signedIn);
        message->setVisible(!signedIn);
        logIn->setVisible(!signedIn);
        // While signed out, the photo and name keep their old content, which is hidden and gets
        // replaced at the next login.
        if (signedIn) {
            userHead->setImageWithURL(CUserInfoManager::Instance().GetPhoto(), "default_header_online");
            userName->setText(CUserInfoManager::Instance().GetDisplayName());
        }
    };
    // Queued, so the update runs from the event loop after the code that changed the login state
    // has returned.
    connect(&settings(), &ZVLocalDefaultsConfig::logInChanged, this, updateLogInInfo, Qt::QueuedConnection);
    notifications::observe(zvNotificationFreshUserInfo, this, updateLogInInfo);
    // This first run must follow the addWidget() calls: a widget without a parent would open as a
    // window of its own when made visible.
    updateLogInInfo();
    return section;
}

QWidget* ZVPreferencesWindowController::makeGeneralSection()
{
    auto* section = new QWidget;
    QFormLayout* form = preferences::makeForm(section);

    auto* showNotification = new QCheckBox("切换歌曲时显示桌面通知");
    showNotification->setObjectName("btnShowNotification");
    showNotification->setChecked(settings().isShowNotification());
    // clicked comes only from the listener, so setting the initial state above would not write the
    // setting back.
    connect(showNotification, &QCheckBox::clicked, &settings(), &ZVLocalDefaultsConfig::setIsShowNotification);
    preferences::addRow(*form, "通知")->addWidget(showNotification);

    QHBoxLayout* cache = preferences::addRow(*form, "缓存上限");
    addCacheLimit(*cache);
    QPushButton* clear = makeButton("btnClearMemory", "清除缓存");
    connect(clear, &QPushButton::clicked, this, &ZVPreferencesWindowController::clearMemory);
    cache->addWidget(clear);
    return section;
}

// Deleting many files can take a while, so it happens away from the window's thread. The message
// follows when clearCacheFolders() has returned; as that reports no failures, the words are the
// same if some files remain.
void ZVPreferencesWindowController::clearMemory()
{
    const Callback<> report(this, [this] { ZVHudAlert::alertWithWindow(this, ZVHudAlert::Type::Info, "已清除缓存"); });
    runInBackground([report] {
        clearCacheFolders();
        report();
    });
}

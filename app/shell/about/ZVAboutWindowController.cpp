#include "app/shell/about/ZVAboutWindowController.h"

#include "app/foundation/Product.h"
#include "app/kit/Icons.h"
#include "app/kit/buttons/PressControl.h"
#include "app/kit/buttons/TextButton.h"
#include "app/kit/images/CoverImageView.h"
#include "app/kit/overlays/WebPage.h"
#include "app/kit/text/Label.h"
#include "app/kit/theme/Painting.h"
#include "app/shell/account/AccountHooks.h"
#include "comm/appinfo/CAppInfo.h"
#include "platform/ServiceSettings.h"

#include <QBoxLayout>
#include <QPainter>

namespace {

using namespace zv;

constexpr int kMargin = 32;
constexpr int kGap = 8;
constexpr int kIconSide = 88;
constexpr QSize kButtonSize{76, 72};
constexpr int kButtonTitleHeight = 28;
constexpr QColor kLinkColour{88, 88, 144};

// Plain C strings let the table be constexpr; the tile turns them into QStrings.
struct Client {
    const char* objectName;
    const char* title;
    // The stem of three picture names: iphone stands for iphone_up, iphone_hover and iphone_down.
    const char* image;
    // The key that serviceAddress turns into the start of the link.
    const char* role;
    // Appended to that start as it stands, query included, with nothing put between the two.
    const char* page;
};

// clang-format off
constexpr Client kClients[] = {
    {"btnIphone",  "iPhone",  "iphone",  "store", "app/phone?mt=8"},
    {"btnIpad",    "iPad",    "ipad",    "store", "app/tablet?mt=8"},
    {"btnAndroid", "Android", "android", "web",   "down/index"},
    {"btnWP",      "Windows", "wp",      "store", "app/windows"},
};
// clang-format on

/// A tile of a picture over a title.
class ZVAboutButton : public PressControl {
public:
    explicit ZVAboutButton(const Client& client) : imageName_(client.image)
    {
        setObjectName(client.objectName);
        setTitle(client.title);
        setFixedSize(kButtonSize);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Pressed is tested before hovered, because the pointer is usually over a tile while it is
        // pressed and the hover look would win.
        const auto [fill, face] = isDown()      ? std::pair(theme::kSelection, "_down")
                                  : isHovered() ? std::pair(theme::kHover, "_hover")
                                                : std::pair(theme::kStripe, "_up");
        paintRoundedBox(painter, rect(), theme::kRadiusLarge, fill);
        // In a tile 72 high the picture area starts at 8 and is 72 - 8 - 24 = 40 high; the title
        // area starts at 72 - 28 = 44 and is 20 high, which leaves 8 free below.
        paintImageCentred(painter, rect().adjusted(0, kGap, 0, kGap / 2 - kButtonTitleHeight), imageName_ + face);
        paintText(painter, rect().adjusted(0, height() - kButtonTitleHeight, 0, -kGap), title(),
                  theme::font(theme::kFontSmall), theme::kTextSecondary, Qt::AlignCenter);
    }

private:
    const QString imageName_;
};

// The three values go in with a single arg call, so a percent sign inside one of them is not taken
// for a place marker.
QString versionLine()
{
    const CAppInfo& info = CAppInfo::GetInstance();
    // The desktop that the product is built for stands between its name and its version.
    return QString("%1 for Linux %2(%3)")
        .arg(kProductName, info.GetVersionString(), QString::number(info.GetVersion()));
}

} // namespace

ZVAboutWindowController::ZVAboutWindowController()
{
    setObjectName("aboutWindow");
    setWindowTitle(QString("关于") + kProductName);

    auto* column = new QVBoxLayout(this);
    // The dialog keeps to the size its contents ask for, and the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(kMargin, kMargin, kMargin, theme::kPageMargin);
    column->setSpacing(kGap / 2);
    const auto addCentred = [column](const QString& name, QWidget* widget) {
        widget->setObjectName(name);
        column->addWidget(widget, 0, Qt::AlignHCenter);
    };

    auto* icon = new CoverImageView;
    icon->setImageName("AppIcon");
    icon->setFixedSize(kIconSide, kIconSide);
    addCentred("appIcon", icon);
    column->addSpacing(kGap);
    addCentred("txtName", new Label(kProductName, theme::kFontHeadline, theme::kTitle));
    addCentred("txtVersion", new Label(versionLine(), theme::kFontSmall, theme::kTextSecondary));

    column->addSpacing(3 * kGap);
    addCentred("txtClients", new Label("在其他设备上收听", theme::kFontSmall, theme::kTextMuted));
    column->addSpacing(kGap / 2);
    auto* row = new QHBoxLayout;
    row->setSpacing(kGap);
    for (int tag = 0; tag < std::ssize(kClients); ++tag) {
        auto* button = new ZVAboutButton(kClients[tag]);
        // The tag is captured by value, since the loop variable is gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this, [this, tag] { clickDownload(tag); });
        row->addWidget(button);
    }
    // The tiles were made without a parent; adding the row to the dialog's column makes the dialog
    // their parent, and so their owner.
    column->addLayout(row);

    column->addSpacing(2 * kGap);
    auto* agreement = new TextButton("用户协议");
    agreement->setTextColor(kLinkColour);
    connect(agreement, &QAbstractButton::clicked, this, AccountHooks::userRead);
    addCentred("btnText", agreement);
    addCentred("txtCopyright", new Label(kProductCopyright, theme::kFontTiny, theme::kTextMuted));
}

void ZVAboutWindowController::clickDownload(int tag)
{
    // The tiles send 0 to 3, but the method is public and other callers may pass any number.
    if (tag >= 0 && tag < std::ssize(kClients))
        zv::openWebPage(serviceAddress(kClients[tag].role) + kClients[tag].page, this);
}

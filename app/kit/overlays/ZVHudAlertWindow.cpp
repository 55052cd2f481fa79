/*
 * Builds and fades one message box, with a sign above wrapped text on a dark rounded ground. The
 * constructor measures the text and fixes the size of the box around it. Fading in and out drive
 * the same opacity value, whose callback passes it to the graphics effect and hides the window
 * when a fade-out has ended.
 */
#include "app/kit/overlays/ZVHudAlertWindow.h"

#include "app/kit/Theme.h"
#include "app/kit/images/CoverImageView.h"
#include "app/kit/overlays/Floating.h"
#include "app/kit/overlays/Spinner.h"
#include "app/kit/theme/Painting.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

using namespace zv;

namespace {

constexpr int kCornerRadius = 13;
constexpr int kPadding = 20;
constexpr int kIconSide = 36;
constexpr int kIconGap = 10;
constexpr int kNarrowestText = 96;
constexpr int kWidestText = 294; // 21 Chinese characters
constexpr QColor kBackground{0, 0, 0};
/// The message fades in to this, and its black with it.
constexpr qreal kShownOpacity = 0.86;
constexpr std::chrono::milliseconds kFadeTime{250};

QWidget* makeSign(const QString& imageName, QWidget* parent)
{
    if (imageName.isEmpty()) {
        auto* spinner = new Spinner(kIconSide, parent);
        spinner->setColor(theme::kOnDark);
        return spinner;
    }
    auto* icon = new CoverImageView(parent);
    icon->setImageName(imageName);
    return icon;
}

} // namespace

ZVHudAlertWindow::ZVHudAlertWindow(const QString& imageName, const QString& message, Qt::TextFormat format)
    : opacity_([this] { applyOpacity(); })
{
    setObjectName("hudAlert");
    setAccessibleName(message);
    // Fades the box and its children as one. The widget owns the effect, and `applyOpacity` casts
    // to this very type, so it must not be swapped for another kind.
    setGraphicsEffect(new QGraphicsOpacityEffect(this));

    auto* field = new QLabel(this);
    field->setObjectName("hudMessage");
    field->setFont(theme::font(theme::kFontLarge));
    theme::setTextColor(*field, theme::kOnDark);
    field->setTextFormat(format);
    field->setTextInteractionFlags(Qt::NoTextInteraction);
    field->setText(message);
    field->setAlignment(Qt::AlignHCenter);
    // Measured before wrapping is turned on, so the hint is that of the unwrapped text. A hint of
    // 40 gives 96, one of 150 gives 151, and one of 500 gives 294 and wraps.
    const int textWidth = std::clamp(field->sizeHint().width() + 1, kNarrowestText, kWidestText);
    field->setWordWrap(true);
    field->setGeometry(kPadding, kPadding + kIconSide + kIconGap, textWidth, field->heightForWidth(textWidth));

    resize(textWidth + 2 * kPadding, field->geometry().bottom() + kPadding);
    makeSign(imageName, this)->setGeometry((width() - kIconSide) / 2, kPadding, kIconSide, kIconSide);
}

void ZVHudAlertWindow::fadeInOver(QWidget* host)
{
    QRect frame = rect();
    frame.moveCenter((host ? rectOnScreen(*host) : screen()->availableGeometry()).center());
    QPainterPath outline;
    outline.addRoundedRect(rect(), kCornerRadius, kCornerRadius);
    opacity_.moveTo(kShownOpacity, kFadeTime);
    // Applied before the window appears, which might otherwise show first at the effect's default
    // opacity.
    applyOpacity();
    floatOver(*this, host, frame, outline);
}

void ZVHudAlertWindow::fadeOut()
{
    // Clicks pass through to what lies beneath while the message fades.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    opacity_.moveTo(0, kFadeTime);
}

void ZVHudAlertWindow::applyOpacity()
{
    static_cast<QGraphicsOpacityEffect*>(graphicsEffect())->setOpacity(opacity_.value());
    // A finished fade-in has stopped running too, so both tests are needed.
    if (isFadingOut() && !opacity_.isRunning())
        hide();
}

void ZVHudAlertWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRoundedBox(painter, rect(), kCornerRadius, kBackground);
}

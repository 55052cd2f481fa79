/*
 * Shows one picture chosen by state, in one of two modes: a name from which the rest, hover and
 * pressed pictures are derived, or fixed pictures with a drawn halo for hover. Enter, leave and
 * hide events keep the hover flag, and currentImageName() turns flag and mode into the picture to
 * paint.
 */
#include "app/kit/buttons/ZVButton.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QEvent>
#include <QPainter>

using namespace zv;

ZVButton::ZVButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ZVButton::ZVButton(const QString& imageName, const QString& objectName, const QString& label, QWidget* parent)
    : ZVButton(parent)
{
    setImageName(imageName);
    setObjectName(objectName);
    setToolTip(label);
}

void ZVButton::setImageName(const QString& name)
{
    nameImage_ = name;
    isHoverAction_ = true;
    image_ = name + "_up";
    alternateImage_ = name + "_down";
    updateGeometry();
    update();
}

void ZVButton::updateButtonImage(const QString& image, const QString& alternateImage)
{
    isHoverAction_ = false;
    image_ = image;
    // After setImageName("a"), a call with just "b" shows "b" at rest and still "a_down" while
    // pressed.
    if (!alternateImage.isEmpty())
        alternateImage_ = alternateImage;
    updateGeometry();
    update();
}

QString ZVButton::currentImageName() const
{
    // Pressed wins over hovered; without a pressed picture the choice falls through to the line
    // below.
    if (isDown() && !alternateImage_.isEmpty())
        return alternateImage_;
    return isHoverAction_ && isEntered_ && isEnabled() ? nameImage_ + "_hover" : image_;
}

void ZVButton::setPictureSize(QSize size)
{
    pictureSize_ = size;
    updateGeometry();
    update();
}

void ZVButton::setIsEntered(bool entered)
{
    isEntered_ = entered;
    update();
}

QSize ZVButton::sizeHint() const
{
    constexpr QMargins kClickMargin{4, 4, 4, 4};
    // Measured from the resting picture, so hover and press don't shift the layout. A picture of
    // 24 by 24 asks for 32 by 32.
    return (pictureSize_.isValid() ? pictureSize_ : imageSize(image_)).grownBy(kClickMargin);
}

bool ZVButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        setIsEntered(true);
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        setIsEntered(false);
        break;
    case QEvent::ToolTipChange:
        // The name follows the tool tip only while it is still the one set here last, or empty at
        // first. A name given by the caller differs and is kept.
        if (accessibleName() == automaticName_)
            setAccessibleName(automaticName_ = toolTip());
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

void ZVButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(theme::kDisabledOpacity);
    else if (isEntered_ && !isHoverAction_) // fixed pictures have no hover face of their own
        paintRoundedBox(painter, rect(), theme::kRadius, theme::kHalo);

    if (!pictureSize_.isValid())
        return paintImageCentred(painter, rect(), currentImageName());
    QRectF picture({}, pictureSize_);
    picture.moveCenter(QRectF(rect()).center());
    paintImage(painter, picture, currentImageName());
}

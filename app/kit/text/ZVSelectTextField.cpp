/*
 * Keeps one label of a group selected without the labels knowing each other. A click only posts
 * the title, and each label compares the announced title with its own, so labels with equal titles
 * are selected together.
 */
#include "app/kit/text/ZVSelectTextField.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"
#include "platform/Notifications.h"

#include <QPainter>

using namespace zv;

// Only the red channel decides whether the label takes clicks: black, at 0, does, and white, at 1,
// does not.
ZVSelectTextField::ZVSelectTextField(const QString& text, const QColor& normalTextColor, QWidget* parent)
    : PressControl(parent), canSelected_(normalTextColor.redF() < 0.5F), normalTextColor_(normalTextColor)
{
    setTitle(text);
    setObjectName("category:" + text);
    if (!canSelected_)
        unsetCursor();
    notifications::observe(ZVMusicListSelectChange, this,
                           [this](const Notification& change) { setSelected(change.object.toString() == title()); });
    connect(this, &QAbstractButton::clicked, this, [this] { notifications::post(ZVMusicListSelectChange, title()); });
}

void ZVSelectTextField::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

QColor ZVSelectTextField::textColor() const
{
    return selected_ || (canSelected_ && isHovered()) ? theme::kAccentText : normalTextColor_;
}

void ZVSelectTextField::setAlignment(Qt::Alignment alignment)
{
    // Vertical flags are dropped, as paintEvent() adds vertical centring itself.
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

QSize ZVSelectTextField::sizeHint() const
{
    return zv_sizeToFit(title(), font());
}

void ZVSelectTextField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintText(painter, rect(), title(), font(), textColor(), alignment_ | Qt::AlignVCenter);
}

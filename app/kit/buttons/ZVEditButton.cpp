/*
 * Paints a row whose face colour follows press and hover, with the picture at the left inset and
 * the title after it.
 */
#include "app/kit/buttons/ZVEditButton.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

using namespace zv;

namespace {

constexpr int kHeight = 40;
constexpr int kInset = 16;
constexpr int kImageRoom = 28;

} // namespace

void ZVEditButton::setImageName(const QString& name)
{
    imageName_ = name;
    update();
}

QSize ZVEditButton::sizeHint() const
{
    // Room for the picture is counted even when there is none, so setImageName needs no new
    // layout. A title 50 wide asks for 32 + 28 + 50 = 110.
    return {2 * kInset + kImageRoom + textWidth(title(), font()), kHeight};
}

void ZVEditButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = isDown() ? theme::kSelection : isHovered() ? theme::kPanel : theme::kPage;
    paintRoundedBox(painter, rect(), theme::kRadius, face);
    paintImageCentred(painter, QRect(kInset, 0, imageSize(imageName_).width(), height()), imageName_);
    const int textX = kInset + (imageName_.isEmpty() ? 0 : kImageRoom);
    paintText(painter, rect().adjusted(textX, 0, -kInset, 0), title(), font(), theme::kText);
}

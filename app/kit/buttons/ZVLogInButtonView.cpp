/*
 * Draws a sign-in button from colours the caller sets, deriving the hovered, pressed and disabled
 * looks while painting. The label text also selects the sign-in type. The picture sits at a fixed
 * offset, and label frame and size hint both follow from whether there is one.
 */
#include "app/kit/buttons/ZVLogInButtonView.h"

#include "app/kit/Icons.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

using namespace zv;

namespace {

using LogInType = ZVLogInButtonView::LogInType;

constexpr std::pair<QStringView, LogInType> kSignInLabels[] = {
    {u"QQ登录", LogInType::QQ},
    {u"微信登录", LogInType::WeChat},
    {u"新浪微博登录", LogInType::Weibo},
    {u"Zeva账号登录", LogInType::Account},
};

constexpr int kImageX = 73;
constexpr int kImageSide = 30;
constexpr int kImageGap = 8;
constexpr int kPadding = 20;
constexpr QColor kDisabledBackground{230, 230, 230};

} // namespace

ZVLogInButtonView::ZVLogInButtonView(QWidget* parent) : PressControl(parent)
{
    // Replaces the base's NoFocus: Tab reaches the button, while a click leaves the focus where it
    // is.
    setFocusPolicy(Qt::TabFocus);
}

void ZVLogInButtonView::setCellLabelText(const QString& text)
{
    setTitle(text);
    // The text must match a label exactly, as it was before cleaning; any other text leaves the
    // type as it was.
    for (const auto& [label, type] : kSignInLabels) {
        if (text == label)
            logInType_ = type;
    }
}

void ZVLogInButtonView::setViewBackgroundColor(const QColor& colour)
{
    viewBackgroundColor_ = colour;
    update();
}

void ZVLogInButtonView::setLabelColor(const QColor& colour)
{
    labelColor_ = colour;
    update();
}

void ZVLogInButtonView::setLayerBorderColor(const QColor& colour)
{
    borderColor_ = colour;
    update();
}

void ZVLogInButtonView::setLabelAlignment(Qt::Alignment alignment)
{
    // Only the horizontal part is kept, since painting adds vertical centring itself.
    labelAlignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void ZVLogInButtonView::setBtnImage(const QString& imageName)
{
    btnImage_ = imageName;
    updateGeometry();
    update();
}

QRect ZVLogInButtonView::imageFrame() const
{
    return btnImage_.isEmpty() ? QRect() : QRect(kImageX, (height() - kImageSide) / 2, kImageSide, kImageSide);
}

QRect ZVLogInButtonView::labelFrame() const
{
    return rect().adjusted(btnImage_.isEmpty() ? 0 : kImageX + kImageSide + kImageGap, 0, 0, 0);
}

QSize ZVLogInButtonView::sizeHint() const
{
    const int height = btnImage_.isEmpty() ? theme::kControlHeight : kImageSide + 2 * kImageGap;
    // With a picture the label starts at 73 + 30 + 8 = 111, so a title 60 wide asks for 111 + 60 +
    // 40 = 211 by 46; without one, for 100 wide.
    return {labelFrame().x() + textWidth(title(), font()) + 2 * kPadding, height};
}

QColor ZVLogInButtonView::shownBackground() const
{
    constexpr qreal kHoverShare = 0.04;
    constexpr qreal kPressShare = 0.12;
    if (!isEnabled())
        return kDisabledBackground;
    const qreal share = isDown() && acceptMouseDown_ ? kPressShare : isHovered() ? kHoverShare : 0;
    const bool isDark = qGray(viewBackgroundColor_.rgb()) < 128;
    // Light faces darken and dark ones lighten, by twice the share. Hovered, a white channel goes
    // from 255 to 245 and a black one from 0 to 20.
    return theme::mix(viewBackgroundColor_, isDark ? Qt::white : Qt::black, isDark ? 2 * share : share);
}

QColor ZVLogInButtonView::shownLabelColor() const
{
    if (!isEnabled())
        return theme::kTextMuted;
    return changeColor_ && isHovered() ? Qt::black : labelColor_;
}

void ZVLogInButtonView::paintEvent(QPaintEvent*)
{
    // The window has this attribute once the focus was moved by keys, so focus gained otherwise
    // draws no ring.
    const bool reachedByKeys = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    // The ring of the keys' focus must stand out from the face, which is as dark as the header on some buttons.
    const QColor ring = qGray(viewBackgroundColor_.rgb()) < 128 ? theme::kAccent : theme::kHeader;
    QPainter painter(this);
    paintRoundedBox(painter, rect(), theme::kRadius, shownBackground(), reachedByKeys ? ring : borderColor_);
    paintImage(painter, imageFrame(), btnImage_);
    paintText(painter, labelFrame(), title(), font(), shownLabelColor(), labelAlignment_ | Qt::AlignVCenter);
}

/*
 * Renders the glide between the clear and the blurred picture from five prepared steps. `effect_`
 * runs from 0, clear, to 1, blurred, and `composed` turns its value into a frame for
 * `backgroundLayer_`, which fades to a new picture but jumps during a glide.
 */
#include "app/shell/mini/ZVMiniImageView.h"

#include "app/kit/images/Blur.h"
#include "app/shell/mini/ContentView.h"

#include <QMouseEvent>
#include <QPainter>

#include <span>

namespace {

constexpr QColor kVeil{26, 26, 30};
constexpr qreal kVeilOpacity = 0.8;
constexpr qreal kVividSaturation = 2.5;
/// Blurring is done at a quarter of the size, where two passes of the widest disc match a Gaussian of 20 pixels.
constexpr int kReduction = 4;
constexpr std::array kDiscRadii{2, 4, 5, 7};

// Moves the channels away from the pixel's grey. At 2.5, (200, 100, 100) has grey 134: red becomes
// 299 and is cut to 255, green and blue become 49. Pure greys stay as they are.
QImage saturated(const QImage& picture, qreal factor)
{
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(result.bits()), result.sizeInBytes() / sizeof(QRgb))) {
        const auto spread = [factor, grey = qGray(pixel)](int channel) {
            return std::clamp(qRound(grey + (channel - grey) * factor), 0, 255);
        };
        pixel = qRgb(spread(qRed(pixel)), spread(qGreen(pixel)), spread(qBlue(pixel)));
    }
    return result;
}

} // namespace

ZVMiniImageView::ZVMiniImageView(QWidget* parent)
    : QWidget(parent), effect_([this] { effectChanged(); }, 1), backgroundLayer_(*this, ContentView::kBackground)
{
    setObjectName("songImageView");
    setAccessibleName("歌曲封面");
    setCursor(Qt::PointingHandCursor);
}

// The steps are cut to the widget's size, so it must have its final geometry before the first
// picture comes.
void ZVMiniImageView::setImage(const QImage& image)
{
    blurSteps_ = {zv::aspectFilled(image, zv::pixelSizeOf(*this))};
    const QImage reduced = zv::aspectFilled(image, size() / kReduction);
    for (const int radius : kDiscRadii)
        blurSteps_.push_back(zv::blurred(zv::blurred(reduced, radius), radius));
    backgroundLayer_.fadeTo(composed());
}

void ZVMiniImageView::setIsHasEffect(bool hasEffect)
{
    isHasEffect_ = hasEffect;
    isVivid_ = false;
    effect_.jumpTo(hasEffect ? 1 : 0);
    backgroundLayer_.jumpTo(composed());
}

// `isHasEffect_` still names the old look until the glide ends. The signal therefore goes out here
// when the picture starts to clear, and from `effectChanged` when it has become blurred, once per
// glide.
void ZVMiniImageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || effect_.isRunning())
        return;
    isVivid_ = false;
    effect_.moveTo(isHasEffect_ ? 0 : 1, kTransitionTime, QEasingCurve::InOutQuad);
    if (isHasEffect_)
        Q_EMIT updateContentUI();
}

void ZVMiniImageView::effectChanged()
{
    backgroundLayer_.jumpTo(composed());
    if (effect_.isRunning())
        return;
    isHasEffect_ = !isHasEffect_;
    if (isHasEffect_)
        Q_EMIT updateContentUI();
}

void ZVMiniImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    backgroundLayer_.paint(painter);
}

QImage ZVMiniImageView::composed() const
{
    if (blurSteps_.empty())
        return {};
    const auto step = [this](qreal index) {
        const QImage& picture = blurSteps_[static_cast<std::size_t>(index)];
        return isVivid_ ? saturated(picture, kVividSaturation) : picture;
    };
    // At an effect of 0.6 the position is 2.4: step 2 is drawn in full, step 3 over it at 0.4, and
    // the veil at 0.8 * 0.6 = 0.48. At 1 both indices are 4, the last step, so the effect must
    // stay within 0 and 1.
    const qreal position = effect_.value() * kDiscRadii.size();

    QImage frame(blurSteps_.front().size(), QImage::Format_RGB32);
    frame.fill(ContentView::kBackground);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(frame.rect(), step(std::floor(position)));
    painter.setOpacity(position - std::floor(position));
    painter.drawImage(frame.rect(), step(std::ceil(position)));
    painter.setOpacity(kVeilOpacity * effect_.value());
    painter.fillRect(frame.rect(), isVivid_ ? ContentView::kBackground : kVeil);
    return frame;
}

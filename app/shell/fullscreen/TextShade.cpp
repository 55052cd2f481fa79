#include "app/shell/fullscreen/TextShade.h"

#include "app/kit/theme/Painting.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

/// Over the brightest picture that the background shows (about 36 % white), this takes the grey of unsung lines past
/// 4.5:1.
constexpr qreal kDarkness = 0.55;

float smooth(float t)
{
    t = std::clamp(t, 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

/// A rounded plateau rather than a box: full inside, fading to nothing at the edge of a superellipse, so that the
/// shade reads as light falling off around the text and not as a panel laid over the picture.
QPixmap makeShade(QSize logical, qreal scale)
{
    const QSize pixels = (QSizeF(logical) * scale).toSize();
    const float halfWidth = static_cast<float>(pixels.width()) / 2;
    const float halfHeight = static_cast<float>(pixels.height()) / 2;
    const auto fourth = [](float t) { return t * t * t * t; };
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        const float down = fourth((static_cast<float>(y) + 0.5F - halfHeight) / halfHeight);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const float across = fourth((static_cast<float>(x) + 0.5F - halfWidth) / halfWidth);
            const float distance = std::sqrt(std::sqrt(across + down));
            const float alpha = kDarkness * smooth((1 - distance) / TextShade::kFade);
            line[x] = qRgba(0, 0, 0, static_cast<int>(std::lround(255 * alpha)));
        }
    }
    QPixmap shade = QPixmap::fromImage(image);
    shade.setDevicePixelRatio(scale);
    return shade;
}

} // namespace

TextShade::TextShade(QWidget* text, QWidget* parent) : QWidget(parent), text_(text)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    text->installEventFilter(this);
    watchHolder();
}

/// A text that is put in a layout before the layout has its widget gets its holder later.
void TextShade::watchHolder()
{
    if (QWidget* holder = text_->parentWidget(); holder && holder != parentWidget())
        holder->installEventFilter(this);
}

void TextShade::follow()
{
    const QRect text(text_->mapTo(parentWidget(), QPoint()), text_->size());
    setGeometry(text.adjusted(-kFeather, 0, kFeather, 0));
    setVisible(text_->isVisibleTo(parentWidget()));
    handOver();
}

void TextShade::setCarried(bool carried)
{
    if (carried == isCarried_)
        return;
    isCarried_ = carried;
    handOver();
    update();
}

void TextShade::handOver()
{
    if (!carry_)
        return;
    if (isCarried_ && isVisibleTo(parentWidget()) && !size().isEmpty())
        carry_(picture(), pos());
    else
        carry_({}, {});
}

const QPixmap& TextShade::picture()
{
    const qreal scale = devicePixelRatioF();
    if (shade_.deviceIndependentSize().toSize() != size() || shade_.devicePixelRatio() != scale)
        shade_ = makeShade(size(), scale);
    return shade_;
}

bool TextShade::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        if (watched == text_)
            watchHolder();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        follow();
        break;
    default:
        break;
    }
    return false;
}

void TextShade::paintEvent(QPaintEvent* event)
{
    if (isCarried_)
        return;
    // Repainted with every frame of a change of picture behind it.
    const QPixmap& shade = picture();
    QPainter painter(this);
    zv::paintInBands(painter, event->rect(), [&] { painter.drawPixmap(0, 0, shade); });
}

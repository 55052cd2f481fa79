#include "app/shell/fullscreen/TextShade.h"

#include <QEvent>
#include <QPainter>

#include <vector>

namespace {

/// Over the brightest picture that the background shows (about 36 % white), this takes the grey of unsung lines past
/// 4.5:1.
constexpr qreal kDarkness = 0.55;

float smooth(float t)
{
    t = std::clamp(t, 0.0F, 1.0F);
    return t * t * (3 - 2 * t);
}

/// From 0 at both ends to 1 over `rise` pixels.
std::vector<float> ramp(int length, float rise)
{
    std::vector<float> values(static_cast<std::size_t>(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        values[static_cast<std::size_t>(i)] = smooth(static_cast<float>(std::min(i, length - 1 - i)) / rise);
    return values;
}

QPixmap makeShade(QSize logical, qreal scale)
{
    const QSize pixels = (QSizeF(logical) * scale).toSize();
    const std::vector<float> across = ramp(pixels.width(), static_cast<float>(TextShade::kFeather * scale));
    const std::vector<float> down = ramp(pixels.height(), static_cast<float>(pixels.height() * TextShade::kFade));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const float alpha = kDarkness * across[std::size_t(x)] * down[std::size_t(y)];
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
    if (QWidget* holder = text->parentWidget(); holder && holder != parent)
        holder->installEventFilter(this);
}

void TextShade::follow()
{
    const QRect text(text_->mapTo(parentWidget(), QPoint()), text_->size());
    setGeometry(text.adjusted(-kFeather, 0, kFeather, 0));
    setVisible(text_->isVisibleTo(parentWidget()));
}

bool TextShade::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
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

void TextShade::paintEvent(QPaintEvent*)
{
    const qreal scale = devicePixelRatioF();
    if (shade_.deviceIndependentSize().toSize() != size() || shade_.devicePixelRatio() != scale)
        shade_ = makeShade(size(), scale);
    QPainter(this).drawPixmap(0, 0, shade_);
}

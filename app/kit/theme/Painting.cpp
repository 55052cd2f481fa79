#include "app/kit/theme/Painting.h"

#include "app/kit/Theme.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zv {
namespace {

/// How far a point lies outside a rounded box; negative inside.
qreal distanceOutside(QPointF point, const QRectF& box, qreal radius)
{
    const qreal dx = std::abs(point.x() - box.center().x()) - (box.width() / 2 - radius);
    const qreal dy = std::abs(point.y() - box.center().y()) - (box.height() / 2 - radius);
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - radius;
}

/// A ring of shade for each pixel of distance from the box, fading outwards. Rings, not a filled box: the panel covers
/// the middle. They start under it, so that a lowered shadow has no gap.
///
/// Computed pixel by pixel, since Qt would hand each ring's stroke to its fill threads, and on a busy computer the
/// main thread waited for them many times over.
QImage shadowImage(const QRectF& box, qreal radius, int spread, qreal scale)
{
    constexpr QColor kShade{20, 20, 40};
    constexpr qreal kDarkest = 0.13;
    const qreal corner = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
    const QSizeF area = box.size() + QSizeF(2 * spread, 2 * spread);
    QImage image((area * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    const int innermost = -spread / 2;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const qreal reach = distanceOutside(QPointF(x + 0.5, y + 0.5) / scale, box, corner);
            const qreal nearness = 1 - (reach + spread / 2.0) / (spread * 1.5);
            const qreal alpha = reach < innermost || reach >= spread ? 0 : 2 * kDarkest * std::pow(nearness, 3);
            line[x] = qPremultiply(qRgba(kShade.red(), kShade.green(), kShade.blue(), qRound(255 * alpha)));
        }
    }
    return image;
}

} // namespace

void paintRoundedBox(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill, const QColor& border)
{
    const qreal inset = border.isValid() ? 0.5 : 0;
    const qreal innerRadius = std::max(0.0, radius - inset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), innerRadius, innerRadius);
    painter.restore();
}

void paintPill(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& border)
{
    paintRoundedBox(painter, rect, std::min(rect.width(), rect.height()) / 2, fill, border);
}

void paintCover(QPainter& painter, const QRectF& rect, const QPixmap& picture, qreal radius)
{
    if (picture.isNull() || rect.isEmpty())
        return;
    // A textured brush gives smooth corners, which a clip path does not.
    const qreal scale = std::max(rect.width() / picture.width(), rect.height() / picture.height());
    const QPointF origin = rect.center() - QPointF(picture.width(), picture.height()) * scale / 2;
    const qreal brushScale = scale * picture.devicePixelRatio();
    QBrush brush(picture);
    brush.setTransform(QTransform(brushScale, 0, 0, brushScale, origin.x(), origin.y()));
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
    painter.restore();
}

void paintInBands(QPainter& painter, const QRect& area, const std::function<void()>& paint)
{
    constexpr int kBandRows = 40; // of device pixels; Qt keeps a fill of fewer than 96 rows on the painting thread
    const int bandHeight = std::max(1, qRound(kBandRows / painter.device()->devicePixelRatio()));
    for (int top = area.top(); top <= area.bottom(); top += bandHeight) {
        painter.save();
        painter.setClipRect(QRect(area.left(), top, area.width(), bandHeight), Qt::IntersectClip);
        paint();
        painter.restore();
    }
}

namespace {

/// Where each pixel is four bytes in which Qt mixes an opaque picture at an opacity channel by channel.
bool mixesByChannel(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

/// Each channel as Qt mixes a picture drawn at an opacity over another: `share` of 255 of `to`, rounded the same way,
/// so that a frame is the same to the last bit as one painted by Qt.
void mixLine(QRgb* out, const QRgb* from, const QRgb* to, int count, int share)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i toShare = _mm_set1_epi16(static_cast<short>(share));
    const __m128i fromShare = _mm_set1_epi16(static_cast<short>(255 - share));
    const __m128i half = _mm_set1_epi16(0x80);
    const auto mix = [&](__m128i a, __m128i b) {
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, fromShare), _mm_mullo_epi16(b, toShare));
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), half), 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        const __m128i low = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    const auto channels = [share](QRgb a, QRgb b) {
        QRgb sum = (a & 0xff00ff) * (255 - share) + (b & 0xff00ff) * share;
        return ((sum + ((sum >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    };
    for (; x < count; ++x)
        out[x] = channels(from[x], to[x]) | (channels(from[x] >> 8, to[x] >> 8) << 8);
}

} // namespace

bool paintMix(QPainter& painter, const QRect& target, const QImage& from, const QImage& to, qreal amount)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || !engine->paintDevice() || engine->paintDevice()->devType() != QInternal::Image)
        return false;
    auto& device = *static_cast<QImage*>(engine->paintDevice());
    const QTransform& place = painter.deviceTransform();
    const QRectF exact = place.mapRect(QRectF(target));
    const QRect pixels = exact.toRect();
    if (place.type() > QTransform::TxScale || exact != QRectF(pixels) || pixels.size() != from.size() ||
        from.size() != to.size() || from.format() != QImage::Format_RGB32 || to.format() != QImage::Format_RGB32 ||
        !mixesByChannel(device) || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || !device.isDetached())
        return false;

    QRegion area = QRegion(pixels) & device.rect();
    if (const QRegion allowed = engine->systemClip(); !allowed.isEmpty())
        area &= allowed;
    if (painter.hasClipping())
        area &= place.map(painter.clipRegion());
    // Qt cuts the opacity down to a share of 256, and that to one of 255.
    const int share = (static_cast<int>(std::clamp(amount, 0.0, 1.0) * 256) * 255) >> 8;
    uchar* const bits = device.bits();
    for (const QRect& part : area) {
        const QPoint inPicture = part.topLeft() - pixels.topLeft();
        for (int row = 0; row < part.height(); ++row) {
            const auto line = [&](const QImage& image) {
                return reinterpret_cast<const QRgb*>(image.constScanLine(inPicture.y() + row)) + inPicture.x();
            };
            auto* out = reinterpret_cast<QRgb*>(bits + (part.top() + row) * device.bytesPerLine()) + part.left();
            mixLine(out, line(from), line(to), part.width(), share);
        }
    }
    return true;
}

void paintShadow(QPainter& painter, const QRectF& box, qreal radius, int spread)
{
    const qreal scale = painter.device()->devicePixelRatio();
    const QRectF area = box.adjusted(-spread, -spread, spread, spread);
    const QString key = QStringLiteral("zv-shadow-%1x%2-%3-%4-%5")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(radius)
                            .arg(spread)
                            .arg(scale);
    QPixmap shadow;
    if (!QPixmapCache::find(key, &shadow)) {
        shadow = QPixmap::fromImage(shadowImage(box.translated(-area.topLeft()), radius, spread, scale));
        QPixmapCache::insert(key, shadow);
    }
    painter.drawPixmap(area.topLeft(), shadow);
}

void paintSpinner(QPainter& painter, const QRectF& rect, const QColor& colour, qreal phase)
{
    constexpr int kFullTurn = 360 * 16;
    constexpr qreal kTrackOpacity = 0.2;
    const qreal stroke = std::max(2.0, rect.width() / 11);
    const QRectF ring = rect.adjusted(stroke, stroke, -stroke, -stroke);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(theme::withAlpha(colour, kTrackOpacity), stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, qRound(-phase * kFullTurn), kFullTurn / 3);
    painter.restore();
}

void paintText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& colour,
               Qt::Alignment alignment)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, static_cast<int>(alignment) | Qt::TextSingleLine | Qt::TextDontClip,
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()));
    painter.restore();
}

} // namespace zv

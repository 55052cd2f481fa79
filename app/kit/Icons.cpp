/*
 * Turns picture names and drawing names into icons, painted pictures and images. A name is first
 * resolved to a face, which holds a drawing, a tint and a design size. Icons wrap the face in an
 * engine that renders on demand, and the painting functions go through paintIcon. Both get their
 * pixels from cachedPixmap, which renders the SVG only when the pixmap cache has no match;
 * renderImage skips that cache and renders on each call.
 */
#include "app/kit/Icons.h"

#include "app/kit/Theme.h"
#include "app/kit/theme/ImageTable.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace zv {
namespace {

// A bare drawing has no face in the image table, so this supplies the proportions that its icon
// keeps.
constexpr QSize kDrawingSize{24, 24};

std::optional<ImageFace> resolve(const QString& name)
{
    auto face = findImage(name);
    // An empty name counts as "no picture" and gives no warning.
    if (!face && !name.isEmpty())
        qWarning("No picture is named %s", qUtf8Printable(name));
    return face;
}

QImage render(const QString& drawing, const QColor& tint, QSize pixelSize)
{
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    // An empty size gives a null image, which cannot be painted on.
    if (image.isNull())
        return image;
    // A new image's pixels are uninitialized, and the drawing does not have to cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(":/icons/" + drawing + ".svg").render(&painter);
    if (tint.isValid()) {
        // Keeps the opacity of what was drawn and replaces its colour, so soft edges survive the
        // tinting. Without a valid tint the drawing keeps its own colours.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

QPixmap cachedPixmap(const QString& drawing, const QColor& tint, QSize pixelSize)
{
    // The key has to contain everything that changes the pixels. The tint is written with its
    // alpha, so that a dimmed icon does not share an entry with the normal one.
    const QString key = QStringLiteral("zv/%1/%2/%3x%4")
                            .arg(drawing, tint.isValid() ? tint.name(QColor::HexArgb) : QString(),
                                 QString::number(pixelSize.width()), QString::number(pixelSize.height()));
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(render(drawing, tint, pixelSize));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

class DrawingEngine : public QIconEngine {
public:
    explicit DrawingEngine(ImageFace face) : face_(std::move(face)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The picture keeps its proportions and sits in the middle, so a wide one leaves space
        // above and below.
        QRect target({}, actualSize(rect.size(), mode, state));
        target.moveCenter(rect.center());
        paintIcon(*painter, target, face_.drawing, tint(mode));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return cachedPixmap(face_.drawing, tint(mode), actualSize(size, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // A 48 by 24 face asked for at 32 by 32 gives 32 by 16.
        return face_.size.scaled(size, Qt::KeepAspectRatio);
    }

    /// Window managers and trays choose among these.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {22, 22}, {32, 32}, {64, 64}, {128, 128}};
    }

    [[nodiscard]] QIconEngine* clone() const override { return new DrawingEngine(face_); }

private:
    [[nodiscard]] QColor tint(QIcon::Mode mode) const
    {
        // Only tinted pictures are dimmed when disabled; one in its own colours looks the same in
        // every mode.
        const bool dimmed = mode == QIcon::Disabled && face_.tint.isValid();
        return dimmed ? theme::withAlpha(face_.tint, theme::kDisabledOpacity) : face_.tint;
    }

    ImageFace face_;
};

} // namespace

QIcon imageNamed(const QString& name)
{
    const auto face = resolve(name);
    return face ? QIcon(new DrawingEngine(*face)) : QIcon();
}

QSize imageSize(const QString& name)
{
    const auto face = resolve(name);
    return face ? face->size : QSize(0, 0);
}

QIcon icon(const QString& drawing, const QColor& colour)
{
    return QIcon(new DrawingEngine({drawing, colour, kDrawingSize}));
}

void paintImage(QPainter& painter, const QRectF& rect, const QString& name)
{
    if (const auto face = resolve(name))
        paintIcon(painter, rect, face->drawing, face->tint);
}

void paintImageCentred(QPainter& painter, const QRectF& rect, const QString& name)
{
    const auto face = resolve(name);
    if (!face)
        return;
    const QSizeF size = face->size;
    // The design size is the upper limit, so a picture is shrunk but not enlarged: 40 by 20 in a
    // 30 by 30 rectangle becomes 30 by 15.
    QRectF target({}, size.scaled(size.boundedTo(rect.size()), Qt::KeepAspectRatio));
    target.moveCenter(rect.center());
    paintIcon(painter, target, face->drawing, face->tint);
}

void paintIcon(QPainter& painter, const QRectF& rect, const QString& drawing, const QColor& colour)
{
    // Whole device pixels, in size and in place, keep the lines sharp at any scale.
    const qreal scale = painter.device()->devicePixelRatio();
    // The size in device pixels is part of the cache key, so each screen scale gets its own
    // rendering. At scale 1.5, a 24 by 24 rectangle needs 36 by 36 pixels, and a left edge at 10.3
    // moves to pixel 15, which is 10 in logical units.
    const QPixmap pixmap = cachedPixmap(drawing, colour, (rect.size() * scale).toSize());
    const QPointF origin = QPointF((rect.topLeft() * scale).toPoint()) / scale;
    painter.drawPixmap(QRectF(origin, QSizeF(pixmap.size()) / scale), pixmap, pixmap.rect());
}

QImage renderImage(const QString& name, QSize pixelSize)
{
    const auto face = resolve(name);
    return face ? render(face->drawing, face->tint, pixelSize) : QImage();
}

} // namespace zv

#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QStringList>

class QPainter;

/// Pictures are vector drawings in resources/icons, rendered on first use at the size and scale they are shown at.
namespace zv {

/// The picture that an image name stands for (theme/ImageTable.cpp). Every name also has the faces "_up", "_hover"
/// and "_down". An unknown name gives a null icon and a warning.
[[nodiscard]] QIcon imageNamed(const QString& name);

/// The size that the picture was designed for; empty for an unknown name.
[[nodiscard]] QSize imageSize(const QString& name);

/// A drawing ("heart" for resources/icons/heart.svg) in one colour, or in its own colours when none is given.
[[nodiscard]] QIcon icon(const QString& drawing, const QColor& colour = {});

/// Paints the named picture so that it fills the rectangle. Cheap enough for a delegate's paint.
void paintImage(QPainter& painter, const QRectF& rect, const QString& name);

/// Paints the named picture at its own size in the middle of the rectangle, shrunk if it would not fit.
void paintImageCentred(QPainter& painter, const QRectF& rect, const QString& name);

/// Paints a drawing in one colour so that it fills the rectangle.
void paintIcon(QPainter& painter, const QRectF& rect, const QString& drawing, const QColor& colour);

/// The named picture as pixels, for what needs them: a blur, a notification, a turning cover.
[[nodiscard]] QImage renderImage(const QString& name, QSize pixelSize);

} // namespace zv

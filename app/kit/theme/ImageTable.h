#pragma once

#include <QColor>
#include <QSize>
#include <QStringList>

#include <optional>

namespace zv {

/// What an image name stands for.
struct ImageFace {
    QString drawing;
    QColor tint; ///< invalid for a drawing that brings its own colours
    QSize size;
};

/// Resolves a name of the table, one of its "_up", "_hover" and "_down" faces, or a frame such as "radio_3".
[[nodiscard]] std::optional<ImageFace> findImage(const QString& name);

/// Every name of the table, without faces and frames.
[[nodiscard]] QStringList imageNames();

} // namespace zv

#pragma once

#include <QImage>
#include <QString>

namespace devservice {

/// What a picture shows. Its seed chooses the scene and the colours, so it looks alike in every size and shape.
struct Design {
    enum class Subject {
        Anything,
        Scenery,
        Classical, ///< Ink, blossoms or waves.
        Glow,      ///< Light and colour alone, to lie behind text.
        Chart,
        Woman,
        Man,
        Band,
    };

    Subject subject = Subject::Anything;
    qint64 seed = 0;
    QString title = {};   ///< Lettered onto the picture unless empty.
    QString caption = {}; ///< A smaller line that goes with the title.
    QString tag = {};     ///< A word or two above the title; makes the picture a banner.
};

/// Safe on any thread.
[[nodiscard]] QImage paint(const Design& design, QSize size);

} // namespace devservice

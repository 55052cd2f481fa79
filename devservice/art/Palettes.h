#pragma once

#include <QColor>

#include <span>

namespace devservice {

/// Five colours that go together. The names say what a landscape uses them for.
struct Palette {
    QRgb sky, horizon, light, land, shadow;
};

extern const std::span<const Palette> kDayPalettes;
extern const std::span<const Palette> kNightPalettes;
/// Flat printing colours: `light` is the paper and `shadow` the darkest ink.
extern const std::span<const Palette> kPosterPalettes;
/// Dark ink on tinted paper, with one red.
extern const std::span<const Palette> kInkPalettes;
/// Saturated enough for white lettering.
extern const std::span<const Palette> kVividPalettes;

[[nodiscard]] QColor mix(const QColor& from, const QColor& to, double share);
[[nodiscard]] QColor faded(QColor colour, double opacity);

} // namespace devservice

/*
 * Moves the red, green and blue of a pixel by one shared random step, so brightness wavers while
 * hue hardly does.
 */
#include "devservice/art/Grain.h"

#include "devservice/Dice.h"

#include <algorithm>
#include <span>

namespace devservice {

void addGrain(QImage& image)
{
    constexpr double kStrength = 4.5;
    Dice dice(0);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), size_t(image.sizeInBytes()) / sizeof(QRgb))) {
        // The cast cuts toward zero, leaving whole steps from -4 to 4.
        const int grain = int(dice.real(-kStrength, kStrength));
        const auto shifted = [grain](int channel) { return std::clamp(channel + grain, 0, 255); };
        pixel = qRgb(shifted(qRed(pixel)), shifted(qGreen(pixel)), shifted(qBlue(pixel)));
    }
}

} // namespace devservice

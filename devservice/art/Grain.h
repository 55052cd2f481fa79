#pragma once

#include <QImage>

namespace devservice {

/// Adds a film's fine grain to a 32-bit image, which also hides the bands in its gradients.
void addGrain(QImage& image);

} // namespace devservice

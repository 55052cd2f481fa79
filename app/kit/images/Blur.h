#pragma once

#include "platform/Callback.h"
#include "platform/Latest.h"

#include <QImage>

namespace zv {

inline constexpr int kBlurRadius = 7;

/// The image under a disc blur, at its own size. Slow enough to keep off the main thread.
[[nodiscard]] QImage blurred(const QImage& image, int radius = kBlurRadius);

/// Blurs in the background and answers on the main thread; a null image gives a null image.
void createBlurredCGImage(const QImage& image, Callback<QImage> done, int radius = kBlurRadius);

/// The blur of a picture that keeps changing. Blurs finish in any order, so only the last one asked for answers.
class LatestBlur {
public:
    void request(const QImage& image, Callback<QImage> done, int radius = kBlurRadius);
    /// No blur that is under way will answer.
    void cancel() { latest_.cancel(); }

private:
    Latest latest_;
};

} // namespace zv

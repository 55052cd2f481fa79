#include "app/kit/images/Blur.h"

#include <array>
#include <cmath>
#include <vector>

namespace zv {
namespace {

constexpr int kChannels = 4;
using Sums = std::array<quint32, kChannels>;

/// Running sums along one row whose end pixels are repeated `radius` times, so that any span of it is one subtraction
/// and the picture's edges do not darken.
std::vector<Sums> runningSums(const QImage& image, int y, int radius)
{
    const uchar* row = image.constScanLine(std::clamp(y, 0, image.height() - 1));
    std::vector<Sums> sums(image.width() + 2 * radius + 1);
    for (int i = 1; i < std::ssize(sums); ++i) {
        const uchar* pixel = row + kChannels * std::clamp(i - 1 - radius, 0, image.width() - 1);
        for (int channel = 0; channel < kChannels; ++channel)
            sums[i][channel] = sums[i - 1][channel] + pixel[channel];
    }
    return sums;
}

} // namespace

QImage blurred(const QImage& image, int radius)
{
    if (image.isNull() || radius <= 0)
        return image;
    const QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // The disc as one span for each of its rows, and the sums of the rows that it lies on.
    std::vector<int> halfWidths;
    std::vector<std::vector<Sums>> rows;
    quint32 area = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        halfWidths.push_back(static_cast<int>(std::sqrt(radius * radius - dy * dy)));
        area += 2 * halfWidths.back() + 1;
        rows.push_back(runningSums(source, dy, radius));
    }

    QImage result(source.size(), source.format());
    std::vector<Sums> totals(source.width());
    for (int y = 0; y < source.height(); ++y) {
        std::ranges::fill(totals, Sums{});
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const Sums* before = rows[row].data() + radius - halfWidths[row];
            const Sums* through = before + 2 * halfWidths[row] + 1;
            for (std::size_t x = 0; x < totals.size(); ++x) {
                for (int channel = 0; channel < kChannels; ++channel)
                    totals[x][channel] += through[x][channel] - before[x][channel];
            }
        }
        uchar* out = result.scanLine(y);
        for (const Sums& total : totals) {
            for (const quint32 sum : total)
                *out++ = static_cast<uchar>((sum + area / 2) / area);
        }
        rows.erase(rows.begin());
        rows.push_back(runningSums(source, y + radius + 1, radius));
    }
    return result;
}

void createBlurredCGImage(const QImage& image, Callback<QImage> done, int radius)
{
    runInBackground([=] { done(blurred(image, radius)); });
}

void LatestBlur::request(const QImage& image, Callback<QImage> done, int radius)
{
    createBlurredCGImage(image, {done.owner(), latest_.only([done](const QImage& result) { done.callNow(result); })},
                         radius);
}

} // namespace zv

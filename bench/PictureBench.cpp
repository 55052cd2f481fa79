#include "platform/image/WholePicture.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCoversOnAPage = 30;
constexpr int kServedSide = 480;
constexpr int kShownSide = 160;

/// A cover as the service sends one: soft light over shapes, with a photograph's grain, so that it compresses as a
/// real one does.
QImage cover(int seed)
{
    QRandomGenerator dice(quint32(seed) + 1);
    QImage image(kServedSide, kServedSide, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kServedSide);
    sky.setColorAt(0, QColor::fromHsv(dice.bounded(360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(dice.bounded(360), 200, 60));
    painter.fillRect(image.rect(), sky);
    for (int shape = 0; shape < 12; ++shape) {
        painter.setBrush(QColor::fromHsv(dice.bounded(360), dice.bounded(256), dice.bounded(256), 160));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(dice.bounded(kServedSide), dice.bounded(kServedSide)), dice.bounded(20, 140),
                            dice.bounded(20, 140));
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = dice.bounded(-6, 7);
            const QRgb pixel = row[x];
            row[x] = qRgb(std::clamp(qRed(pixel) + grain, 0, 255), std::clamp(qGreen(pixel) + grain, 0, 255),
                          std::clamp(qBlue(pixel) + grain, 0, 255));
        }
    }
    return image;
}

QByteArray encoded(const QImage& image, const char* format, bool progressive)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return buffer.data();
}

/// A page of covers, most of them JPEGs and some of those progressive, with a few PNGs, as a chart page has.
const QList<QByteArray>& page()
{
    static const QList<QByteArray> covers = [] {
        QList<QByteArray> files;
        for (int i = 0; i < kCoversOnAPage; ++i)
            files << (i % 5 == 4 ? encoded(cover(i), "png", false) : encoded(cover(i), "jpeg", i % 3 == 0));
        return files;
    }();
    return covers;
}

/// Every cover of the page at the size it is shown, at a scale of 1 or 2.
void decodeCoverPage(benchmark::State& state)
{
    const int side = kShownSide * int(state.range(0));
    const QList<QByteArray>& covers = page();
    for (auto _ : state) {
        for (const QByteArray& bytes : covers)
            benchmark::DoNotOptimize(zv::wholePicture(bytes, {side, side}));
    }
}
BENCHMARK(decodeCoverPage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

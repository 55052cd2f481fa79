#include "tests/support/Speakers.h"

#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test {
namespace {

constexpr int kRate = 44100;
constexpr size_t kStretch = kRate / 10;
constexpr double kFullScale = 32768;
constexpr int kNoise = 100;
constexpr double kPitchTolerance = 20;

Sound analyse(std::span<const qint16> samples)
{
    double energy = 0;
    int rises = 0;
    bool below = false;
    for (const qint16 sample : samples) {
        energy += std::pow(sample / kFullScale, 2);
        if (std::abs(sample) > kNoise && std::exchange(below, sample < 0) && sample > 0)
            ++rises;
    }
    const double count = std::max<double>(1, static_cast<double>(samples.size()));
    return {std::sqrt(2 * energy / count), rises * kRate / count};
}

} // namespace

Speakers::Speakers()
    : recorder_("parec", {"--device=speakers.monitor", "--format=s16le", "--channels=1",
                          "--rate=" + QString::number(kRate), "--latency-msec=10"})
{
    listen();
}

Sound Speakers::listen()
{
    recording_.clear();
    recorder_.readAllStandardOutput();
    EXPECT_TRUE(waitUntil([this] { return samples().size() >= kStretch; })) << "nothing could be recorded";
    const Sound sound = analyse(samples().first(std::min(kStretch, samples().size())));
    recording_.clear();
    return sound;
}

bool Speakers::hear(double pitch)
{
    return waitUntil([&] { return std::abs(listen().pitch - pitch) < kPitchTolerance; });
}

bool Speakers::hearAnything()
{
    return waitUntil([this] { return listen().isAudible(); });
}

bool Speakers::hearSilence()
{
    return waitUntil([this] { return !listen().isAudible(); });
}

Sound Speakers::firstSound()
{
    const auto fromFirstSound = [this] {
        const auto all = samples();
        return std::span(std::ranges::find_if(all, [](qint16 sample) { return std::abs(sample) > kNoise; }), all.end());
    };
    if (!waitUntil([&] { return fromFirstSound().size() >= kStretch; }))
        return {};
    return analyse(fromFirstSound().first(kStretch));
}

std::span<const qint16> Speakers::samples()
{
    recording_ += recorder_.readAllStandardOutput();
    return {reinterpret_cast<const qint16*>(recording_.constData()),
            static_cast<size_t>(recording_.size()) / sizeof(qint16)};
}

} // namespace test

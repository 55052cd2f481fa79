#include "tests/support/Speakers.h"

#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace test {
namespace {

constexpr int kRate = 44100;
constexpr size_t kStretch = kRate / 10;
constexpr double kFullScale = 32768;
constexpr int kNoise = 100;
constexpr double kPitchTolerance = 20;

} // namespace

Sound analyse(std::span<const qint16> samples)
{
    const auto levelOf = [](std::span<const qint16> stretch) {
        double energy = 0;
        for (const qint16 sample : stretch)
            energy += std::pow(sample / kFullScale, 2);
        return std::sqrt(2 * energy / std::max<double>(1, static_cast<double>(stretch.size())));
    };
    std::vector<size_t> rises;
    bool below = false;
    for (size_t i = 0; i < samples.size(); ++i) {
        const qint16 sample = samples[i];
        if (std::abs(sample) > kNoise && std::exchange(below, sample < 0) && sample > 0)
            rises.push_back(i);
    }
    if (rises.size() < 2)
        return {levelOf(samples), 0};

    // The periods of the tone, without the silences: on a busy machine the player can miss the sound server's turn for
    // a few milliseconds, which the server fills with silence, and the whole stretch would give a lower pitch and
    // level.
    std::vector<size_t> periods;
    for (size_t i = 1; i < rises.size(); ++i)
        periods.push_back(rises[i] - rises[i - 1]);
    std::vector<size_t> sorted = periods;
    const auto middle = sorted.begin() + std::ptrdiff_t(sorted.size() / 2);
    std::ranges::nth_element(sorted, middle);
    const size_t gap = 2 * *middle;
    std::vector<qint16> sounding;
    size_t kept = 0;
    for (size_t i = 0; i < periods.size(); ++i) {
        if (periods[i] < gap) {
            sounding.insert(sounding.end(), samples.begin() + std::ptrdiff_t(rises[i]),
                            samples.begin() + std::ptrdiff_t(rises[i + 1]));
            ++kept;
        }
    }
    return {levelOf(sounding), static_cast<double>(kept) * kRate / static_cast<double>(sounding.size())};
}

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

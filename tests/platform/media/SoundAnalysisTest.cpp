#include "tests/support/Speakers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Stretch {
    const char* name;
    double pitch;
    int silentFrom; ///< in samples, or -1
    int silentFor;
};

/// A tenth of a second of a pure tone at half of full scale, with a silence in it.
std::vector<qint16> played(const Stretch& stretch)
{
    std::vector<qint16> samples(kRate / 10);
    for (int i = 0; i < int(samples.size()); ++i) {
        const bool isSilent = i >= stretch.silentFrom && i < stretch.silentFrom + stretch.silentFor;
        samples[size_t(i)] =
            isSilent ? 0 : qint16(std::lround(16384 * std::sin(2 * std::numbers::pi * stretch.pitch * i / kRate)));
    }
    return samples;
}

TEST(SoundAnalysis, APureToneHasItsPitchAndLevelThoughTheSoundServerLeftASilenceInIt)
{
    // As recorded on a busy machine: the player missed its turn for a few milliseconds after it went on.
    for (const Stretch& stretch :
         {Stretch{"whole", 3200, -1, 0}, Stretch{"a gap after 16 ms", 3200, 700, 640},
          Stretch{"a gap at the end", 3200, 3970, 440}, Stretch{"a gap at the start", 1000, 0, 900}}) {
        SCOPED_TRACE(stretch.name);
        const test::Sound sound = test::analyse(played(stretch));
        EXPECT_NEAR(sound.pitch, stretch.pitch, 2);
        EXPECT_NEAR(sound.level, 0.5, 0.005);
    }
}

} // namespace

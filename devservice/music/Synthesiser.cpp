#include "devservice/music/Synthesiser.h"

#include "devservice/Dice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <thread>
#include <tuple>

namespace devservice {
namespace {

using Samples = std::vector<float>;
constexpr double kTurn = 2 * std::numbers::pi;

size_t samplesIn(double seconds)
{
    return size_t(seconds * kSampleRate);
}

/// A pitched instrument as a sum of harmonics that each die away at their own speed.
struct Timbre {
    std::array<double, 8> harmonics;
    double attack;  ///< Seconds.
    double release; ///< Seconds.
    double decay;   ///< Of the fundamental, per second.
    double damping; ///< Further decay for each harmonic above it.
    double detune;  ///< Of a second, quieter string, as a share of the frequency.
    double vibrato; ///< As a share of the frequency.
};

// In the order of Instrument.
// clang-format off
constexpr std::array<Timbre, size_t(Instrument::Kick)> kTimbres = {{
    {{1, .52, .26, .2,  .1,  .06, .03, .02}, .003, .28, 1.3, .85, .0009, 0},
    {{1, .3,  .08, .14, 0,   0,   .05, 0  }, .004, .2,  1.1, 1.5, .0025, 0},
    {{1, .7,  .5,  .2,  .2,  .14, .06, .07}, .002, .12, 2,   1.3, 0,     0},
    {{1, .6,  .55, .36, .3,  .16, .18, .1 }, .002, .6,  1.8, 1.1, 0,     .003},
    {{1, .1,  0,   .28, 0,   0,   .07, 0  }, .002, .7,  2.4, 2,   .0012, 0},
    {{.8, .22, .1, .03, .01, 0,   0,   0  }, .05,  .14, .25, 0,   0,     .005},
    {{.66, .3, .27, .13, .1, .04, .03, 0  }, .025, .12, .45, .2,  0,     .004},
    {{.8, .42, .3, .2,  .16, .12, .1,  .07}, .005, .14, 1,   1.4, .005,  0},
    {{1, .45, .24, .12, .06, 0,   0,   0  }, .35,  .6,  0,   0,   .004,  0},
    {{1, .5,  .2,  .08, .03, 0,   0,   0  }, .007, .06, .9,  1.2, 0,     0},
}};
// clang-format on

/// Adds one dying sine wave. It is a rotating phasor whose speed is only looked at once a block, for the vibrato.
void addPartial(Samples& out, double frequency, double level, double decay, double vibrato)
{
    constexpr size_t kBlock = 128;
    constexpr double kVibratoHertz = 5.2;
    constexpr double kInaudible = 1e-7;
    std::complex<double> phasor = level;
    for (size_t start = 0; start < out.size() && std::norm(phasor) > kInaudible; start += kBlock) {
        const double time = double(start) / kSampleRate;
        const double bend = 1 + vibrato * std::min(1.0, 2 * time) * std::sin(kTurn * kVibratoHertz * time);
        const auto step = std::polar(std::exp(-decay / kSampleRate), kTurn * frequency * bend / kSampleRate);
        for (size_t i = start; i < std::min(start + kBlock, out.size()); ++i) {
            out[i] += float(phasor.imag());
            phasor *= step;
        }
    }
}

Samples renderTone(const Timbre& timbre, int pitch, double length)
{
    Samples out(samplesIn(length + timbre.release));
    const double fundamental = 440 * std::exp2((pitch - 69) / 12.0);
    for (size_t i = 0; i < timbre.harmonics.size(); ++i) {
        const double frequency = fundamental * double(i + 1);
        const double decay = timbre.decay + timbre.damping * double(i);
        const double level = frequency < kSampleRate / 3.0 ? timbre.harmonics[i] : 0;
        addPartial(out, frequency, level * (timbre.detune > 0 ? 0.68 : 1), decay, timbre.vibrato);
        if (timbre.detune > 0)
            addPartial(out, frequency * (1 + timbre.detune), level * 0.32, decay, timbre.vibrato);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const double time = double(i) / kSampleRate;
        const double fading = std::min(1.0, (length + timbre.release - time) / timbre.release);
        out[i] *= float(std::min(1.0, time / timbre.attack) * fading * fading);
    }
    return out;
}

Samples renderDrum(Instrument drum)
{
    constexpr double kSeconds = 0.4;
    Samples out(samplesIn(kSeconds));
    Dice dice(0);
    double softNoise = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double time = double(i) / kSampleRate;
        const double noise = dice.real(-1, 1);
        softNoise += 0.45 * (noise - softNoise);
        if (drum == Instrument::Kick)
            out[i] = float(std::sin(kTurn * (48 * time + 2.4 * (1 - std::exp(-38 * time)))) * std::exp(-14 * time));
        else if (drum == Instrument::Snare)
            out[i] = float((1.5 * softNoise + 0.6 * std::sin(kTurn * 185 * time)) * std::exp(-24 * time));
        else
            out[i] = float(1.6 * (noise - softNoise) * std::exp(-60 * time));
    }
    return out;
}

/// Runs `work(part)` for each part from 0 to `parts` - 1, side by side, and returns when all are done.
template <typename Work>
void inParallel(size_t parts, const Work& work)
{
    std::vector<std::jthread> helpers;
    for (size_t part = 1; part < parts; ++part)
        helpers.emplace_back([&work, part] { work(part); });
    work(0);
}

size_t threadsToUse()
{
    // The first request for a song waits for all of this, so it may take the machine for a moment.
    constexpr unsigned kMostThreads = 8;
    return std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
}

/// Schroeder's reverberator: four damped echoes side by side, smeared by two all-pass filters. All six delay lines go
/// round together, in stretches that none of them wraps within, so that the loop has no branch; the sums are in the
/// same order as ever, and the tune stays the same to the bit.
void addHall(Samples& channel, size_t spread)
{
    constexpr float kFeedback = 0.83F;
    constexpr float kBrightness = 0.55F;
    constexpr float kWet = 0.055F;
    constexpr float kHush = 1e-18F; // Keeps the tails out of the slow subnormal range.
    constexpr std::array<size_t, 4> kEchoes = {1687, 1801, 2053, 2251};
    constexpr std::array<size_t, 2> kSmears = {557, 227};
    constexpr size_t kLines = kEchoes.size() + kSmears.size();
    std::array<Samples, kLines> lines;
    for (size_t k = 0; k < kLines; ++k)
        lines[k].resize((k < kEchoes.size() ? kEchoes[k] : kSmears[k - kEchoes.size()]) + spread);
    std::array<size_t, kLines> at{};
    std::array<float, kEchoes.size()> damped{};

    for (size_t i = 0; i < channel.size();) {
        size_t stretch = channel.size() - i;
        std::array<float*, kLines> line{};
        for (size_t k = 0; k < kLines; ++k) {
            stretch = std::min(stretch, lines[k].size() - at[k]);
            line[k] = lines[k].data() + at[k];
        }
        float* const out = channel.data() + i;
        for (size_t n = 0; n < stretch; ++n) {
            const float dry = out[n];
            float wet = 0;
#pragma GCC unroll 4
            for (size_t k = 0; k < kEchoes.size(); ++k) {
                float& echo = line[k][n];
                wet += echo;
                damped[k] += kBrightness * (echo - damped[k]);
                echo = dry + kFeedback * damped[k] + kHush;
            }
#pragma GCC unroll 2
            for (size_t k = kEchoes.size(); k < kLines; ++k) {
                const float echo = line[k][n];
                line[k][n] = wet + 0.6F * echo;
                wet = echo - 0.6F * line[k][n];
            }
            out[n] = dry + kWet * wet;
        }
        i += stretch;
        for (size_t k = 0; k < kLines; ++k)
            at[k] = at[k] + stretch == lines[k].size() ? 0 : at[k] + stretch;
    }
}

/// Brings the peak to just under full scale and fades the last second out.
QByteArray master(const Samples& left, const Samples& right, size_t threads)
{
    constexpr float kPeak = 29'000;
    std::vector<float> loudest(threads, 1e-6F);
    const auto stretch = [&](size_t part) {
        return std::pair(left.size() * part / threads, left.size() * (part + 1) / threads);
    };
    inParallel(threads, [&](size_t part) {
        const auto [from, to] = stretch(part);
        for (size_t i = from; i < to; ++i)
            loudest[part] = std::max({loudest[part], std::abs(left[i]), std::abs(right[i])});
    });
    const float peak = *std::ranges::max_element(loudest);

    QByteArray out(qsizetype(2 * left.size() * sizeof(qint16)), Qt::Uninitialized);
    auto* frames = reinterpret_cast<qint16*>(out.data());
    inParallel(threads, [&](size_t part) {
        const auto [from, to] = stretch(part);
        for (size_t i = from; i < to; ++i) {
            const float gain = kPeak / peak * std::min(1.0F, float(left.size() - i) / kSampleRate);
            frames[2 * i] = qint16(left[i] * gain);
            frames[2 * i + 1] = qint16(right[i] * gain);
        }
    });
    return out;
}

} // namespace

QByteArray synthesise(const Score& score)
{
    // A tune has thousands of notes, but only a hundred or so different ones.
    using Sound = std::tuple<Instrument, int, double>;
    std::map<Sound, Samples> sounds;
    for (const Note& note : score.notes)
        sounds[{note.instrument, note.pitch, note.length}];
    std::vector<std::pair<const Sound, Samples>*> toRender;
    for (auto& sound : sounds)
        toRender.push_back(&sound);
    const size_t threads = threadsToUse();
    inParallel(threads, [&](size_t part) {
        for (size_t i = part; i < toRender.size(); i += threads) {
            const auto& [instrument, pitch, length] = toRender[i]->first;
            toRender[i]->second = instrument >= Instrument::Kick
                                      ? renderDrum(instrument)
                                      : renderTone(kTimbres[size_t(instrument)], pitch, length);
        }
    });

    // Each thread mixes one stretch of time, from every note in the score's order.
    Samples left(samplesIn(score.seconds));
    Samples right(left.size());
    inParallel(threads, [&](size_t part) {
        const size_t from = left.size() * part / threads;
        const size_t to = left.size() * (part + 1) / threads;
        for (const Note& note : score.notes) {
            const Samples& sound = sounds.at({note.instrument, note.pitch, note.length});
            const size_t start = std::min(samplesIn(note.start), left.size());
            const size_t first = std::max(start, from);
            const size_t end = std::min(start + sound.size(), to);
            const auto leftGain = float(note.gain * std::sqrt(1 - note.pan));
            const auto rightGain = float(note.gain * std::sqrt(1 + note.pan));
            for (size_t i = first; i < end; ++i) {
                left[i] += leftGain * sound[i - start];
                right[i] += rightGain * sound[i - start];
            }
        }
    });
    // The rendered notes are a third of what a song takes to make, and nothing reads them once they are mixed.
    sounds.clear();
    constexpr size_t kStereoSpread = 37;
    inParallel(2, [&](size_t channel) { addHall(channel == 0 ? left : right, channel == 0 ? 0 : kStereoSpread); });
    return master(left, right, threads);
}

} // namespace devservice

#include "devservice/music/Synthesiser.h"

#include "devservice/Dice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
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

/// Schroeder's reverberator: four damped echoes side by side, smeared by two all-pass filters.
void addHall(Samples& channel, size_t spread)
{
    constexpr float kFeedback = 0.83F;
    constexpr float kBrightness = 0.55F;
    constexpr float kWet = 0.055F;
    constexpr float kHush = 1e-18F; // Keeps the tails out of the slow subnormal range.
    Samples wet(channel.size());
    for (const size_t delay : {1687U, 1801U, 2053U, 2251U}) {
        Samples line(delay + spread);
        float damped = 0;
        for (size_t i = 0, at = 0; i < channel.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at];
            damped += kBrightness * (line[at] - damped);
            line[at] = channel[i] + kFeedback * damped + kHush;
        }
    }
    for (const size_t delay : {557U, 227U}) {
        Samples line(delay + spread);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            const float echo = line[at];
            line[at] = wet[i] + 0.6F * echo;
            wet[i] = echo - 0.6F * line[at];
        }
    }
    for (size_t i = 0; i < channel.size(); ++i)
        channel[i] += kWet * wet[i];
}

/// Brings the peak to just under full scale and fades the last second out.
QByteArray master(const Samples& left, const Samples& right)
{
    constexpr float kPeak = 29'000;
    float loudest = 1e-6F;
    for (size_t i = 0; i < left.size(); ++i)
        loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});

    std::vector<qint16> frames(2 * left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        const float gain = kPeak / loudest * std::min(1.0F, float(left.size() - i) / kSampleRate);
        frames[2 * i] = qint16(left[i] * gain);
        frames[2 * i + 1] = qint16(right[i] * gain);
    }
    return {reinterpret_cast<const char*>(frames.data()), qsizetype(frames.size() * sizeof(qint16))};
}

} // namespace

QByteArray synthesise(const Score& score)
{
    Samples left(samplesIn(score.seconds));
    Samples right(left.size());
    // A tune has thousands of notes, but only a hundred or so different ones.
    std::map<std::tuple<Instrument, int, double>, Samples> sounds;
    for (const Note& note : score.notes) {
        Samples& sound = sounds[{note.instrument, note.pitch, note.length}];
        if (sound.empty()) {
            sound = note.instrument >= Instrument::Kick
                        ? renderDrum(note.instrument)
                        : renderTone(kTimbres[size_t(note.instrument)], note.pitch, note.length);
        }
        const auto leftGain = float(note.gain * std::sqrt(1 - note.pan));
        const auto rightGain = float(note.gain * std::sqrt(1 + note.pan));
        const size_t start = std::min(samplesIn(note.start), left.size());
        for (size_t i = 0; i < std::min(sound.size(), left.size() - start); ++i) {
            left[start + i] += leftGain * sound[i];
            right[start + i] += rightGain * sound[i];
        }
    }
    constexpr size_t kStereoSpread = 37;
    addHall(left, 0);
    addHall(right, kStereoSpread);
    return master(left, right);
}

} // namespace devservice

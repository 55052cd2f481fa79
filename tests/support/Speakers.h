#pragma once

#include "tests/support/Process.h"

#include <span>

namespace test {

/// A short stretch of what was played.
struct Sound {
    double level = 0; ///< The amplitude of a sine wave of the same power, from 0 to 1.
    double pitch = 0; ///< In Hz; meaningful for a pure tone.

    [[nodiscard]] bool isAudible() const { return level > 0.005; }
};

/// The level and the pitch of a stretch of mono samples at 44.1 kHz, both over the parts that sound.
[[nodiscard]] Sound analyse(std::span<const qint16> samples);

/// Records what is played on the sound server of a `Desktop`. The event loop turns while it listens.
class Speakers {
public:
    Speakers();

    /// The next tenth of a second.
    Sound listen();
    /// Listens until a tone of this pitch sounds; false when it never does.
    [[nodiscard]] bool hear(double pitch);
    [[nodiscard]] bool hearAnything();
    [[nodiscard]] bool hearSilence();
    /// The very beginning of the first sound since the last listening.
    Sound firstSound();

private:
    [[nodiscard]] std::span<const qint16> samples();

    Process recorder_;
    QByteArray recording_;
};

} // namespace test

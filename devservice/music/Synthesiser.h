#pragma once

#include "devservice/music/Score.h"

#include <QByteArray>

namespace devservice {

constexpr int kSampleRate = 44'100;

/// Plays a score in a small hall: signed 16-bit stereo samples, interleaved, in the machine's byte order.
[[nodiscard]] QByteArray synthesise(const Score& score);

} // namespace devservice

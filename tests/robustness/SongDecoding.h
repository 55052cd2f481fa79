#pragma once

#include <QByteArray>

#include <optional>

namespace test {

/// Decodes a whole song held in memory as the player decodes a stream of it, seeking into its middle once: true when
/// sound came of it, nothing when it was still being read after `steps` decodes and feeds.
[[nodiscard]] std::optional<bool> decodesAsMp3(const QByteArray& song, int steps = 1'000'000);
/// The same for FLAC, read from memory as from any source.
[[nodiscard]] bool decodesAsFlac(const QByteArray& song);

} // namespace test

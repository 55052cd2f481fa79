#pragma once

// Combines bytes with a repeating key. The protocol uses this to veil a few queries; it is no encryption.

#include <QByteArray>

[[nodiscard]] QByteArray XorScramble(QByteArrayView bytes, QByteArrayView key);
[[nodiscard]] QByteArray XorUnscramble(QByteArrayView bytes, QByteArrayView key);

[[nodiscard]] QByteArray XorEncodeToBase64(QByteArrayView text, QByteArrayView key);
/// Empty when the text is not Base64.
[[nodiscard]] QByteArray XorDecodeFromBase64(QByteArrayView text, QByteArrayView key);

/// The same under the service key "scrambler".
[[nodiscard]] QByteArray XorEncodeToBase64Default(QByteArrayView text);
[[nodiscard]] QByteArray XorDecodeFromBase64Default(QByteArrayView text);

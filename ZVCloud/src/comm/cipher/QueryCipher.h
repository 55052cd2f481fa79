#pragma once

#include <QByteArray>

#include <optional>

// The cipher of queries and replies. It holds no state and needs nothing but Qt Core, so any thread may call it and
// the development service can share it.

inline constexpr qsizetype kCipherKeyLength = 8;

/// The text, padded with one to eight zero bytes, enciphered block by block and written in Base64.
/// Nothing when the key is not 8 bytes long.
[[nodiscard]] std::optional<QByteArray> DesEncryptToBase64(const QByteArray& key, const QByteArray& text);

/// The deciphered text up to its first zero byte; empty when `base64` is not valid Base64 or holds no whole block.
/// Nothing when the key is not 8 bytes long.
[[nodiscard]] std::optional<QByteArray> DesDecryptFromBase64(const QByteArray& key, const QByteArray& base64);

/// DesDecryptFromBase64 over the first `length` characters.
[[nodiscard]] std::optional<QByteArray> DesDecryptFromBase64Len(const QByteArray& key, const QByteArray& base64,
                                                                qsizetype length);

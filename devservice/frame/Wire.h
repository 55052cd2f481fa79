#pragma once

#include <QByteArray>

/// The service's end of the wire formats: keys, cipher, compression and reply framings.
namespace devservice::wire {

[[nodiscard]] QByteArray catalogueKey();
/// The key of the account requests.
[[nodiscard]] QByteArray callKey();
/// The key that scrambles the query of "regsvr.auth".
[[nodiscard]] QByteArray registrationKey();
/// The key that scrambles word-timed lyrics.
[[nodiscard]] QByteArray lyricKey();

/// Base64 cipher text; empty when the key is not 8 bytes long.
[[nodiscard]] QByteArray encipher(const QByteArray& plain, const QByteArray& key);
/// Empty when the text or the key is malformed.
[[nodiscard]] QByteArray decipher(const QByteArray& base64, const QByteArray& key);

/// A zlib stream (RFC 1950).
[[nodiscard]] QByteArray compressed(const QByteArray& data);
/// The compressed and the plain length, each 32 bits little-endian, then the zlib stream.
[[nodiscard]] QByteArray packed(const QByteArray& data);
/// A "sig=" line and the packed data: the frame of most catalogue replies.
[[nodiscard]] QByteArray signedFrame(const QByteArray& data);

/// The whole reply to a catalogue or lyric request for something that does not exist.
constexpr char kNoContent[] = "TP=none";

} // namespace devservice::wire

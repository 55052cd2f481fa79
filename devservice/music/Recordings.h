#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace devservice {

/// One of the forms in which the service offers a song.
struct Encoding {
    const char* level; ///< Its name in quality texts.
    const char* format;
    int kilobits;
    const char* mediaCode; ///< Its name in radio lists.
    const char* contentType;
    const char* ffmpegOptions;
};

/// From worst to best. AAC goes into an MP4 file because a bare stream does not say how long it is.
inline constexpr std::array<Encoding, 4> kEncodings = {{
    {"s", "aac", 48, "AAC48", "audio/mp4", "-c:a aac -aac_coder fast -b:a 48k -ar 32000 -movflags +faststart -f mp4"},
    {"h", "mp3", 128, "MP3128", "audio/mpeg", "-c:a libmp3lame -compression_level 9 -b:a 128k -f mp3"},
    {"p", "mp3", 320, "MP3H", "audio/mpeg", "-c:a libmp3lame -compression_level 9 -b:a 320k -f mp3"},
    {"ff", "flac", 1000, "ALFLAC", "audio/flac", "-c:a flac -compression_level 2 -f flac"},
}};

/// The audio file of a tune. On first use it is synthesised and encoded by the ffmpeg program, and from then on read
/// from the cache folder, which any number of threads and services may share. Throws std::runtime_error on failure.
[[nodiscard]] QByteArray recording(int tune, const Encoding& encoding, const QString& cacheFolder);

} // namespace devservice

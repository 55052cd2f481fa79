#pragma once

#include "devservice/frame/Stream.h"

#include <QString>

#include <array>

namespace devservice {

/// How the service makes a recording, which decides how soon its first bytes can be sent.
enum class Making {
    /// By the encoder, all of it before any is sent: its size is not known before.
    Whole,
    /// By the encoder at a constant bit rate, sent as it comes: its size follows from the tune's length.
    AsItComes,
    /// By the service itself, in the time of a copy.
    Plainly,
};

/// One of the forms in which the service offers a song.
struct Encoding {
    const char* level; ///< Its name in quality texts.
    const char* format;
    int kilobits;
    const char* mediaCode; ///< Its name in radio lists.
    const char* contentType;
    Making making;
    const char* ffmpegOptions; ///< For the encoder, which reads samples and writes the file to its output.
};

/// From worst to best. AAC goes into an MP4 file because a bare stream does not say how long it is. The MP3 files have
/// no summary frame, which the encoder could only write at the end, and an empty tag at the end in place of its tags.
inline constexpr std::array<Encoding, 4> kEncodings = {{
    {"s", "aac", 48, "AAC48", "audio/mp4", Making::Whole,
     "-c:a aac -aac_coder fast -b:a 48k -ar 32000 -movflags +faststart -f mp4"},
    {"h", "mp3", 128, "MP3128", "audio/mpeg", Making::AsItComes,
     "-c:a libmp3lame -compression_level 9 -b:a 128k -write_xing 0 -id3v2_version 0 -flush_packets 1 -f mp3"},
    {"p", "mp3", 320, "MP3H", "audio/mpeg", Making::AsItComes,
     "-c:a libmp3lame -compression_level 9 -b:a 320k -write_xing 0 -id3v2_version 0 -flush_packets 1 -f mp3"},
    {"ff", "flac", 1000, "ALFLAC", "audio/flac", Making::Plainly, ""},
}};

/// The audio file of a tune. The first request makes it, and keeps it in the cache folder, which any number of threads
/// and services may share. Until it is kept, requests from this service share the one being made, and those from
/// others wait for it. Only whole files are ever named there, and one that is kept is read from there as it is sent,
/// a piece at a time: a request for a few of its bytes reads no more than those. Throws std::runtime_error when it
/// cannot start.
[[nodiscard]] std::shared_ptr<const Stream> recording(int tune, const Encoding& encoding, const QString& cacheFolder);

/// Starts making the file, as recording() would, for a request that is about to come.
void prepareRecording(int tune, const Encoding& encoding, const QString& cacheFolder);

/// Removes what an earlier edition of the service, or one killed while writing, left in the cache folder.
void clearStaleRecordings(const QString& cacheFolder);

} // namespace devservice

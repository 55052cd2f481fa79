#pragma once

#include <QString>

#include <optional>

/// An audio quality level. Each is one bit, so that a set of levels fits a number; a higher value is a better level.
enum class AudioQuality { None = 0, Smooth = 1, High = 2, Super = 4, Lossless = 8 };

/// A music-video quality level, one bit each like `AudioQuality`.
enum class VideoQuality { None = 0, Mp4L = 1, Mp4 = 2, Mp4HV = 4, Mp4UL = 8, Mp4BD = 16 };

/// The format of an audio file, numbered as the databases store it.
enum class AudioFormat { None = 0, Mp3 = 1, Aac = 2, Ape = 4, Flac = 5 };

/// What the file of a quality level holds.
struct AudioEncoding {
    int bitrate = 0; ///< kbit/s
    AudioFormat format = AudioFormat::None;

    bool operator==(const AudioEncoding&) const = default;
};

/// The encoding in which the service offers a level; nothing for a value that is not exactly one level.
[[nodiscard]] std::optional<AudioEncoding> bitrateAndFormatForQuality(AudioQuality quality);

/// The level that a file of this bit rate (kbit/s) and format has.
[[nodiscard]] AudioQuality qualityForFormatAndBitrate(int bitrate, AudioFormat format);

/// The format of a name such as "flac", in any case. An unknown name counts as MP3, an empty one as none.
[[nodiscard]] AudioFormat formatCodeForName(const QString& name);

/// The upper-case name of a format; "MP3" for a code without a name of its own.
[[nodiscard]] QString formatNameForCode(AudioFormat format);

#include "catalogue/song/MediaQuality.h"

#include <utility>

namespace {

constexpr int kHighestOrdinaryMp3Bitrate = 200;

constexpr std::pair<AudioQuality, AudioEncoding> kEncodings[] = {
    {AudioQuality::Smooth, {48, AudioFormat::Aac}},
    {AudioQuality::High, {128, AudioFormat::Mp3}},
    {AudioQuality::Super, {320, AudioFormat::Mp3}},
    {AudioQuality::Lossless, {1000, AudioFormat::Ape}},
};

constexpr std::pair<AudioFormat, QStringView> kFormatNames[] = {
    {AudioFormat::Mp3, u"MP3"},
    {AudioFormat::Aac, u"AAC"},
    {AudioFormat::Ape, u"APE"},
    {AudioFormat::Flac, u"FLAC"},
};

} // namespace

std::optional<AudioEncoding> bitrateAndFormatForQuality(AudioQuality quality)
{
    for (const auto& [level, encoding] : kEncodings) {
        if (level == quality)
            return encoding;
    }
    return std::nullopt;
}

AudioQuality qualityForFormatAndBitrate(int bitrate, AudioFormat format)
{
    switch (format) {
    case AudioFormat::Ape:
    case AudioFormat::Flac:
        return AudioQuality::Lossless;
    case AudioFormat::Aac:
        return AudioQuality::Smooth;
    case AudioFormat::Mp3:
        return bitrate > kHighestOrdinaryMp3Bitrate ? AudioQuality::Super : AudioQuality::High;
    case AudioFormat::None:
        break;
    }
    return AudioQuality::None;
}

AudioFormat formatCodeForName(const QString& name)
{
    for (const auto& [format, formatName] : kFormatNames) {
        if (name.compare(formatName, Qt::CaseInsensitive) == 0)
            return format;
    }
    return name.isEmpty() ? AudioFormat::None : AudioFormat::Mp3;
}

QString formatNameForCode(AudioFormat format)
{
    for (const auto& [code, name] : kFormatNames) {
        if (code == format)
            return name.toString();
    }
    return formatNameForCode(AudioFormat::Mp3);
}

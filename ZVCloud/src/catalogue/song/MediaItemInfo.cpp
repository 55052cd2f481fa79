#include "catalogue/song/MediaItemInfo.h"

#include "comm/coding/Digest.h"
#include "comm/config/CServerConfig.h"

namespace {

constexpr qint64 kMusicPackageBit = 1 << 19;

/// Stored ids were made with this word for a text that was never set.
QString textOrNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("(null)") : text;
}

QString deriveUniqueId(const MediaItemInfo& song)
{
    if (song.isIPodMediaItem()) {
        return digest_Md5_Str(QStringLiteral("%1-%2-%3-%4")
                                  .arg(textOrNull(song.title), textOrNull(song.artist), textOrNull(song.album),
                                       QString::number(song.duration)));
    }
    return song.isWifiLocalMediaItem() ? song.source : QString::number(static_cast<quint64>(song.persistentId));
}

} // namespace

MediaItemPtr MediaItemInfo::mediaItemInfoWithType(MediaType type)
{
    auto song = std::make_shared<MediaItemInfo>();
    song->type = type;
    return song;
}

void MediaItemInfo::setKmark(qint64 kmark)
{
    kmark_ = kmark != 0 && CServerConfig::GetBool(QStringLiteral("EnableKMark"), false) ? kmark : 0;
}

QString MediaItemInfo::uniqueId() const
{
    if (uniqueId_.isEmpty())
        uniqueId_ = deriveUniqueId(*this);
    return uniqueId_;
}

bool MediaItemInfo::isInMusicPackage() const
{
    return (chargeStatus & kMusicPackageBit) != 0;
}

QString MediaItemInfo::downloadFormat() const
{
    const QString name = formatNameForCode(reqFormat);
    return formatCodeForName(name) == reqFormat ? name : QString();
}

AudioFormat MediaItemInfo::musicFileFormat() const
{
    return format.isEmpty() ? AudioFormat::Mp3 : formatCodeForName(format);
}

AudioQuality MediaItemInfo::musicFileQuality() const
{
    return qualityForFormatAndBitrate(bitRate, musicFileFormat());
}

QString MediaItemInfo::sourceUrlOfMp3() const
{
    if (isIPodMediaItem())
        return QStringLiteral("iPod");
    if (isWifiLocalMediaItem())
        return QStringLiteral("来自电脑传歌");

    const qsizetype start = source.indexOf(u"http://");
    if (start < 0)
        return {};
    QString address = source.mid(start).section(u' ', 0, 0);
    constexpr QStringView kOldExtension = u".wma";
    if (const qsizetype at = address.lastIndexOf(kOldExtension); at >= 0)
        address.replace(at, kOldExtension.size(), QStringLiteral(".mp3"));
    return address;
}

MediaItemPtr MediaItemInfo::copy() const
{
    auto song = std::make_shared<MediaItemInfo>(*this);
    song->cacheID = song->payStatus = song->dbSerial = 0;
    for (QString* text : {&song->libPath, &song->uniqueId_, &song->format, &song->fenzhongTag, &song->uploader,
                          &song->uptime, &song->userID})
        text->clear();
    for (QString* text : {&song->title, &song->artist, &song->album}) {
        if (text->isNull())
            *text = QStringLiteral("");
    }
    song->setKmark(kmark_);
    song->mediaQualityInfo = mediaQualityInfo.copy();
    return song;
}

bool MediaItemInfo::isEqual(const MediaItemInfo& other) const
{
    if (persistentId != other.persistentId || isIPodMediaItem() != other.isIPodMediaItem())
        return false;
    if (isWifiLocalMediaItem() && other.isWifiLocalMediaItem())
        return persistentId != kNoPersistentId || (title == other.title && artist == other.artist);
    return isIPodMediaItem() || bitRate == other.bitRate;
}

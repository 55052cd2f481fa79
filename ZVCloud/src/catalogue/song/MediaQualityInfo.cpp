#include "catalogue/song/MediaQualityInfo.h"

#include "comm/text/StringHelpers.h"
#include "platform/Clock.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>

namespace {

constexpr qint64 kFreshSeconds = std::chrono::seconds(std::chrono::weeks(1)).count();

constexpr std::pair<QStringView, AudioQuality> kAudioLevels[] = {
    {u"s", AudioQuality::Smooth},    {u"h", AudioQuality::High},      {u"p", AudioQuality::Super},
    {u"pp", AudioQuality::Lossless}, {u"ff", AudioQuality::Lossless},
};

constexpr std::pair<QStringView, VideoQuality> kVideoLevels[] = {
    {u"MP4L", VideoQuality::Mp4L},   {u"MP4", VideoQuality::Mp4},     {u"MP4HV", VideoQuality::Mp4HV},
    {u"MP4UL", VideoQuality::Mp4UL}, {u"MP4BD", VideoQuality::Mp4BD},
};

constexpr QStringView kPlayableFormats[] = {u"ape", u"flac", u"mp3", u"aac"};

/// The bit of a level's name; 0 for an unknown name.
template <class Table>
qint64 levelBit(const Table& levels, QStringView name, Qt::CaseSensitivity sensitivity)
{
    for (const auto& [levelName, level] : levels) {
        if (name.compare(levelName, sensitivity) == 0)
            return static_cast<qint64>(level);
    }
    return 0;
}

template <class Quality>
constexpr qint64 levelsUpTo(Quality highest)
{
    return 2 * static_cast<qint64>(highest) - 1;
}

template <class Quality>
Quality highestLevel(qint64 levels, Quality best)
{
    return static_cast<Quality>(std::bit_floor(static_cast<quint64>(levels & levelsUpTo(best))));
}

bool isFresh(qint64 stamp)
{
    const bool stamped = stamp < 0; // the top bit
    const qint64 storedAt = stamp & std::numeric_limits<qint64>::max();
    return stamped && std::abs(zv::Clock::secondsSinceEpoch() - storedAt) <= kFreshSeconds;
}

} // namespace

QString MediaQualityInfo::buildMediaQualityOptionDbStr() const
{
    // A queue of ten thousand songs stores ten thousand of these while the listener waits; `arg` would take most of it.
    return QStringLiteral("v1|") + QString::number(dbQuality) + u'|' + QString::number(dbMVQuality);
}

void MediaQualityInfo::updateMediaQualityOptionByDbStr(const QString& text, qint64 modifyTimeStamp)
{
    *this = {};
    dbOverDue = !isFresh(modifyTimeStamp);
    const auto parts = QStringView(text).split(u'|');
    if (parts.size() != 3 || parts[0] != u"v1")
        return;
    dbQuality = zv::leadingInteger(parts[1]);
    quality_ = dbQualityToQuality(dbQuality);
    dbMVQuality = zv::leadingInteger(parts[2]);
    mvQuality_ = dbMVQualityFlagToQualityFlag(dbMVQuality);
}

MediaQualityInfo::Levels MediaQualityInfo::levelsOf(const QString& text)
{
    Levels levels;
    for (const QStringView entry : text.tokenize(u';')) {
        const Level level = parseMusicQuality(entry);
        levels.insert(level.value(QStringLiteral("level")), level);
    }
    return levels;
}

void MediaQualityInfo::updateQualityByDic(const Levels& levels)
{
    dbQuality = 0;
    updateQualityOption(AudioQuality::None);
    if (levels.contains(QString()))
        return;
    for (const auto& [name, level] : levels.asKeyValueRange()) {
        const qint64 bit = levelBit(kAudioLevels, name, Qt::CaseSensitive);
        if (bit != 0 && std::ranges::count(kPlayableFormats, QStringView(level.value(QStringLiteral("format")))) > 0) {
            qualityDic_.insert(name, level);
            dbQuality |= bit;
        }
    }
    quality_ = dbQualityToQuality(dbQuality);
}

void MediaQualityInfo::updateQualityOption(AudioQuality quality)
{
    quality_ = quality;
    qualityDic_.clear();
}

void MediaQualityInfo::updateMVQualityByStr(const QString& text)
{
    mvQualityStr_ = text;
    dbMVQuality = 0;
    for (const QStringView group : text.tokenize(u';')) {
        for (const QStringView name : group.tokenize(u'|'))
            dbMVQuality |= levelBit(kVideoLevels, name, Qt::CaseInsensitive);
    }
    mvQuality_ = dbMVQualityFlagToQualityFlag(dbMVQuality);
}

void MediaQualityInfo::updateMVQualityOption(VideoQuality quality)
{
    const bool isLevel = std::ranges::count(kVideoLevels, quality, [](const auto& row) { return row.second; }) > 0;
    mvQuality_ = quality;
    dbMVQuality = isLevel ? levelsUpTo(quality) : 0;
    mvQualityStr_.clear();
}

MediaQualityInfo::Level MediaQualityInfo::parseMusicQuality(QStringView entry)
{
    Level level;
    for (const QStringView pair : entry.tokenize(u',')) {
        if (const auto pieces = pair.split(u':'); pieces.size() > 1)
            level.insert(pieces[0].toString(), pieces[1].toString());
    }
    return level;
}

AudioQuality MediaQualityInfo::dbQualityToQuality(qint64 levels)
{
    return highestLevel(levels, AudioQuality::Lossless);
}

VideoQuality MediaQualityInfo::dbMVQualityFlagToQualityFlag(qint64 levels)
{
    return highestLevel(levels, VideoQuality::Mp4BD);
}

MediaQualityInfo MediaQualityInfo::copy() const
{
    MediaQualityInfo result = *this;
    result.dbOverDue = false;
    return result;
}

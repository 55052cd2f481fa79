#pragma once

#include "catalogue/song/MediaQuality.h"

#include <QMap>
#include <QString>

/// The audio levels that the service offers for a song, and the video levels for its music video.
class MediaQualityInfo {
public:
    /// One entry of an audio quality text: its "level", "format", "bitrate", "size" and whatever else it names.
    using Level = QMap<QString, QString>;
    /// Entries by level name ("s", "h", "p", "pp", "ff").
    using Levels = QMap<QString, Level>;

    /// The highest offered audio level.
    [[nodiscard]] AudioQuality quality() const { return quality_; }
    /// The accepted entries of the last parsed audio quality text.
    [[nodiscard]] const Levels& qualityDic() const { return qualityDic_; }
    /// The highest offered video level.
    [[nodiscard]] VideoQuality mvQuality() const { return mvQuality_; }
    /// The video quality text as last received.
    [[nodiscard]] const QString& mvQualityStr() const { return mvQualityStr_; }

    /// Both sets of levels as the databases store them, for example "v1|14|3".
    [[nodiscard]] QString buildMediaQualityOptionDbStr() const;
    /// Restores every level from a stored text. The stamp is the UNIX time of storing with the top bit set.
    void updateMediaQualityOptionByDbStr(const QString& text, qint64 modifyTimeStamp);

    /// Takes the audio levels from a text such as "level:h,format:mp3;level:p,format:mp3". One entry without a level
    /// spoils the whole text.
    void updateQualityByCStr(const QString& text) { updateQualityByDic(levelsOf(text)); }
    /// The entries of such a text, by level; a reading that can be done on any thread.
    [[nodiscard]] static Levels levelsOf(const QString& text);
    /// Takes the audio levels from entries, skipping unknown levels and formats that cannot be played.
    void updateQualityByDic(const Levels& levels);
    /// Sets the highest audio level alone and drops the entries.
    void updateQualityOption(AudioQuality quality);

    /// Takes the video levels from a text such as "MP4;MP4HV".
    void updateMVQualityByStr(const QString& text);
    /// Offers this video level and every lower one.
    void updateMVQualityOption(VideoQuality quality);

    /// The "key:value" pairs of one entry of an audio quality text.
    [[nodiscard]] static Level parseMusicQuality(QStringView entry);
    /// The highest level of a set.
    [[nodiscard]] static AudioQuality dbQualityToQuality(qint64 levels);
    [[nodiscard]] static VideoQuality dbMVQualityFlagToQualityFlag(qint64 levels);

    /// The same levels, not marked as overdue.
    [[nodiscard]] MediaQualityInfo copy() const;

    bool dbOverDue = false; ///< restored from a text older than a week: the owner should refresh the levels
    qint64 dbQuality = 0;   ///< the set of offered `AudioQuality` bits
    qint64 dbMVQuality = 0; ///< the set of offered `VideoQuality` bits

private:
    AudioQuality quality_ = AudioQuality::None;
    VideoQuality mvQuality_ = VideoQuality::None;
    Levels qualityDic_;
    QString mvQualityStr_;
};

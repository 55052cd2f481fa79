#pragma once

#include "catalogue/song/MediaQualityInfo.h"

#include <QList>
#include <QString>

#include <memory>

struct MediaItemInfo;

/// Song records are shared: the queue, the tables and the lists all see one record and each other's changes to it.
using MediaItemPtr = std::shared_ptr<MediaItemInfo>;
using MediaItemList = QList<MediaItemPtr>;

/// The id of a song or catalogue item that the service does not know.
inline constexpr qint64 kNoPersistentId = -1;

/// Where a song comes from, numbered as the databases store it.
enum class MediaType {
    ITunes = 0,     ///< an item of the listener's iTunes library, played from the file in `source`
    Downloaded = 1, ///< a downloaded song
    Online = 2,     ///< a song of the catalogue, streamed by its id
    Wifi = 3,       ///< copied from a computer over Wi-Fi
};

/// The one song record of the program. It has no lock: read and change it on the main thread.
struct MediaItemInfo {
    [[nodiscard]] static MediaItemPtr mediaItemInfoWithType(MediaType type);

    qint64 cacheID = 0; ///< the core library's own id of the song
    MediaType type = MediaType::ITunes;
    qint64 persistentId = 0; ///< the service's song id, the "rid" of requests
    QString file;
    QString source; ///< an iTunes item's path, a catalogue song's resource text, or what identifies a Wi-Fi song
    QString title;
    QString album;
    QString artist;
    int bitRate = 0;  ///< kbit/s
    int duration = 0; ///< seconds
    bool hasMV = false;
    QString libPath; ///< the names of the pages by which the song was reached, joined by "->"
    AudioFormat reqFormat = AudioFormat::None;
    int reqBitrate = 0;
    bool isDownloadMV = false;
    QString downloadMVQuality;
    qint64 chargeStatus = 0; ///< the service's pay flags
    int copyrightFlag = 0;   ///< 1: withheld at the rights holder's request
    QString showTime;
    int fpay = 0;
    int isDownload = 0; ///< non-zero: download is not offered
    QString rightRegionCode = QStringLiteral("FFFFFF");
    MediaQualityInfo mediaQualityInfo;
    bool isZevaAnchor = false; ///< a programme of an anchor radio
    qint64 zevaAnchorRadioId = 0;
    QString musicAlbumId;
    int sequenceInZevaAnchorRadio = 0;
    int pushType = 0;
    int payStatus = 0;
    int isencrypt = 0;
    int ischeck = 0;
    int dbSerial = 0;
    QString format; ///< "mp3", "aac", "ape" or "flac"
    qint64 pushId = -1;
    QString fenzhongTag;
    QString uploader;
    QString uptime;
    QString userID;

    [[nodiscard]] qint64 kmark() const { return kmark_; }
    /// Keeps the mark only while the server configuration has "EnableKMark" on.
    void setKmark(qint64 kmark);

    /// Names the song in files and lists. Derived on first use, and the same from then on whatever else changes.
    [[nodiscard]] QString uniqueId() const;
    void setUniqueId(const QString& uniqueId) { uniqueId_ = uniqueId; }

    [[nodiscard]] bool isIPodMediaItem() const { return type == MediaType::ITunes; }
    [[nodiscard]] bool isWifiLocalMediaItem() const { return type == MediaType::Wifi; }
    [[nodiscard]] bool isInMusicPackage() const;

    /// The upper-case name of `reqFormat`; empty when none was requested.
    [[nodiscard]] QString downloadFormat() const;
    /// The code of `format`; MP3 when it is empty.
    [[nodiscard]] AudioFormat musicFileFormat() const;
    /// The level of a file of this `format` and `bitRate`.
    [[nodiscard]] AudioQuality musicFileQuality() const;
    /// The MP3 address within `source`, or a word for where a local song came from; empty when there is neither.
    [[nodiscard]] QString sourceUrlOfMp3() const;

    /// A separate record of the same song, without what ties this one to a list, a file or a database row
    /// (`cacheID`, `dbSerial`, `libPath`, `format`, the unique id and the like).
    [[nodiscard]] MediaItemPtr copy() const;
    /// Whether both are the same song; one catalogue song at two bit rates counts as two.
    [[nodiscard]] bool isEqual(const MediaItemInfo& other) const;

private:
    qint64 kmark_ = 0;
    mutable QString uniqueId_;
};

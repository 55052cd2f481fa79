#pragma once

// Where a song's cover and lyric are kept. The files need not exist.

#include <QString>

/// Type 1 is the album's cover; any other, the artist's picture.
[[nodiscard]] QString picturePathWithArtist(const QString& artist, const QString& album, int type);

/// Type 1 is the word-timed lyric ("lrcx"); any other, the line-timed one ("lrc").
/// The id is left out of the name for the media types that have none at the service (0 and 3).
[[nodiscard]] QString lyricPathWithTitle(const QString& title, const QString& artist, int mediaType, qint64 rid,
                                         int type);

class ZVUtility {
public:
    struct LocalFilePaths {
        QString completePath;
        QString tempPath;
    };

    /// The two scratch files for a single transfer; the same for every address.
    [[nodiscard]] static LocalFilePaths generateLocalFilePath(const QString& address, const QString& checkMD5);
};

#pragma once

#include "catalogue/pictures/BigPictureRecords.h"

/// Keeps big pictures: their files in the big-picture folder, and in the database which of them belong to a song.
class ArtistBigPictureManager {
public:
    ArtistBigPictureManager() = delete;

    [[nodiscard]] static QString filePathMake(const QString& fileName);
    /// Writes the picture when it is whole or its decode only ran out of time, and says whether it did. It waits for
    /// the decoder and the disk.
    [[nodiscard]] static bool savePicture(const QByteArray& picture, const QString& path);

    /// What is stored for a song and its artist; without pictures when nothing is.
    [[nodiscard]] static BigPicAristEntity loadInfo(qint64 songId, const QString& artist);
    /// Replaces what is stored for the entity's song.
    static void saveInfo(const BigPicAristEntity& info);
};

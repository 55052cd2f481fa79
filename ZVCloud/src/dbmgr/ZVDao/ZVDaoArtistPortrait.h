#pragma once

#include "dbmgr/ZVDao/ZVDao.h"

namespace zvsync {

/// "artist" and "artistPortrait": artists by name, each with the addresses and files of their portraits.
class ZVDaoArtistPortrait : public ZVDao {
public:
    using ZVDao::ZVDao;

    bool CreateTable() const override;

    bool InsertPortrait(qint64 artist, const QString& url, const QString& file) const;
    bool UpdatePortraitUrl(qint64 artist, const QString& url) const;
    bool UpdatePortraitFile(qint64 artist, const QString& file) const;
    bool DeletePortrait(qint64 artist) const;
    bool DeleteArtistById(qint64 artist) const;
    [[nodiscard]] std::optional<QString> SelectPortraitUrl(qint64 artist) const;
    [[nodiscard]] std::optional<QString> SelectPortraitFile(qint64 artist) const;

    /// Adds the artist with this portrait, or changes the portraits of one who is known.
    bool SaveArtistPortrait(const QString& name, const QString& url, const QString& file) const;

    // These give false or nothing for a name that is not stored.
    bool UpdatePortraitUrlOfName(const QString& name, const QString& url) const;
    bool UpdatePortraitFileOfName(const QString& name, const QString& file) const;
    bool DeleteArtistOfName(const QString& name) const;
    [[nodiscard]] bool HasArtist(const QString& name) const;
    [[nodiscard]] std::optional<qint64> SelectArtistId(const QString& name) const;
    [[nodiscard]] std::optional<QString> SelectPortraitUrlOfName(const QString& name) const;
    [[nodiscard]] std::optional<QString> SelectPortraitFileOfName(const QString& name) const;
    /// The local time at which the artist was added.
    [[nodiscard]] std::optional<QString> SelectArtistTime(const QString& name) const;
};

} // namespace zvsync

#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"

enum class RightState { None = 0, Active = 1, Expired = 2 };

/// One kind of membership.
struct ZVMembershipInfo {
    RightState state = RightState::None;
    qint64 endTime = 0; ///< seconds since 1970

    bool operator==(const ZVMembershipInfo&) const = default;
};

/// The music package, and whether the user has bought anything singly.
struct ZVMusicPackageInfo : ZVMembershipInfo {
    bool biedSong = false;
    bool biedAlbum = false;

    bool operator==(const ZVMusicPackageInfo&) const = default;
};

/// All of a user's memberships.
struct ZVUserRights {
    ZVMusicPackageInfo musicPackage;
    ZVMembershipInfo superVip;
    ZVMembershipInfo vip;

    bool operator==(const ZVUserRights&) const = default;
};

/// What the paid-music service says about one song.
struct ZVMusicFeeBoughtHistoryInfo {
    qint64 rid = 0;
    qint64 copyright = 0;
    qint64 payFlagNumber = 0;
    int fpay = 0;
    bool bought = false;
    QString name;
    QString artist;
    QString album;
    int duration = 0;
    float price = 0;
    qint64 boughtTime = 0;
    QString ptype;     ///< how it was bought
    QString qualities; ///< the audio quality text

    /// Gives a song of this id the row's flags. An `fpay` that the song already has stays.
    void applyTo(MediaItemInfo& song) const;
    /// The row as a song of a list of purchases.
    [[nodiscard]] OnlineMediaItemPtr toItem() const;
};

/// The answer to a bought-or-fee query.
struct ZVMFNetDS_querySongIsboughtOrfeeResult {
    /// Stands for a reply that did not come or could not be read; the service's own codes are positive.
    static constexpr int kNoReply = -1;

    int errorcode = kNoReply;
    qint64 userId = 0;
    QList<ZVMusicFeeBoughtHistoryInfo> resultList;

    [[nodiscard]] bool success() const { return errorcode == 0; }
    /// Applies each row to every song of its id.
    void applyTo(const OnlineMediaItemList& songs) const;
};

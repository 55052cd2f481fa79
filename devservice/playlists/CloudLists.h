#pragma once

#include "devservice/demo/Records.h"
#include "devservice/frame/Store.h"

#include <QMap>

namespace devservice {

inline constexpr char kCustomList[] = "GENERAL";
inline constexpr char kFavouriteList[] = "MYFAVORITE";
inline constexpr char kRadioList[] = "RADIO";

/// What a list held at one version.
struct Revision {
    qint64 version = 0;
    QString name = {};
    Ids songs = {}; ///< Stations, in the radio list.

    [[nodiscard]] bool hasContentOf(const Revision& other) const { return name == other.name && songs == other.songs; }
};

/// One playlist of a listener, with enough of its past to tell what each device has changed.
struct CloudList {
    qint64 pid = 0;
    QString type = kCustomList;
    Revision current = {};
    /// What devices hold that are behind, oldest first.
    QList<Revision> earlier = {};
    /// What each device sent last, under the version that it named. If it names that again, it missed the answer.
    QMap<QString, Revision> lastSent = {};

    QString picture = {};
    QString description = {};
    QString tags = {};
    qint64 plays = 0;
    qint64 shares = 0;

    /// What a device that names this version started from; empty when that is not known.
    [[nodiscard]] Revision baseOf(const QString& device, qint64 version) const;
    /// Makes `content` current, and answers a version under which the device's own `view` is remembered.
    qint64 advance(Revision content, Revision view);
    /// Its own picture, or else the cover of its first song.
    [[nodiscard]] QString pictureAt(const QString& base) const;
};

/// All lists of one listener.
struct CloudLists {
    qint64 uid = 0;
    qint64 made = 0; ///< How many there have ever been.
    std::deque<CloudList> lists = {};

    [[nodiscard]] CloudList* find(qint64 pid);
    CloudList& add(const QString& type, const QString& name, const Ids& songs = {});

    [[nodiscard]] static qint64 ownerOf(qint64 pid) { return pid / kPidsPerListener; }
    [[nodiscard]] static CloudLists read(Store& store, qint64 uid);
    /// Lets `edit` change them while nobody else can, and saves the result.
    static void change(Store& store, qint64 uid, const std::function<void(CloudLists&)>& edit);

private:
    /// Makes every id wider than 32 bits, as the real service's are.
    static constexpr qint64 kPidsPerListener = 100'000;
};

/// Ids joined by commas, as they travel and as they are stored.
[[nodiscard]] QString idText(const Ids& ids);
[[nodiscard]] Ids idsOfText(QStringView text);

} // namespace devservice

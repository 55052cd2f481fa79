#pragma once

#include "platform/Shared.h"

#include <QList>
#include <QString>

#include <optional>

/// One category of song lists.
struct MusicListCategory {
    QString title;
    qint64 persistentId = 0;
    QString digest;
    QString itemType; ///< the name of its group
};

/// The song-list categories that ship with the application. A missing resource leaves it empty.
class ZVPlist {
public:
    struct Group {
        QString name;
        QList<MusicListCategory> categories; ///< never empty
    };

    static ZVPlist& sharePlist() { return zv::shared<ZVPlist>(); }
    ZVPlist();

    [[nodiscard]] const QList<Group>& groups() const { return groups_; }
    /// The categories of all groups, in order.
    [[nodiscard]] QList<MusicListCategory> getMusicListInfos() const;
    /// The first category with exactly this title.
    [[nodiscard]] std::optional<MusicListCategory> categoryTitled(const QString& title) const;

private:
    QList<Group> groups_;
};

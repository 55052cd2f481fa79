#pragma once

#include <QString>

namespace zvsync {

/// A skin: a row of "skinResource".
struct CSkinInfo {
    qint64 id = 0;
    qint64 sid = 0; ///< The skin's id at the service.
    QString name;
    QString path;
    QString ver;
    QString author;
    QString desc;
    QString img;
    int type = 0;
    bool is_completed = false;

    bool operator==(const CSkinInfo&) const = default;
};

} // namespace zvsync

#pragma once

#include <QString>

namespace zvsync {

/// One of the service's song lists (a sheet) that a user collected: a row of "collectSheetors".
struct CCollectSheetorInfo {
    qint64 sid = 0; ///< The sheet's id at the service.
    QString sicon;
    QString sname;
    QString sdesc;
    QString tags;   ///< Joined with ","; not stored.
    qint64 cid = 0; ///< The collecting user.
    qint64 songCount = 0;

    bool operator==(const CCollectSheetorInfo&) const = default;
};

} // namespace zvsync

#pragma once

#include <QString>

namespace zvsync {

/// A user's VIP state and download allowances.
struct Vip {
    static constexpr int kNoStatus = -1;
    static constexpr int kNoExpiry = 99999;

    int vip_level = 0;
    int vip_status = kNoStatus;
    int vip_total = 0;
    int vip_remain = 0;

    // Downloads left.
    int mp3_balance = 0;
    int ape_balance = 0;
    int mkv_balance = 0;
    int mv_balance = 0;

    // Downloads used.
    int mp3_count = 0;
    int ape_count = 0;
    int mkv_count = 0;
    int mv_count = 0;

    qint64 vip_sync_time = 0; ///< Last refresh, in seconds since 1970.
    int vip_expire = kNoExpiry;
    QString vip_next_avail_date;

    bool operator==(const Vip&) const = default;
};

} // namespace zvsync

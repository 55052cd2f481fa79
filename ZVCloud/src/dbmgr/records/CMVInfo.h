#pragma once

#include <QString>

namespace zvsync {

/// A music video's file at one quality: a row of "mvInfo".
struct CMVInfo {
    static constexpr int kDownloadedFile = 1;
    static constexpr int kCachedFile = 2;

    qint64 id = 0;
    qint64 rid = 0; ///< The video's id at the service.
    QString name;
    QString artist;
    QString album;
    QString format;
    qint64 bitrate = 0;
    QString mv_quality;
    QString file_name;
    qint64 file_size = 0;
    int file_type = 0;
    QString mv_pic;

    bool operator==(const CMVInfo&) const = default;
};

} // namespace zvsync

#pragma once

#include <QString>

namespace zvsync {

/// A song kept apart from any list: a row of "music".
struct CARMusicInfo {
    qint64 _id = 0;
    qint64 m_sid = -1; ///< The service's song id.
    int m_type = 0;
    QString m_title;
    QString m_artist;
    QString m_album;
    int r_duration = 0;
    QString m_genre;
    QString m_lyrics_path;
    QString m_pic_path;
    QString m_year;
    QString m_tag;
    QString m_category;
    int m_hot = 0;
    QString m_comment;
    int has_mv = 0;
    QString mv_quality;
};

} // namespace zvsync

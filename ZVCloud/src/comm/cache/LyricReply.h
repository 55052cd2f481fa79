#pragma once

#include <QList>
#include <QString>

enum class LyricTiming { Line = 0, Word = 1 };

enum class LyricHead { Unknown = -1, LineTimed = 0, WordTimed = 1, None = 2, List = 5 };

/// A lyric reply, cut behind its "TP=" head.
struct LyricReply {
    LyricHead head = LyricHead::Unknown;
    QByteArray body = {};
};

/// One entry of a list of candidate lyrics.
struct LyricCandidate {
    QString songname;
    QString artist;
    QString path;

    bool operator==(const LyricCandidate&) const = default;
};

LyricReply parseLrcxHead(const QByteArray& reply);

/// Reads "SONGNAME=", "ARTIST=" and "PATH=" lines; a key that repeats begins the next candidate.
QList<LyricCandidate> splitStringToLyricList(const QString& text);

#pragma once

#include "devservice/demo/Catalogue.h"

namespace devservice {

/// The lyric of a song, timed to the melody of its tune. Times are in milliseconds from the start of the song.
class Lyric {
public:
    Lyric(const Catalogue& catalogue, const Song& song);

    [[nodiscard]] QString untimed() const;
    [[nodiscard]] QString lineTimed() const;
    /// The text of an "lrcx" file before it is scrambled.
    [[nodiscard]] QString wordTimed() const;

private:
    struct Word {
        QString text;
        int start;
        int end;
    };
    using Line = QList<Word>;

    void addLine(const QString& text, const Phrase& phrase);
    [[nodiscard]] static QString textOf(const Line& line);

    QString tags_;
    QList<Line> lines_;
};

} // namespace devservice

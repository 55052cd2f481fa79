#pragma once

#include <QString>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

/// One timed word of a word-timed line. Times are in milliseconds.
struct LyricWord {
    int position = 0; ///< In UTF-8 bytes, within the line it was read into.
    int length = 0;   ///< In UTF-8 bytes.
    int start = 0;    ///< From the line's time as read; song time once the words are measured.
    int duration = 0;
    QString text;
    float width = 0;
};

/// One displayed line of a lyric. Times are in milliseconds of song time.
struct LyricLine {
    QString text;
    int start = 0;
    int duration = 0; ///< May be 0 or negative until the durations are repaired.
    int offset = 0;
    int index = 0;
    float width = 0;
    std::vector<LyricWord> words;

    [[nodiscard]] const LyricWord* WordAt(int wordIndex) const;
    [[nodiscard]] bool IsActiveAt(int time) const;
    [[nodiscard]] float WordsWidth() const;

    [[nodiscard]] qint64 startTime() const { return qint64{start} + offset; }
    /// The duration or, where that is 0, the end of the last word.
    [[nodiscard]] qint64 span() const;
    /// Sets the duration, and hands it on to an only word that has none.
    void lastFor(qint64 milliseconds);
    /// The width of what has been sung at `time`; none when no word is being sung then.
    [[nodiscard]] std::optional<float> sungWidthAt(int time) const;
};

namespace zv {

/// Sums of times from a file can leave the range of the fields.
[[nodiscard]] constexpr int toLyricTime(qint64 milliseconds)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<qint64>(milliseconds, Limits::min(), Limits::max()));
}

} // namespace zv

/*
 * Works out a single line's timing and sung width from its own fields and words.
 */
#include "app/lyrics/model/LyricLine.h"

#include <numeric>

const LyricWord* LyricLine::WordAt(int wordIndex) const
{
    return wordIndex >= 0 && wordIndex < std::ssize(words) ? &words[static_cast<size_t>(wordIndex)] : nullptr;
}

bool LyricLine::IsActiveAt(int time) const
{
    // A duration of 0 or less leaves the line open-ended. With start 1000, offset 200 and duration
    // 500 it is active from 1200 up to, but not including, 1700.
    return startTime() <= time && (duration <= 0 || time < startTime() + duration);
}

float LyricLine::WordsWidth() const
{
    return std::accumulate(words.begin(), words.end(), 0.0F,
                           [](float sum, const LyricWord& word) { return sum + word.width; });
}

qint64 LyricLine::span() const
{
    // The end of the last word is a length only while word starts count from the line's time,
    // which `MeasureWords` changes.
    if (duration != 0 || words.empty())
        return duration;
    return qint64{words.back().start} + words.back().duration;
}

void LyricLine::lastFor(qint64 milliseconds)
{
    duration = zv::toLyricTime(milliseconds);
    if (words.size() == 1 && words.front().duration == 0)
        words.front().duration = duration;
}

std::optional<float> LyricLine::sungWidthAt(int time) const
{
    if (!IsActiveAt(time))
        return std::nullopt;
    float before = 0;
    for (const LyricWord& word : words) {
        const qint64 intoWord = qint64{time} - offset - word.start;
        // The upper bound also keeps a word of duration 0 from reaching the division. A word of
        // width 40 that lasts 400 ms adds 10 after 100 ms.
        if (intoWord >= 0 && intoWord < word.duration)
            return before + word.width * static_cast<float>(intoWord) / static_cast<float>(word.duration);
        before += word.width;
    }
    return std::nullopt;
}

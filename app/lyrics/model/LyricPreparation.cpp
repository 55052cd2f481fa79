// The operations of CLyricParser that make the lines it has read ready for a view.

#include "app/kit/text/TextLayout.h"
#include "app/lyrics/model/CLyricParser.h"
#include "app/lyrics/model/LyricFont.h"

#include <QFontMetricsF>

#include <numeric>
#include <span>

namespace {

// In milliseconds, for a line that has no later line or song end to last until.
constexpr int kFallbackDuration = 500;

float widthOf(const QString& text, const QFontMetricsF& metrics)
{
    return static_cast<float>(metrics.horizontalAdvance(zv::shownLyricText(text)));
}

// Summed in 64 bits, because the durations of many words can exceed an int.
qint64 totalDuration(std::span<const LyricWord> words)
{
    return std::accumulate(words.begin(), words.end(), qint64{0},
                           [](qint64 sum, const LyricWord& word) { return sum + word.duration; });
}

/// Lays the words end to end, each shortened in proportion, so that together they last `span`.
void squeezeWords(std::vector<LyricWord>& words, qint64 span)
{
    // Taken before the loop overwrites the durations. Without a positive total there are no
    // proportions to keep, and the division below would fail on 0, so the words stay as they are.
    const qint64 total = totalDuration(words);
    if (total <= 0)
        return;
    qint64 given = 0;
    for (LyricWord& word : words) {
        word.start = zv::toLyricTime(given);
        // The last word takes what rounding down has left over: three words of 100 ms squeezed
        // into 100 ms get 33, 33 and 34.
        word.duration = zv::toLyricTime(&word == &words.back() ? span - given : span * word.duration / total);
        given += word.duration;
    }
}

/// The index of the first word that does not fit; the first word always does.
std::optional<int> firstOverflowingWord(const LyricLine& line, float maxWidth)
{
    if (line.WordsWidth() <= maxWidth)
        return std::nullopt;
    float width = 0;
    for (int i = 0; const LyricWord& word : line.words) {
        width += word.width;
        // In a line that is too wide, a word that ends exactly at the limit moves down too. Widths
        // of 60, 50 and 40 at a limit of 100 give 1. A single word that is too wide is never cut.
        if (i > 0 && width >= maxWidth)
            return i;
        ++i;
    }
    return std::nullopt;
}

// Needs at least one word, and word starts already in song time. Those include the offset, so it
// is taken off again here: a first word at 5200 with an offset of 200 gives a start of 5000.
LyricLine partOf(const LyricLine& whole, std::span<const LyricWord> words)
{
    LyricLine part{.start = words.front().start - whole.offset, .offset = whole.offset, .index = whole.index};
    part.words.assign(words.begin(), words.end());
    for (const LyricWord& word : words)
        part.text += word.text;
    part.lastFor(totalDuration(words));
    return part;
}

} // namespace

bool CLyricParser::LoadFile(const QString& path, bool prepare)
{
    if (!ReadFile(path))
        return false;
    // Words and pieces share out their line's duration, so it has to be right first.
    if (prepare)
        RepairDurations(m_totalDuration);
    // The order matters: `FitWords` needs word starts that count from the line's time,
    // `MeasureWords` turns them into song time and sets the widths, and `WrapWordLines` cuts by
    // those widths.
    if (m_wordMode && prepare) {
        FitWords();
        MeasureWords();
        WrapWordLines();
        return true;
    }
    if (prepare)
        WrapLines();
    // Comes after wrapping, which replaces the lines and would lose their widths.
    MeasureLines();
    return true;
}

void CLyricParser::FitWords()
{
    for (LyricLine& line : m_lines) {
        if (line.words.empty())
            continue;
        // Read before any word changes, since a line without a duration of its own takes its span
        // from the last word.
        const qint64 span = line.span();
        LyricWord& last = line.words.back();
        // In a line of 2000 ms, a last word that starts at 1500 and lasts 300 is lengthened to
        // 500; had it run past 2000, all words would be squeezed.
        if (qint64{last.start} + last.duration <= span)
            last.duration = zv::toLyricTime(span - last.start);
        else
            squeezeWords(line.words, span);
    }
}

void CLyricParser::MeasureWords()
{
    const QFontMetricsF metrics(zv::lyricFont(m_fontName, m_fontSize));
    for (LyricLine& line : m_lines) {
        qint64 start = line.startTime();
        for (LyricWord& word : line.words) {
            word.width = widthOf(word.text, metrics);
            // Starts are rebuilt from the durations alone, so the words follow each other without
            // gaps: words of 200 and 300 ms in a line at 1000 start at 1000 and 1200. `partOf`
            // relies on this when it adds durations up.
            word.start = zv::toLyricTime(start);
            start += word.duration;
        }
    }
}

void CLyricParser::WrapWordLines()
{
    // The line count is read afresh on each pass, so the remainder of a split line comes up next
    // and is cut again until it fits.
    for (int i = 0; i < lineCount(); ++i) {
        if (const auto cut = firstOverflowingWord(*LineAt(i), m_maxWidth))
            SplitWordLine(i, {0, *cut});
    }
}

// `firstWords` holds the index of each part's first word: {0, 2} on five words gives words 0 to 1
// and 2 to 4. A single entry asks for no cut and succeeds without a change.
bool CLyricParser::SplitWordLine(int index, const std::vector<int>& firstWords)
{
    const LyricLine* whole = LineAt(index);
    if (!whole || firstWords.empty())
        return false;
    if (firstWords.size() == 1)
        return true;

    std::vector<LyricLine> parts;
    for (size_t i = 0; i < firstWords.size(); ++i) {
        const qsizetype end = i + 1 < firstWords.size() ? firstWords[i + 1] : std::ssize(whole->words);
        // The indices must rise strictly and stay within the line. This is settled before
        // `m_lines` is touched, so a refusal leaves the lyric as it was.
        if (firstWords[i] < 0 || firstWords[i] >= end || end > std::ssize(whole->words))
            return false;
        parts.push_back(partOf(*whole, {whole->words.begin() + firstWords[i], whole->words.begin() + end}));
    }
    // The parts hold copies of their words, so the whole line can be erased before they go in at
    // its place.
    m_lines.insert(m_lines.erase(m_lines.begin() + index), parts.begin(), parts.end());
    return true;
}

void CLyricParser::MeasureLines()
{
    const QFontMetricsF metrics(zv::lyricFont(m_fontName, m_fontSize));
    for (LyricLine& line : m_lines)
        line.width = widthOf(line.text, metrics);
}

void CLyricParser::WrapLines()
{
    const QFont font = zv::lyricFont(m_fontName, m_fontSize);
    std::vector<LyricLine> wrapped;
    for (LyricLine& line : m_lines) {
        const QStringList pieces = zv::zv_getSeparatedLines(line.text, font, m_maxWidth);
        if (pieces.size() <= 1) {
            wrapped.push_back(std::move(line));
            continue;
        }
        // Pieces share the line's time by their UTF-8 bytes: in a line of 30 bytes and 3000 ms, a
        // piece of 10 bytes lasts 1000 ms.
        const qsizetype bytes = line.text.toUtf8().size();
        qint64 start = line.start;
        for (const QString& piece : pieces) {
            wrapped.push_back({.text = piece,
                               .start = zv::toLyricTime(start),
                               .duration = zv::toLyricTime(line.span() * piece.toUtf8().size() / bytes),
                               .offset = line.offset,
                               .index = static_cast<int>(wrapped.size())});
            start += wrapped.back().duration;
        }
    }
    m_lines = std::move(wrapped);
}

void CLyricParser::RepairDurations(int total)
{
    for (int i = 0; LyricLine & line : m_lines) {
        const LyricLine* next = LineAt(++i);
        // A line with a positive span is left alone, so a second run changes nothing that the
        // first has repaired.
        if (line.span() > 0)
            continue;
        // The last line lasts until `total`. Two lines that both start at 4000 leave a gap of 0,
        // so the first gets the fallback.
        const qint64 gap = (next ? next->startTime() : total) - line.startTime();
        line.lastFor(gap > 0 ? gap : kFallbackDuration);
    }
}

/*
 * Reads times, headers and timed words from the front of UTF-8 views. The small `take` helpers
 * move a view past what they have read, so that larger readers can chain them and give up at the
 * first that fails. Most public readers work on their own copy of the view; `takeTime` moves its
 * caller's, and only once the whole tag has proved good.
 */
#include "app/lyrics/model/LyricTags.h"

#include <charconv>

namespace zv::lyric_tags {
namespace {

using Text = std::string_view;

constexpr size_t kMinuteDigits = 4;
constexpr size_t kSecondDigits = 2;
constexpr size_t kFractionDigits = 3;
constexpr size_t kHeaderNumberDigits = 4;
constexpr size_t kMaxHeaderField = 63;
constexpr size_t kMaxWordBytes = 511;
constexpr int kOctal = 8;
constexpr int kDecimal = 10;

bool take(Text& text, char expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(1);
    return true;
}

// Skips blanks, then reads at most `maxCharacters`, a minus sign included; what lies beyond stays
// in `text`. Gives none without a digit or when the number overflows an int, and the blanks are
// gone even then.
std::optional<int> takeNumber(Text& text, size_t maxCharacters = Text::npos, int base = kDecimal)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const Text field = text.substr(0, maxCharacters);
    int number = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number, base);
    if (error != std::errc())
        return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - field.data()));
    return number;
}

/// The two numbers around `separator`.
std::optional<std::pair<int, int>> takePair(Text& text, char separator, size_t firstDigits = Text::npos,
                                            size_t secondDigits = Text::npos)
{
    // A failure can leave `text` partly consumed, so callers pass a view that they can afford to
    // lose.
    const auto first = takeNumber(text, firstDigits);
    if (!first || !take(text, separator))
        return std::nullopt;
    const auto second = takeNumber(text, secondDigits);
    return second ? std::optional(std::pair(*first, *second)) : std::nullopt;
}

/// Fewer than three digits count hundredths, so ".5" is 50 ms.
int takeFraction(Text& text)
{
    if (!take(text, '.'))
        return 0;
    const size_t before = text.size();
    const int fraction = takeNumber(text, kFractionDigits).value_or(0);
    return before - text.size() < kFractionDigits ? fraction * kDecimal : fraction;
}

// Undoes a sum and a difference weighted by the two digits of the scale. With scale 32, a start of
// 1000 and a duration of 300 are stored as 3 × 1000 ± 2 × 300, that is 3600 and 2400; 6000 / 6 and
// 1200 / 4 bring them back. If either digit is 0 the numbers pass unchanged, which also avoids
// dividing by 0.
std::pair<qint64, qint64> unmixed(qint64 first, qint64 second, int timeScale)
{
    const int tens = timeScale / kDecimal;
    const int units = timeScale % kDecimal;
    if (tens == 0 || units == 0)
        return {first, second};
    return {(first + second) / (2 * tens), (first - second) / (2 * units)};
}

} // namespace

std::optional<int> takeTime(Text& text)
{
    Text rest = text;
    const auto clock = take(rest, '[') ? takePair(rest, ':', kMinuteDigits, kSecondDigits) : std::nullopt;
    if (!clock)
        return std::nullopt;
    // "[01:02.5]" gives 62050. Four characters of minutes keep the product within an int.
    const int time = (clock->first * 60 + clock->second) * 1000 + takeFraction(rest);
    // Anything between the number and the closing bracket is skipped, but another opening bracket
    // first means that this tag was never closed.
    const size_t close = rest.find_first_of("[]");
    if (time < 0 || close == Text::npos || rest[close] != ']')
        return std::nullopt;
    text = rest.substr(close + 1);
    return time;
}

std::optional<Header> readHeader(Text text)
{
    if (!take(text, '['))
        return std::nullopt;
    const size_t colon = text.find(':');
    // A missing colon is `npos`, which the upper bound refuses as well.
    if (colon == 0 || colon >= kMaxHeaderField)
        return std::nullopt;
    Text value = text.substr(colon + 1);
    // The value ends at a second colon too, so "[ti:a:b]" gives "a". It is a view into the
    // caller's text and must not outlive it.
    value = value.substr(0, value.find_first_of(":]"));
    if (value.empty() || value.size() > kMaxHeaderField)
        return std::nullopt;
    return Header{clipped(text, colon).toLower(), value};
}

std::optional<quint32> readVersion(Text value)
{
    if (!take(value, 'v') && !take(value, 'V'))
        return std::nullopt;
    const auto numbers = takePair(value, '.', kHeaderNumberDigits, kHeaderNumberDigits);
    return numbers ? std::optional(static_cast<quint32>(numbers->first * 256 + numbers->second)) : std::nullopt;
}

std::optional<int> readTimeScale(Text value)
{
    // The digits are octal: "40" gives 32, whose decimal digits 3 and 2 are what `unmixed` uses.
    return takeNumber(value, kHeaderNumberDigits, kOctal);
}

std::vector<LyricWord> readWords(Text text, int timeScale)
{
    std::vector<LyricWord> words;
    int position = 0;
    for (size_t open = text.find('<'); open != Text::npos; open = text.find('<')) {
        // Moving past the bracket before any check lets a malformed piece be skipped without
        // finding the same bracket again.
        text.remove_prefix(open + 1);
        Text piece = text.substr(0, text.find('<'));
        const auto numbers = takePair(piece, ',');
        if (!numbers || !take(piece, '>') || piece.empty())
            continue;
        const auto [start, duration] = unmixed(numbers->first, numbers->second, timeScale);
        if (start < 0 || duration < 0)
            continue;
        const QString word = clipped(piece, kMaxWordBytes);
        const auto length = static_cast<int>(word.toUtf8().size());
        words.push_back({position, length, toLyricTime(start), toLyricTime(duration), word});
        // Only words that are kept count, so positions fit their joined text: words of 3 and 6
        // bytes lie at 0 and 3.
        position += length;
    }
    return words;
}

QString clipped(Text text, size_t limit)
{
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    size_t size = std::min(limit, text.size());
    // Steps back while the cut would fall inside a character. Two characters of three bytes with a
    // limit of 4 are cut to 3 bytes.
    while (size > 0 && size < text.size() && continuesCharacter(text[size]))
        --size;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(size));
}

} // namespace zv::lyric_tags

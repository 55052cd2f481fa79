#pragma once

#include "app/lyrics/model/LyricLine.h"

#include <optional>
#include <string_view>
#include <vector>

/// The three kinds of tag in a lyric's text. Every reader stays within the text it is given.
namespace zv::lyric_tags {

/// Takes a leading "[mm:ss.xx]" off `text` and gives its time in milliseconds.
[[nodiscard]] std::optional<int> takeTime(std::string_view& text);

struct Header {
    QString name; ///< In lower case.
    std::string_view value;
};

/// Reads a leading "[name:value]".
[[nodiscard]] std::optional<Header> readHeader(std::string_view text);
/// Reads "v1.2" as major × 256 + minor.
[[nodiscard]] std::optional<quint32> readVersion(std::string_view value);
[[nodiscard]] std::optional<int> readTimeScale(std::string_view value);

/// Reads a run of "<start,duration>word". A `timeScale` of two or more digits says how the two numbers are mixed.
[[nodiscard]] std::vector<LyricWord> readWords(std::string_view text, int timeScale);

/// At most `limit` bytes of UTF-8 `text`, ending between two characters.
[[nodiscard]] QString clipped(std::string_view text, size_t limit);

} // namespace zv::lyric_tags

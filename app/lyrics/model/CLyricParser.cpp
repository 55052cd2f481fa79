/*
 * Turns a lyric file into a list of lines with start times and durations, and looks up the line
 * for a moment of the song. ReadFile picks the type from the path, deciphers the content where
 * needed and hands it to ParseText, which goes through it line by line. Time tags make lines,
 * other tags fill the header fields, and a line's duration comes from the start of the next. The
 * path, content length and offset are kept from reading, so that SaveOffset can write the trailer
 * later.
 */
#include "app/lyrics/model/CLyricParser.h"

#include "app/lyrics/model/LyricTags.h"

namespace tags = zv::lyric_tags;

namespace {

using Text = std::string_view;

constexpr size_t kMaxTimeTags = 256;
constexpr size_t kMaxHeaderText = 31;
/// A word-timed text with this many replacement characters went through the wrong character set.
constexpr qsizetype kGarbledCount = 16;

Text withoutLeading(Text text, Text characters)
{
    // With nothing but `characters` in the text, the search gives npos, for which substr would
    // throw; min turns that into an empty result.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

/// Takes the text up to the next line feed off `text`, and the line feed with it.
Text takeLine(Text& text)
{
    const Text line = text.substr(0, text.find('\n'));
    // "ab\ncd" gives "ab" and leaves "cd". The last line may lack a line feed, so min keeps the
    // removal within the text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

} // namespace

CLyricParser::~CLyricParser()
{
    SaveOffset();
}

bool CLyricParser::ReadFile(const QString& path)
{
    m_fileType = LyricFileType(path);
    const auto file = m_fileType != LyricType::None ? zv::LyricFile::read(path) : std::nullopt;
    if (!file)
        return false;
    m_path = path;
    m_contentLength = file->trailerPosition;
    // Has to be set before ParseText, because appendTimedLine copies it into the lines.
    m_offset = file->offset;

    const bool wordTimed = m_fileType == LyricType::WordTimed;
    // Word-timed files are deciphered whatever their marker says; the other two types are taken as
    // they are when marked plain.
    const bool enciphered = wordTimed || !file->markedPlain;
    const auto text = enciphered ? file->decoded() : file->content;
    if (!text || (wordTimed && text->count("\xEF\xBF\xBD") >= kGarbledCount))
        return false;
    const bool madeLines = ParseText(*text, wordTimed);
    // The lines drop the file's offset after parsing, while m_offset keeps it for SaveOffset.
    for (LyricLine& line : m_lines)
        line.offset = 0;
    return madeLines || (enciphered && !wordTimed);
}

bool CLyricParser::ParseText(QByteArrayView bytes, bool wordMode)
{
    // Empty input returns before ClearLines, so the former lines stay.
    if (bytes.isEmpty())
        return false;
    ClearLines();
    // Set after ClearLines, which resets it, and before the lines are read, which depends on it.
    m_wordMode = wordMode;

    Text text(bytes.data(), static_cast<size_t>(bytes.size()));
    if (m_fileType == LyricType::Static) {
        readStaticText(text);
    } else {
        while (!text.empty())
            readTaggedLine(withoutLeading(takeLine(text), " \t\r"));
    }
    if (m_fileType == LyricType::LineTimed)
        sortLines();
    return !m_lines.empty();
}

void CLyricParser::ClearLines()
{
    m_lines.clear();
    m_wordMode = false;
}

bool CLyricParser::SaveOffset()
{
    // Taking the path out makes this a one-time write: a second call passes an empty path, which
    // writeTrailer refuses. The destructor can thus follow an explicit call.
    const QString path = std::exchange(m_path, {});
    return m_fileType != LyricType::Static &&
           zv::LyricFile::writeTrailer(path, std::exchange(m_contentLength, 0), m_offset);
}

const LyricLine* CLyricParser::LineAt(int index) const
{
    return index >= 0 && index < lineCount() ? &m_lines[static_cast<size_t>(index)] : nullptr;
}

int CLyricParser::LineIndexAt(int time, bool previousInGap) const
{
    const auto line = std::ranges::find_if(m_lines, [&](const LyricLine& candidate) {
        return candidate.startTime() + (m_wordMode ? candidate.duration : candidate.span()) > time;
    });
    const bool inGap = line == m_lines.end() || line->startTime() > time;
    return static_cast<int>(line - m_lines.begin()) - (inGap && previousInGap ? 1 : 0);
}

void CLyricParser::readStaticText(Text text)
{
    // A line with nothing left after its leading spaces and tabs ends the text; what follows it is
    // not read.
    for (Text line; !(line = withoutLeading(takeLine(text), " \t")).empty();) {
        LyricLine& added = m_lines.emplace_back();
        added.text = tags::clipped(line, line.size());
        added.index = lineCount() - 1;
    }
}

void CLyricParser::readTaggedLine(Text line)
{
    // A timed word keeps its trailing blanks, which part it from the next.
    if (!m_wordMode)
        line = line.substr(0, line.find_last_not_of(" \t\r") + 1);

    while (line.starts_with('[')) {
        std::vector<int> times;
        while (const auto time = tags::takeTime(line)) {
            // Tags beyond the limit are still taken off the line, so they don't end up in the
            // text.
            if (times.size() < kMaxTimeTags)
                times.push_back(*time);
        }
        if (times.empty()) {
            if (!readHeaderTag(line))
                return;
            // Drops the bracket of a header tag. With it still there, the find below would give
            // position 0, nothing would be removed and the loop would not end.
            line.remove_prefix(1);
        }
        const Text text = line.substr(0, line.find('['));
        // Two time tags before one text make two lines with that text. After a header tag `times`
        // is empty, so the text up to the next bracket is skipped.
        for (const int time : times)
            appendTimedLine(time, text);
        line.remove_prefix(text.size());
    }
}

bool CLyricParser::readHeaderTag(Text text)
{
    const auto header = tags::readHeader(text);
    if (!header)
        return false;
    if (header->name == u"ver") {
        const auto version = tags::readVersion(header->value);
        // An unreadable value keeps the former version and returns false, which makes
        // readTaggedLine give up the rest of the line. The time scale below works the same way.
        m_version = version.value_or(m_version);
        return version.has_value();
    }
    if (header->name == u"zeva") {
        const auto scale = tags::readTimeScale(header->value);
        m_timeScale = scale.value_or(m_timeScale);
        return scale.has_value();
    }
    // The pairs hold references, so the assignment in the loop writes to the members. Unknown
    // names change nothing and still count as read.
    const std::pair<QStringView, QString&> fields[] = {
        {u"ti", m_title}, {u"ar", m_artist}, {u"al", m_album}, {u"by", m_author}};
    for (const auto& [name, field] : fields) {
        if (name == header->name)
            field = tags::clipped(header->value, kMaxHeaderText);
    }
    return true;
}

void CLyricParser::appendTimedLine(int time, Text text)
{
    LyricLine line;
    line.start = time;
    line.offset = m_offset;
    line.index = lineCount();
    if (m_wordMode) {
        // Uses the time scale known so far; a scale tag further down does not alter lines already
        // made.
        line.words = tags::readWords(text, m_timeScale);
        for (const LyricWord& word : line.words)
            line.text += word.text;
    } else {
        line.text = tags::clipped(text, text.size());
    }

    // A new line ends the one before it and itself lasts to the end of the song until another
    // follows. With starts at 10000 and 14000, no offset and a total of 200000, the first goes
    // from 190000 to 4000 and the second gets 186000.
    if (!m_lines.empty())
        m_lines.back().lastFor(line.startTime() - m_lines.back().startTime());
    line.lastFor(m_totalDuration - line.startTime());
    m_lines.push_back(std::move(line));
}

void CLyricParser::sortLines()
{
    // In sorted order the durations from appendTimedLine already fit.
    if (std::ranges::is_sorted(m_lines, {}, &LyricLine::startTime))
        return;
    std::ranges::stable_sort(m_lines, {}, &LyricLine::startTime);
    // A chorus with several time tags was timed against its own next tag, and would hide the verses between.
    for (size_t i = 0; i < m_lines.size(); ++i) {
        // Take a chorus at 10 s and 50 s and a verse at 30 s, read in that order: the first chorus
        // was given 40 s. Once sorted it gets 30 - 10 = 20 s, and the verse after it also 20 s.
        const qint64 end = i + 1 < m_lines.size() ? m_lines[i + 1].startTime() : m_totalDuration;
        m_lines[i].lastFor(end - m_lines[i].startTime());
    }
}

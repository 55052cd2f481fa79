#pragma once

#include "app/lyrics/model/LyricFile.h"
#include "app/lyrics/model/LyricLine.h"

#include <string_view>

/// One lyric file read into timed lines and made ready for a view of a given width. It belongs to the view that
/// reads it; when it goes, the file gets its offset trailer.
class CLyricParser {
public:
    CLyricParser() = default;
    ~CLyricParser();
    Q_DISABLE_COPY_MOVE(CLyricParser)

    /// True when a line was made, or when an enciphered line-timed or static file could be deciphered.
    bool ReadFile(const QString& path);
    /// Replaces the lines with those of `text`, read as `m_fileType` says. True when a line was made.
    bool ParseText(QByteArrayView text, bool wordMode);
    void ClearLines();
    bool SaveOffset();

    [[nodiscard]] int lineCount() const { return static_cast<int>(m_lines.size()); }
    [[nodiscard]] const LyricLine* LineAt(int index) const;
    /// The line current at `time`. In a gap, before the first line and after the last, it is the following line, or
    /// the one before that when `previousInGap` is set.
    [[nodiscard]] int LineIndexAt(int time, bool previousInGap) const;

    /// Reads the file and measures its lines; with `prepare`, also cuts those that are too wide.
    bool LoadFile(const QString& path, bool prepare);
    /// Makes the words of each line fill its duration.
    void FitWords();
    /// Measures the words, and lays them end to end in song time.
    void MeasureWords();
    void WrapWordLines();
    /// Replaces a line by parts that begin at `firstWords`.
    bool SplitWordLine(int index, const std::vector<int>& firstWords);
    void MeasureLines();
    void WrapLines();
    /// Lets each line without a positive duration last until the next one, or until `total` milliseconds.
    void RepairDurations(int total);

    // Set by the view before it loads a file.
    int m_fontSize = 15;
    QString m_fontName;
    float m_maxWidth = 0;
    int m_totalDuration = 0;

    // What was read.
    LyricType m_fileType = LyricType::None;
    quint32 m_version = 0;
    int m_timeScale = 0;
    QString m_title;
    QString m_artist;
    QString m_album;
    QString m_author;
    bool m_wordMode = false;
    int m_offset = 0;
    std::vector<LyricLine> m_lines;

private:
    void readStaticText(std::string_view text);
    void readTaggedLine(std::string_view line);
    [[nodiscard]] bool readHeaderTag(std::string_view text);
    void appendTimedLine(int time, std::string_view text);
    void sortLines();

    QString m_path;
    qint64 m_contentLength = 0;
};

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

enum class LyricType { None = 0, WordTimed = 1, LineTimed = 2, Static = 3 };

/// The kind of lyric that a file holds, by the extension of its path.
[[nodiscard]] LyricType LyricFileType(const QString& path);

/// Combines `data` in place with the repeated `key`. An empty key changes nothing.
void XorWithKey(QByteArray& data, QByteArrayView key);

namespace zv {

/// The envelope of a lyric file: an optional marker for plain text, the content, and an optional trailer of fixed
/// size that holds the lyric's offset.
struct LyricFile {
    QByteArray content;
    bool markedPlain = false;
    int offset = 0;
    qint64 trailerPosition = 0; ///< Where the trailer begins, or will be written.

    /// None when the file is missing or empty.
    [[nodiscard]] static std::optional<LyricFile> read(const QString& path);
    /// Writes the trailer, unless the file has been replaced by one whose content ends elsewhere.
    static bool writeTrailer(const QString& path, qint64 position, int offset);

    /// The content taken as enciphered text; none when it is not valid Base64 or is empty.
    [[nodiscard]] std::optional<QByteArray> decoded() const;
};

} // namespace zv

#pragma once

#include <QFont>

/// The name of the face in which the single-line lyric is drawn.
[[nodiscard]] QString lyricFontName();

namespace zv {

/// The face of a name at a size in pixels. Any name but `lyricFontName` stands for the interface's own face.
[[nodiscard]] QFont lyricFont(const QString& name, int pixelSize);

/// A line's text as it is measured and drawn: without the carriage return that some files leave in it.
[[nodiscard]] QString shownLyricText(QString text);

} // namespace zv

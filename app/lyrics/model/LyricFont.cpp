/*
 * Chooses the lyric faces from the theme's font: the name `lyric` gives the bold one and other
 * names the normal one.
 */
#include "app/lyrics/model/LyricFont.h"

#include "app/kit/Theme.h"

QString lyricFontName()
{
    return QStringLiteral("lyric");
}

namespace zv {

QFont lyricFont(const QString& name, int pixelSize)
{
    return theme::font(pixelSize, name == lyricFontName() ? QFont::Bold : QFont::Normal);
}

QString shownLyricText(QString text)
{
    return text.remove(u'\r');
}

} // namespace zv

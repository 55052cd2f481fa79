/*
 * Filters songs by comparing folded copies of the texts, and gathers the matches in three lists
 * that are joined at the end.
 */
#include "app/pages/artists/SongFilter.h"

namespace {

QString folded(const QString& text)
{
    // Decomposing splits "é" into "e" and an accent, which the next step removes, so "Café" is
    // found by "cafe".
    QString letters = text.normalized(QString::NormalizationForm_D).toCaseFolded();
    letters.removeIf([](QChar letter) { return letter.category() == QChar::Mark_NonSpacing; });
    return letters;
}

} // namespace

OnlineMediaItemList zv::songsMatching(const OnlineMediaItemList& songs, const QString& text)
{
    const QString wanted = folded(text);
    OnlineMediaItemList byTitle;
    OnlineMediaItemList byArtist;
    OnlineMediaItemList byAlbum;
    for (const OnlineMediaItemPtr& song : songs) {
        // The first match decides the group, so a song is not listed twice.
        if (folded(song->title()).contains(wanted))
            byTitle.append(song);
        else if (folded(song->artist()).contains(wanted))
            byArtist.append(song);
        else if (folded(song->album()).contains(wanted))
            byAlbum.append(song);
    }
    return byTitle + byArtist + byAlbum;
}

#pragma once

#include "devservice/demo/Records.h"

#include <QStringList>

#include <span>

/// The words that the demo catalogue grows from. All people, titles and lyrics are invented.
/// A `Words` is a list of entries, each followed by ";".
namespace devservice::seed {

using Words = const char*;

[[nodiscard]] inline QStringList split(Words words)
{
    return QString::fromUtf8(words).split(';', Qt::SkipEmptyParts);
}

struct Roster {
    const char* title;
    Region region;
    Artist::Kind kind;
    Words countries;
    Words names;
};

/// Titles are made by putting one of `firsts` and one of `seconds` into `pattern`.
struct TitleMould {
    const char* pattern;
    Words firsts;
    Words seconds;
};

/// The ways of writing: every one has its own titles and lyrics.
enum class Diction { Modern, Classical, English };
[[nodiscard]] Diction dictionOf(const Artist& artist);

/// A stanza is four lines with "/" between them.
struct Songbook {
    Words titles;
    std::span<const TitleMould> moulds;
    Words verses;
    Words choruses;
};

/// The first half of a song list's title says when to listen. Entries are "motto/half of a title".
struct Occasion {
    qint64 category;
    const char* name;
    Words hooks;
};

/// The second half says what is in it.
struct Flavour {
    const char* text;
    Genre genre;
    Region region;
    Words categories;
};

struct Category {
    qint64 id;
    const char* name;
};

/// Boards or stations under one heading. Entries are "title" or "title/name of a genre or region".
struct Heading {
    const char* title;
    Words entries;
};

extern const std::span<const Roster> kRosters;
extern const Words kHosts, kCompanies, kCities, kListAuthors;
extern const Words kArtistOpenings, kArtistMiddles, kArtistEndings, kAlbumNotes, kListNotes;
extern const std::span<const Occasion> kOccasions;
extern const std::span<const Flavour> kFlavours;
extern const std::span<const Category> kFlavourCategories;
extern const std::span<const Heading> kBoards, kStations, kProgrammes;

[[nodiscard]] const Songbook& songbook(Diction diction);
[[nodiscard]] QString nameOf(Genre genre);
[[nodiscard]] QString nameOf(Region region);

} // namespace devservice::seed

#pragma once

#include "devservice/music/Recordings.h"
#include "devservice/music/Score.h"

#include <QDate>
#include <QList>
#include <QString>

#include <algorithm>
#include <deque>
#include <span>

namespace devservice {

using Ids = QList<qint64>;

enum class Region { Chinese, Western, EastAsian };
enum class LyricKind { WordTimed, LineTimed, LongLines, Untimed, Missing };

/// A song's pay flags. The first two have one bit for each quality, worst first.
namespace pay {
constexpr qint64 kToPlay = 0x0f;
constexpr qint64 kToDownload = 0xf0;
constexpr qint64 kInPackage = 1 << 19;
} // namespace pay

struct Song {
    qint64 id = 0;
    QString title;
    qint64 artistId = 0;
    qint64 albumId = 0;
    int track = 0;
    int tune = 0;
    int encodings = 0; ///< It is offered in the first so many of kEncodings.
    LyricKind lyric = LyricKind::WordTimed;
    qint64 payFlags = 0;
    bool isRefused = false;
    int plays = 0;

    [[nodiscard]] std::span<const Encoding> offered() const { return std::span(kEncodings).first(size_t(encodings)); }
    [[nodiscard]] bool isFree() const { return payFlags == 0 && !isRefused; }
};

/// A record, or a programme of the anchor radio, whose songs are its episodes.
struct Album {
    qint64 id = 0;
    QString title;
    qint64 artistId = 0;
    QString company;
    QDate released;
    QString description;
    Ids songs;
    int plays = 0;
};

struct Artist {
    enum class Kind { Man, Woman, Band, Host };

    qint64 id = 0;
    QString name;
    Kind kind = Kind::Man;
    Region region = Region::Chinese;
    Genre genre = Genre::Pop;
    QString country;
    QString description;
    Ids albums; ///< Newest first.
    Ids songs;  ///< Most played first.
};

struct SongList {
    qint64 id = 0;
    QString title;
    QString motto; ///< The few words on its cover.
    QString author;
    QString description;
    Genre genre = Genre::Pop;
    Ids songs;
    int plays = 0;
};

struct Board {
    qint64 id = 0;
    QString title;
    QString description;
    Ids songs;
    int plays = 0;
};

struct Station {
    qint64 id = 0;
    QString title;
    Ids songs;
    int listeners = 0;
};

/// A named set of records of one kind: a category, a tab or a section.
struct Group {
    qint64 id = 0;
    QString title;
    Ids members;
};

/// Records whose ids count up without gaps. References to them stay valid while more are added.
template <typename Record>
class Shelf {
public:
    explicit Shelf(qint64 firstId) : firstId_(firstId) {}

    Record& add()
    {
        Record& record = records_.emplace_back();
        record.id = firstId_ + std::ssize(records_) - 1;
        return record;
    }

    /// For an id from outside; null when there is no such record.
    [[nodiscard]] const Record* find(qint64 id) const
    {
        return id >= firstId_ && id - firstId_ < std::ssize(records_) ? &(*this)[id] : nullptr;
    }
    const Record& operator[](qint64 id) const { return records_.at(size_t(id - firstId_)); }
    Record& operator[](qint64 id) { return records_.at(size_t(id - firstId_)); }

    template <typename Test>
    [[nodiscard]] Ids where(Test test) const
    {
        Ids ids;
        for (const Record& record : records_) {
            if (test(record))
                ids.append(record.id);
        }
        return ids;
    }
    [[nodiscard]] Ids all() const
    {
        return where([](const Record&) { return true; });
    }

    /// The ids in falling order of one field of their records.
    template <typename Field>
    [[nodiscard]] Ids ranked(Ids ids, Field Record::*field) const
    {
        std::ranges::stable_sort(ids, std::greater(), [&](qint64 id) { return (*this)[id].*field; });
        return ids;
    }

    [[nodiscard]] auto begin() const { return records_.begin(); }
    [[nodiscard]] auto end() const { return records_.end(); }

private:
    qint64 firstId_;
    std::deque<Record> records_;
};

} // namespace devservice

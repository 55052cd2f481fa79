#include "devservice/demo/Lyrics.h"

#include "devservice/Dice.h"
#include "devservice/demo/seed/Seed.h"

#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace devservice {
namespace {

constexpr size_t kStanzaLines = 4;

/// Word times are disguised by two factors, which the "zeva" tag gives as the tens and units of an octal number.
constexpr int kStartFactor = 3;
constexpr int kDurationFactor = 7;

/// What is sung on one note: a Chinese character, or any other word with the blank after it.
QStringList syllablesOf(const QString& text)
{
    static const QRegularExpression kSyllable(R"((?:\p{Han}|[^\p{Han}\s]+)\s*)");
    QStringList syllables;
    for (const QRegularExpressionMatch& match : kSyllable.globalMatch(text))
        syllables.append(match.captured());
    return syllables;
}

QString timeTag(int milliseconds)
{
    return QTime::fromMSecsSinceStartOfDay(milliseconds).toString("[mm:ss.zzz]");
}

} // namespace

Lyric::Lyric(const Catalogue& catalogue, const Song& song)
{
    const Artist& artist = catalogue.artists[song.artistId];
    tags_ = QString("[ti:%1]\n[ar:%2]\n[al:%3]\n").arg(song.title, artist.name, catalogue.albums[song.albumId].title);

    const std::vector<Phrase> phrases = compose(song.tune).phrases;
    const double intro = phrases.front().onsets.front();
    addLine(song.title + " - " + artist.name, {.onsets = {0}, .end = intro / 2});
    addLine("词曲：" + artist.name, {.onsets = {intro / 2}, .end = intro});

    Dice dice(song.id);
    const seed::Songbook& book = seed::songbook(seed::dictionOf(artist));
    QStringList verses = dice.shuffled(seed::split(book.verses));
    const QString chorus = dice.pick(seed::split(book.choruses));
    QStringList stanza;
    for (size_t i = 0; i < phrases.size(); ++i) {
        const qsizetype line = qsizetype(i % kStanzaLines);
        if (line == 0)
            stanza = (phrases[i].isChorus ? chorus : verses.takeFirst()).split('/');
        const bool isLong = song.lyric == LyricKind::LongLines && line % 2 == 0;
        addLine(isLong ? stanza.join(' ') : stanza[line], phrases[i]);
    }
}

/// Spreads the syllables evenly over the notes, however many there are of each.
void Lyric::addLine(const QString& text, const Phrase& phrase)
{
    const QStringList syllables = syllablesOf(text);
    std::vector<double> marks = phrase.onsets;
    marks.push_back(phrase.end);
    const auto timeOf = [&](qsizetype syllable) {
        const double place = double(syllable) * double(phrase.onsets.size()) / double(syllables.size());
        const size_t note = std::min(size_t(place), phrase.onsets.size() - 1);
        return int(1000 * std::lerp(marks[note], marks[note + 1], place - double(note)));
    };
    Line& line = lines_.emplace_back();
    for (qsizetype i = 0; i < syllables.size(); ++i)
        line.append({syllables[i], timeOf(i), timeOf(i + 1)});
}

QString Lyric::textOf(const Line& line)
{
    QString text;
    for (const Word& word : line)
        text += word.text;
    return text;
}

QString Lyric::untimed() const
{
    QString text;
    for (const Line& line : lines_)
        text += textOf(line) + '\n';
    return text;
}

QString Lyric::lineTimed() const
{
    QString text = tags_;
    for (const Line& line : lines_)
        text += timeTag(line.first().start) + textOf(line) + '\n';
    return text;
}

QString Lyric::wordTimed() const
{
    constexpr int kOctal = 8;
    QString text = "[zeva:" + QString::number(10 * kStartFactor + kDurationFactor, kOctal) + "]\n[ver:v1.0]\n" + tags_;
    for (const Line& line : lines_) {
        text += timeTag(line.first().start);
        for (const Word& word : line) {
            const int start = kStartFactor * (word.start - line.first().start);
            const int duration = kDurationFactor * (word.end - word.start);
            text += QString("<%1,%2>").arg(start + duration).arg(start - duration) + word.text;
        }
        text += '\n';
    }
    return text;
}

} // namespace devservice

/*
 * Feeds small lyric files to the parser and compares the result as one line of text. The helper
 * read() shows what ReadFile() yields, while prepared() uses LoadFile() with a font size and a
 * width, so words are fitted to their lines and long lines are cut. Both set the song's duration
 * before loading, because the last line's length is worked out from it. A file the parser rejects
 * appears as "refused", which differs from an accepted file without lines, shown as an empty
 * string.
 */
#include "app/lyrics/model/CLyricParser.h"

#include "tests/app/lyrics/LyricFiles.h"

#include <QFile>
#include <QRandomGenerator>

using namespace test;

namespace {

/// Each line as "start+duration text", and each of its words as "<start+duration>".
QString outline(const CLyricParser& parser)
{
    QStringList lines;
    for (const LyricLine& line : parser.m_lines) {
        lines << QStringLiteral("%1+%2 %3").arg(line.startTime()).arg(line.duration).arg(line.text);
        for (const LyricWord& word : line.words)
            lines.last() += QStringLiteral("<%1+%2>").arg(word.start).arg(word.duration);
    }
    // The separator stands between lines, so a count of '|' is one less than the number of lines.
    return lines.join('|');
}

QString read(const QString& path)
{
    CLyricParser parser;
    // Ends the last line: one that starts at 62,000 ms lasts 28,000.
    parser.m_totalDuration = 90'000;
    return parser.ReadFile(path) ? outline(parser) : "refused";
}

/// Chinese characters are as wide as the font is high: 10 px here.
QString prepared(const QString& path, float width)
{
    CLyricParser parser;
    parser.m_fontSize = 10;
    parser.m_maxWidth = width;
    parser.m_totalDuration = 9000;
    return parser.LoadFile(path, true) ? outline(parser) : "refused";
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray trailer(int offset)
{
    // Zero bytes fill the text up to 30: offset=0 with its line break takes 10 bytes and is
    // followed by 20 zeros.
    return ("\r\noffset=" + QByteArray::number(offset)).leftJustified(30, 0);
}

TEST(CLyricParserTest, ReadsLineTimedText)
{
    // One or two digits after the point count as hundredths and three as milliseconds: .5 is 50
    // ms, .50 is 500 and .345 is 345. A line lasts until the next start, so the line at 1050 gets
    // 450 ms. Lines are sorted by time, with a repeated chorus appearing once per tag, and an
    // unreadable version tag ends the reading.
    for (const auto& [text, expected] : std::initializer_list<std::pair<QByteArray, QString>>{
             {"[01:02]a", "62000+28000 a"},
             {"[00:01.5]a\n[00:01.50]b\n[1:2.345]c", "1050+450 a|1500+60845 b|62345+27655 c"},
             {"\r\n \t[00:01.00] a \t\r\n\n[00:02.00]\r\n", "1000+1000  a|2000+88000 "},
             {"[00:01.00]a[00:02.00]b", "1000+1000 a|2000+88000 b"},
             {"[00:10.00][00:50.00]chorus\n[00:20.00]verse", "10000+10000 chorus|20000+30000 verse|50000+40000 chorus"},
             {"[ti:x][00:01.00]a\n[ver:x1][00:02.00]unread", "1000+89000 a"},
             {"[-1:00.00]a\n[00:01.00 b\nc [00:01.00]", "refused"},
         })
        EXPECT_EQ(read(lineTimed(text)), expected) << text.toStdString();

    // Three hundred tags in front of one text give no more than 256 lines.
    EXPECT_EQ(read(lineTimed(QByteArray("[00:01]").repeated(300) + "a")).count('|'), 255);
}

TEST(CLyricParserTest, ReadsWordTimedText)
{
    // Text before the first word, words without text and words with a negative start are dropped.
    // The zeva tag changes how later pairs are read: <40,20> is 40+20 before it and 30+3 after it.
    // A sole word of zero length takes the whole line. Fifteen replacement characters are
    // tolerated, sixteen are not.
    for (const auto& [text, expected] : std::initializer_list<std::pair<QByteArray, QString>>{
             {"[01:00.00]x<0,500>Hi <500,9><-1,5>gone<600,700>you\r\n", "60000+30000 Hi you\r<0+500><600+700>"},
             {"[01:00]<40,20>a\n[zeva:15]\n[01:10]<40,20>b", "60000+10000 a<40+20>|70000+20000 b<30+3>"},
             {"[01:00]<0,0>a", "60000+30000 a<0+30000>"},
             {"[01:00]<0,1>a\n" + QByteArray("\uFFFD").repeated(15), "60000+30000 a<0+1>"},
             {"[01:00]<0,1>a\n" + QByteArray("\uFFFD").repeated(16), "refused"},
         })
        EXPECT_EQ(read(wordTimed(text)), expected) << text.toStdString();
}

TEST(CLyricParserTest, ReadsHeaderTags)
{
    CLyricParser parser;
    // Tag names ignore case, a value ends at a second colon, and the album's eleven characters are
    // cut to ten. Version 1.2 is packed as 1 * 256 + 2 = 258.
    ASSERT_TRUE(parser.ReadFile(lineTimed("[TI:Live:2][ar:B]\n[al:一二三四五六七八九十百]\n[ver:V1.2]\n[00:01]a")));
    EXPECT_EQ(parser.m_title, "Live");
    EXPECT_EQ(parser.m_artist, "B");
    EXPECT_EQ(parser.m_album, "一二三四五六七八九十");
    EXPECT_EQ(parser.m_version, 258U);
}

// The extension decides in either case, and must be the last one behind a non-empty name. Without
// the utf8 marker the content must be strict Base64, which even a trailing line break spoils. With
// the marker an .lrcx file still needs its text enciphered, whereas a .static file keeps time tags
// as plain text.
TEST(CLyricParserTest, TheFileNameAndTheMarkerSayHowToReadIt)
{
    const QByteArray text = "[01:00]a";
    for (const auto& [name, bytes, expected] : std::initializer_list<std::tuple<QString, QByteArray, QString>>{
             {"a.LRC", enciphered(text), "60000+30000 a"},
             {"a.lrc", enciphered(text) + "\n", "refused"},
             {"a.lrc", enciphered("no tags"), ""},
             {"a.lrc", "", "refused"},
             {"a.lrcx", "utf8\r\n" + text, "refused"},
             {"a.static", "utf8\r\n [01:00]a\r\n \nb", "0+0 [01:00]a\r"},
             {"a.lrc.bak", enciphered(text), "refused"},
             {".lrc", enciphered(text), "refused"},
         })
        EXPECT_EQ(read(writeLyric(name, bytes)), expected) << name.toStdString() << ' ' << bytes.toStdString();
}

TEST(CLyricParserTest, TheTrailerIsWrittenBackAndNeverOverTheLyric)
{
    // The offset line inside this text is not at the end and must not be taken for the trailer.
    const QByteArray lyric = "utf8\r\n[01:00]a\r\noffset=7\r\n[01:10]the last thirty bytes are lyric";
    for (const auto& [before, after] :
         {std::pair(lyric, lyric + trailer(0)), {lyric + trailer(-1500), lyric + trailer(-1500)}}) {
        const QString path = writeLyric("a.lrc", before);
        EXPECT_THAT(read(path).toStdString(), testing::MatchesRegex("60000.10000 a.70000.* thirty bytes are lyric"));
        // A file without a trailer gains one with offset 0 and loses no byte of lyric; an existing
        // trailer is kept as it was.
        EXPECT_EQ(contentOf(path), after);
    }

    CLyricParser parser;
    ASSERT_TRUE(parser.ReadFile(lineTimed("[01:00]a")));
    // This is the path lineTimed() used, so the file is replaced after the parser has read it.
    // SaveOffset() must notice that and leave the new content alone.
    const QString replaced = writeLyric("song.lrc", lyric);
    EXPECT_FALSE(parser.SaveOffset());
    EXPECT_EQ(contentOf(replaced), lyric);
}

TEST(CLyricParserTest, FindsTheLineAtATime)
{
    CLyricParser parser;
    EXPECT_EQ(parser.LineIndexAt(0, true), -1);
    parser.m_lines = {{.start = 1000, .duration = 1000}, {.start = 3000, .duration = 1000}};
    for (const auto& [time, previous, following] :
         {std::tuple{999, -1, 0}, {1000, 0, 0}, {2000, 0, 1}, {3999, 1, 1}, {4000, 1, 2}}) {
        EXPECT_EQ(parser.LineIndexAt(time, true), previous) << time;
        EXPECT_EQ(parser.LineIndexAt(time, false), following) << time;
    }
}

TEST(CLyricParserTest, WordsFillTheirLineAndLongLinesAreCut)
{
    const QByteArray words = "<0,500>一二<600,700>三四<1300,900>五";
    // Gaps between words are closed: lengths 500, 700 and 900 follow one another, and the last is
    // drawn out to 100 ms before the line's end.
    EXPECT_EQ(prepared(wordTimed("[00:06]" + words), 100), "6000+3000 一二三四五<6000+500><6500+700><7200+1700>");
    // Here 2100 ms of words must fit into 1500, so each length is scaled: 500 * 1500 / 2100 = 357.
    EXPECT_EQ(prepared(wordTimed("[00:07.50]" + words), 100), "7500+1500 一二三四五<7500+357><7857+500><8357+643>");
    // A word is never split: 一二 is 20 px wide and stays whole at a width of 15, giving three
    // lines.
    EXPECT_EQ(prepared(writeLyric("a.lrcx", enciphered("[00:07.50]" + words) + trailer(400)), 15).count('|'), 2);
    // Four characters would need 40 px, so the cut falls after the first word. The trailer's
    // offset of 400 does not move the start.
    EXPECT_TRUE(prepared(writeLyric("a.lrcx", enciphered("[00:06]" + words) + trailer(400)), 35)
                    .startsWith("6000+500 一二<6000+500>|6500+"));
    // Time is shared out by characters: five in 5000 ms make 1000 each, so pieces of two, two and
    // one last 2000, 2000 and 1000.
    EXPECT_EQ(prepared(lineTimed("[00:04]一二三四五"), 25), "4000+2000 一二|6000+2000 三四|8000+1000 五");
}

TEST(CLyricParserTest, DurationsAreRepairedBeforeLinesAreCut)
{
    // Two lines at the same time would leave the first with no length, and the last starts after
    // the song's 9000 ms; both get 500. Because that happens before the cut, the two halves of the
    // last line share the 500 as 250 each.
    EXPECT_EQ(prepared(lineTimed("[00:01]一\n[00:01]二\n[00:10]三四五六"), 25),
              "1000+500 一|1000+9000 二|10000+250 三四|10250+250 五六");
}

TEST(CLyricParserTest, SurvivesArbitraryText)
{
    const QByteArray pieces[] = {"[",
                                 "]",
                                 "<",
                                 ">",
                                 ":",
                                 ".",
                                 ",",
                                 "\n",
                                 "-",
                                 "9999",
                                 "2147483647",
                                 "zeva",
                                 "0",
                                 "词",
                                 "\xE8",
                                 "[00:01]",
                                 "<0,2147483647>"};
    // The fixed seed repeats the same texts in every run, so a failing round can be reproduced.
    QRandomGenerator dice(1);
    for (int round = 0; round < 300; ++round) {
        // The valid first line gives the parser something to accept, whatever the random pieces
        // after it contain.
        QByteArray text = "[99:00]<0,1>a\n";
        for (int i = 0; i < 80; ++i)
            text += pieces[dice.bounded(int(std::size(pieces)))];
        EXPECT_NE(prepared(round % 2 ? wordTimed(text) : lineTimed(text), 30), "refused");
    }
}

} // namespace

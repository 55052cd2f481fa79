#include "comm/text/StringHelpers.h"

#include "comm/text/BinarySearch.h"
#include "comm/text/ByteText.h"
#include "comm/text/UrlHelpers.h"

#include <gtest/gtest.h>

TEST(StringHelpers, SplitsALineAtItsFirstEqualsSign)
{
    EXPECT_EQ(getKey("url=http://host/?a=b"), "url");
    EXPECT_EQ(getStringValue("url=http://host/?a=b"), "http://host/?a=b");
    EXPECT_EQ(getIntegerValue("bitrate= 320kbps"), 320);
    EXPECT_FALSE(getKey("no sign"));
    EXPECT_EQ(lrtrim("  \ta b\r  "), "\ta b\r");
}

TEST(StringHelpers, ReadsTheNumberThatATextStartsWith)
{
    const std::pair<QString, qint64> cases[] = {{"", 0},
                                                {"x1", 0},
                                                {" +12ab", 12},
                                                {"-7.9", -7},
                                                {"9007199254740993", 9007199254740993},
                                                {"99999999999999999999", INT64_MAX}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(zv::leadingInteger(text), number) << qPrintable(text);
    EXPECT_EQ(zv::leadingInt(u"-9999999999"), INT_MIN);
    EXPECT_EQ(zv::leadingDouble(u"1.5,2"), 1.5);
    EXPECT_EQ(zv::leadingDouble(u"infinite"), 0);
}

TEST(StringHelpers, CutsAndJudgesWholeComposedCharacters)
{
    const QString family = "👨‍👩‍👧";
    EXPECT_EQ(subStringtoMaxByteIndex("一二三", 7), "一二");
    EXPECT_EQ(subStringtoMaxByteIndex('a' + family, 12), "a");
    EXPECT_EQ(subStringtoMaxByteIndex(family, 18), family);

    for (const QString& text : QStringList{"歌单©", "⭐", "1️⃣", family})
        EXPECT_TRUE(emo_containsEmoji(text)) << qPrintable(text);
    EXPECT_FALSE(emo_containsEmoji("我的歌单 #1 𠮷"));
    EXPECT_EQ(zv_stringByRemovingControlCharacters("a\tb\u200b😀"), "ab😀");
}

TEST(StringHelpers, MinutesDoNotWrap)
{
    EXPECT_EQ(getTimeStringFromSecond(59), "00:59");
    EXPECT_EQ(getTimeStringFromSecond(3725), "62:05");
}

TEST(UrlHelpers, AppendsAndReadsQueries)
{
    EXPECT_EQ(URLStringByAppendingQueryString("http://h/p", "a=1"), "http://h/p?a=1");
    EXPECT_EQ(URLStringByAppendingQueryString("http://h/p?x", "a=1"), "http://h/p?x&a=1");
    EXPECT_EQ(zv_urlQueryParam("http://h/?a=1&flag&b=%26%E6%AD%8C&a=2"),
              (QMap<QString, QString>{{"a", "2"}, {"b", "&歌"}}));
    EXPECT_FALSE(zv_isValidUrl("/only/a/path"));
    EXPECT_TRUE(isAntiLinkEqual("http://a/1/resource/x.mp3", "http://b/2/resource/x.mp3"));
    EXPECT_FALSE(isAntiLinkEqual("http://a/x.mp3", "http://b/x.mp3"));
}

TEST(ByteText, ComparesWithoutCaseAndTrimsBlanks)
{
    EXPECT_EQ(StrCaseCmp("Name", "nAME"), 0);
    EXPECT_LT(StrCaseCmp("name", "NAMES"), 0);
    EXPECT_GT(StrCaseCmp("\xE6", "z"), 0);
    EXPECT_EQ(StrNCaseCmp("SIG=1", "sig=2", 4), 0);
    EXPECT_EQ(TrimTrailingBlanks(SkipBlanks(" \ta b\t ")).toByteArray(), "a b");
    EXPECT_EQ(HexDigitValue('F'), 15);
    EXPECT_EQ(HexDigitValue('\0'), -1);
}

TEST(BinarySearch, FindsTheFirstEqualElementOrThePlaceForIt)
{
    const QList list{1, 3, 3, 3, 5};
    const std::tuple<int, qsizetype, bool> cases[] = {{0, 0, false}, {3, 1, true}, {4, 4, false}, {6, 5, false}};
    for (const auto& [key, index, found] : cases) {
        const auto result = BinarySearchArray(list, key, std::minus());
        EXPECT_EQ(std::pair(result.index, result.found), std::pair(index, found)) << key;
    }
}

#include "comm/coding/Base64.h"
#include "comm/coding/Digest.h"
#include "comm/coding/Gb18030.h"
#include "comm/coding/HtmlCoding.h"
#include "comm/coding/UrlCoding.h"
#include "comm/coding/XorScrambler.h"

#include <gtest/gtest.h>

TEST(UrlCoding, EachFormEscapesItsOwnSet)
{
    const QString text = "a ~+&歌";
    EXPECT_EQ(encodeAsURIComponent(text), "a%20~%2B%26%E6%AD%8C");
    EXPECT_EQ(zv_urlEncode(text), "a%20%7E%2B%26%E6%AD%8C");
    EXPECT_EQ(zv_urlEncodeForJava(text), "a+%7E%2B%26%E6%AD%8C");
    EXPECT_EQ(UrlEscapeGb18030(text), "a%20~%2B%26%B8%E8");
    EXPECT_EQ(PercentEncodeAll("A歌"), "%41%e6%ad%8c");

    EXPECT_EQ(zv_urlDecodeForJava(zv_urlEncodeForJava(text)), text);
    EXPECT_EQ(UrlUnescapeGb18030(UrlEscapeGb18030(text)), text);
    EXPECT_EQ(zv_urlDecode("a+%2B"), "a++");
    for (const char* bad : {"100%", "%4", "%zz", "%B8%E8"})
        EXPECT_FALSE(decodeURIComponent(bad)) << bad;
}

TEST(UrlCoding, ALongTitleIsCutAt255Bytes)
{
    const QString title(100, u'歌');
    EXPECT_EQ(decodeURIComponent(PercentEncodeAll(title.toUtf8())), title.first(85));
    EXPECT_EQ(PercentEncodeAll("abc", 3), "");
}

TEST(UrlCoding, AValueCannotAddAKey)
{
    EXPECT_EQ(encodeURLParams({{"name", "a&uid=1"}}), "name=a%26uid%3D1");
    EXPECT_EQ(buildURLWithParams({{"name", "a&uid=1 #"}, {"q", "ab+/%20=="}}), "name=a%26uid=1%20%23&q=ab+/%20==");
}

TEST(HtmlCoding, ConvertsNothingTwice)
{
    EXPECT_EQ(htmlEscapedString("<&lt;>"), "&lt;&amp;lt;&gt;");
    EXPECT_EQ(htmlUnescapedString("<p>a</p>&amp;lt;&lt;b&gt;"), "\na&lt;<b>");
}

TEST(Base64, RefusesAnythingButWholeGroupsOfTheAlphabet)
{
    EXPECT_EQ(Base64Encode("\xFB\xFF"), "+/8=");
    EXPECT_EQ(Base64Decode("+/8="), "\xFB\xFF");
    for (const char* bad : {"QQ", "QUJD\r\n", "QU D", "QUJ\xC3", "-_8="})
        EXPECT_EQ(Base64Decode(bad), "") << bad;
}

TEST(Digest, MatchesTheKnownAnswers)
{
    ZVLMd5Helper helper;
    helper.addString("a");
    helper.addData("bc");
    helper.update();
    EXPECT_EQ(helper.getResultString(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5HexString16("abc"), "3cd24fb0d6963f7d");

    EXPECT_EQ(HashString("ab"), 97U * 65599 + 98);
    EXPECT_EQ(HashString("\xFF"), 0x7FFFFFFFU);
    EXPECT_EQ(HashString131("\xFF\x01"), -130);
}

TEST(XorScrambler, RepeatsItsKeyAndKeepsZeroBytes)
{
    EXPECT_EQ(XorScramble("abab", "ac"), QByteArray("\0\1\0\1", 4));
    EXPECT_EQ(XorDecodeFromBase64(XorEncodeToBase64("abab", "ac"), "ac"), "abab");
    EXPECT_NE(XorEncodeToBase64Default("text"), Base64Encode("text"));
}

TEST(Gb18030, ConvertsTextLongerThanOneBlock)
{
    const QString text = QString("歌a😀").repeated(2000);
    const QByteArray bytes = QByteArray("\xB8\xE8"
                                        "a"
                                        "\x94\x39\xFC\x36")
                                 .repeated(2000);
    EXPECT_EQ(StringToGB18030Data(text), bytes);
    EXPECT_EQ(GB18030String(bytes), text);
}

TEST(Gb18030, AsciiTextIsItsOwnEncoding)
{
    for (const QByteArray& bytes : {QByteArray(), QByteArray("Play 1\r\nhttp://a/b?c=d"), QByteArray("\0\t\x7F", 3)}) {
        const QString text = QString::fromLatin1(bytes);
        EXPECT_EQ(GB18030String(bytes), text) << bytes.toHex().data();
        EXPECT_EQ(StringToGB18030Data(text), bytes);
        EXPECT_EQ(QX_AllowLossyConversion_GB18030EncodeData(text), bytes);
    }
    // The first byte above ASCII goes to the converter, wherever it stands.
    EXPECT_EQ(GB18030String("ab\xB8\xE8"), QString("ab歌"));
    EXPECT_FALSE(GB18030String("ab\x80"));
    EXPECT_EQ(StringToGB18030Data(QString("ab歌")), QByteArray("ab\xB8\xE8"));
}

TEST(Gb18030, HealingRemovesOnlyWhatIsNoCharacter)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"a\x80\xB8\xE8\xFF", "a歌"}, {"a\xB8", "a"},         {"\xB8\x7Fz", "\x7Fz"},
        {"\xB8 \xB8\xE8", " 歌"},     {"a\x94\x39\xFC", "a"}, {"\x94\x39zz\x94\x39\xFC\x36", "9zz😀"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_FALSE(GB18030String(bytes)) << bytes.toHex().data();
        EXPECT_EQ(QX_AllowLossyConversion_GB18030String(bytes), text);
    }
}

TEST(Gb18030, ConversionMarksBadBytesAndGivesUpAtTheThird)
{
    const std::tuple<QByteArray, QByteArray, bool> cases[] = {{"", "", true},
                                                              {"x\xFFy", "x?y", true},
                                                              {"\xFFx\xFFy\xFFz", "?x?y?", false},
                                                              {"x\xFF", "x?", false},
                                                              {"x\xB8", "x", false}};
    for (const auto& [input, output, ok] : cases) {
        const ConvertedText result = Gb18030ToUtf8(input);
        EXPECT_EQ(result.bytes, output);
        EXPECT_EQ(result.ok, ok) << output.data();
    }
}

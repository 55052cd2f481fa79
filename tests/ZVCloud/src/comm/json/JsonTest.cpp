#include "comm/json/DictionaryGetters.h"
#include "comm/json/JsonWriter.h"
#include "comm/json/ZVCJSON.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kLongId = 9007199254740993; // the first integer that a double cannot hold

} // namespace

TEST(ZVCJSON, ReadsWhatIsNearlyJsonAndKeepsLongIds)
{
    const char* const texts[] = {
        R"({"id":9007199254740993,"s":"a//b\"}"})",
        R"(/* head */ {"id":9007199254740993, // "id":1)"
        "\n"
        R"("s":"a//b\"}"})",
        "{\"id\":\u20289007199254740993, // c\u2029\"s\":\"a//b\\\"}\"};callback()",
        "\xEF\xBB\xBF"
        R"({"bad":")"
        "\xFF"
        R"(","id":9007199254740993,"s":"a//b\"}"})",
        R"({"repair":[007,1.5],"id":9007199254740993,"s":"a//b\"}"})",
        R"({"half":"\ud83d","id":9007199254740993,"s":"a//b\"}"} x)",
    };
    for (const char* text : texts) {
        const QJsonValue value = objectFromDataByZVCJSON(text);
        EXPECT_EQ(value["id"].toInteger(), kLongId) << text;
        EXPECT_EQ(value["s"].toString(), "a//b\"}") << text;
    }
    EXPECT_EQ(objectFromStringByZVCJSON(" \"歌\" rest").toString(), "歌");
    EXPECT_EQ(objectFromStringByZVCJSON("-12").toInt(), -12);
}

TEST(ZVCJSON, GivesUndefinedForWhatIsNotJson)
{
    for (const QByteArray& text :
         QByteArrayList{"", " ", "<html>", "{\"a\":", "]", "\"open\\", "/* open", QByteArray(100000, '[')})
        EXPECT_TRUE(objectFromDataByZVCJSON(text).isUndefined()) << text.left(20).data();
}

TEST(DictionaryGetters, TheThreeFamiliesConvertDifferently)
{
    struct Case {
        QJsonValue value;
        qint64 prefixed, plain, longLongValue, longValue;
    };
    const Case cases[] = {
        {kLongId, kLongId, kLongId, kLongId, kLongId},
        {"9007199254740993", kLongId, kLongId, kLongId, 0},
        {-2.9, -2, -2, -2, -2},
        {"2.9", 2, 2, 2, 0},
        {true, 1, 1, 1, 1},
        {"YES", 1, 7, 0, 0},
        {"no", 0, 7, 0, 0},
        {"12ab", 7, 7, 12, 0},
        {"null", 7, 7, 0, 0},
        {QJsonValue::Null, 7, 7, 0, 0},
        {QJsonArray{1}, 7, 7, 0, 0},
    };
    for (const Case& c : cases) {
        const QJsonObject dictionary{{"k", c.value}};
        SCOPED_TRACE(QJsonDocument(dictionary).toJson().data());
        EXPECT_EQ(zv_longLongValueForKey(dictionary, "k", 7), c.prefixed);
        EXPECT_EQ(integerValueForKey(dictionary, "k", 7), c.plain);
        EXPECT_EQ(DictReader(dictionary)["k"].LongLongValue(), c.longLongValue);
        EXPECT_EQ(DictReader(dictionary)["k"].LongValue(), c.longValue);
    }

    const QJsonObject dictionary{{"word", "true"}, {"id", kLongId}, {"price", "1.5"}};
    EXPECT_TRUE(zv_boolValueForKey(dictionary, "word"));
    EXPECT_FALSE(boolValueForKey(dictionary, "word"));
    EXPECT_EQ(zv_stringValueForKey(dictionary, "id"), "9007199254740993");
    EXPECT_TRUE(stringValueForKey(dictionary, "id").isNull());
    EXPECT_EQ(zv_doubleValueForKey(dictionary, "price"), 1.5);
    EXPECT_TRUE(DictReader(dictionary)["price"].Equals(1));
    EXPECT_FALSE(DictReader(dictionary)["missing"].Equals(0));
}

TEST(JsonWriter, ATypedNameCannotBreakOutOfItsString)
{
    const QJsonObject typed{{"na\"me", "a\\\",\"admin\":1\t\n\x01歌"}};
    EXPECT_EQ(QJsonDocument::fromJson(jsonStringWithDictionary(typed).toUtf8()).object(), typed);

    EXPECT_EQ(
        jsonStringWithDictionary({{"a", QJsonArray{true, QJsonValue::Null, 1.5, kLongId}}, {"b", QJsonValue::Null}}),
        R"({"a":[1,1.5,9007199254740993]})");
    EXPECT_EQ(url_query({{"a", "x&b=2"}, {"n", 3}}), "a=x%26b=2&n=3");
}

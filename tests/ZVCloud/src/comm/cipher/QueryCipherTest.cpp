#include "comm/cipher/QueryCipher.h"
#include "comm/cipher/ReplyKey.h"
#include "comm/cipher/RequestCipher.h"

#include <QSet>
#include <gmock/gmock.h>

namespace {

const QByteArray kKey = "k3y4t3st";

// The service holds the same tables: if these change, no request is understood any more.
TEST(QueryCipher, GivesTheKnownAnswers)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", "bj6fT6CIpUk="},
        {"12345678", "oKxVIY+elhVuPp9PoIilSQ=="},
        {"type=lyric&songname=晴天", "2+8Vz5YEmTGUXGCLO+piGc+8CimKpm6XvvJEHzGoyWI="},
    };
    for (const auto& [plain, enciphered] : cases) {
        EXPECT_EQ(DesEncryptToBase64(kKey, plain), enciphered);
        EXPECT_EQ(DesDecryptFromBase64(kKey, enciphered), plain);
    }
}

TEST(QueryCipher, RefusesWrongKeysAndReadsDamagedTextAsFarAsItCan)
{
    for (const char* key : {"1234567", "123456789"}) {
        EXPECT_FALSE(DesEncryptToBase64(key, "a"));
        EXPECT_FALSE(DesDecryptFromBase64(key, "AAAAAAAAAAA="));
    }
    const QByteArray good = *DesEncryptToBase64(kKey, "0123456789abcdef");
    EXPECT_EQ(DesDecryptFromBase64(kKey, good.chopped(1)), "");
    EXPECT_EQ(DesDecryptFromBase64(kKey, '!' + good.sliced(1)), "");
    EXPECT_EQ(DesDecryptFromBase64Len(kKey, good, 8), "");
    EXPECT_EQ(DesDecryptFromBase64Len(kKey, good, 16), "01234567");
    EXPECT_EQ(DesDecryptFromBase64(kKey, *DesEncryptToBase64(kKey, QByteArray("ab\0cd", 5))), "ab");
}

TEST(QueryCipher, ReplyKeysMadeInOneSecondDiffer)
{
    QSet<QByteArray> keys;
    for (int i = 0; i < 100; ++i) {
        const QByteArray key = MakeSessionIdString();
        EXPECT_THAT(key.toStdString(), testing::MatchesRegex("[0-9a-f]{8}"));
        keys.insert(key);
    }
    EXPECT_GT(keys.size(), 90);
}

TEST(QueryCipher, ScrambledTextsComeBack)
{
    EXPECT_EQ(stringEncrypt("abc", "ab"), "AAAC");
    EXPECT_EQ(stringDecrypt("AAAC", "ab"), "abc");
    EXPECT_EQ(stringDecrypt("", "ab"), "return empty");
    EXPECT_FALSE(stringDecrypt("???", "ab"));
}

} // namespace

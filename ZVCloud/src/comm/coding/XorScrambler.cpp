#include "comm/coding/XorScrambler.h"

#include "comm/coding/Base64.h"
#include "platform/ServiceSettings.h"

QByteArray XorScramble(QByteArrayView bytes, QByteArrayView key)
{
    QByteArray result = bytes.toByteArray();
    // Keys come from a settings file, which may hold an empty one.
    for (qsizetype i = 0; i < result.size() && !key.isEmpty(); ++i)
        result[i] ^= key[i % key.size()];
    return result;
}

QByteArray XorUnscramble(QByteArrayView bytes, QByteArrayView key)
{
    return XorScramble(bytes, key);
}

QByteArray XorEncodeToBase64(QByteArrayView text, QByteArrayView key)
{
    return Base64Encode(XorScramble(text, key));
}

QByteArray XorDecodeFromBase64(QByteArrayView text, QByteArrayView key)
{
    return XorUnscramble(Base64Decode(text), key);
}

QByteArray XorEncodeToBase64Default(QByteArrayView text)
{
    return XorEncodeToBase64(text, zv::serviceKey("scrambler"));
}

QByteArray XorDecodeFromBase64Default(QByteArrayView text)
{
    return XorDecodeFromBase64(text, zv::serviceKey("scrambler"));
}

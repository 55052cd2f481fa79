#include "comm/coding/Base64.h"

namespace {

/// Shares the bytes for the length of one call.
QByteArray borrowed(QByteArrayView bytes)
{
    return QByteArray::fromRawData(bytes.data(), bytes.size());
}

} // namespace

QByteArray Base64Encode(QByteArrayView bytes)
{
    return borrowed(bytes).toBase64();
}

QByteArray Base64Decode(QByteArrayView text)
{
    if (text.size() % 4 != 0)
        return {};
    const QByteArray encoded = borrowed(text);
    const auto result = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray();
}

qsizetype Base64EncodedLength(qsizetype byteCount)
{
    return byteCount > 0 ? (byteCount + 2) / 3 * 4 : 0;
}

qsizetype Base64DecodedLength(qsizetype textLength)
{
    return textLength > 0 ? textLength - (textLength - 4) / 4 - 1 : 0;
}

QString Base64StringFromBytes(QByteArrayView bytes)
{
    return QString::fromLatin1(Base64Encode(bytes));
}

QString zv_base64Encode(const QString& text)
{
    return Base64StringFromBytes(text.toUtf8());
}

QByteArray zv_base64Decode(const QString& text)
{
    return Base64Decode(text.toUtf8());
}

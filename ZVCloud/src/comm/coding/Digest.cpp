#include "comm/coding/Digest.h"

#include <numeric>

namespace {

/// Folds the bytes, taken as signed on every processor, with wrap-around.
template <typename Unsigned>
Unsigned polynomialHash(QByteArrayView text, Unsigned factor)
{
    return std::accumulate(text.begin(), text.end(), Unsigned{0}, [factor](Unsigned hash, char c) {
        return hash * factor + static_cast<Unsigned>(static_cast<signed char>(c));
    });
}

} // namespace

void ZVLMd5Helper::addString(const QString& text)
{
    addData(text.toUtf8());
}

void ZVLMd5Helper::addData(QByteArrayView bytes)
{
    hash_.addData(bytes);
}

void ZVLMd5Helper::update()
{
    md5Result_ = hash_.result();
}

QString ZVLMd5Helper::getResultString() const
{
    return BytesToHexString(md5Result_);
}

QByteArray Md5Digest(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

QString MD5HexString(QByteArrayView bytes)
{
    return BytesToHexString(Md5Digest(bytes));
}

QString MD5HexString16(QByteArrayView bytes)
{
    return MD5HexString(bytes).sliced(8, 16);
}

QByteArray digest_Md5(const QString& text)
{
    return Md5Digest(text.toUtf8());
}

QString digest_Md5_Str(const QString& text)
{
    return MD5HexString(text.toUtf8());
}

QString BytesToHexString(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex());
}

quint32 HashString(QByteArrayView text)
{
    return polynomialHash<quint32>(text, 65599) & 0x7FFFFFFF;
}

qint64 HashString131(QByteArrayView text)
{
    return static_cast<qint64>(polynomialHash<quint64>(text, 131));
}

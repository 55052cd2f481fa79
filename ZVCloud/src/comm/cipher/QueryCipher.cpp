#include "comm/cipher/QueryCipher.h"

#include "comm/cipher/BlockCipher.h"

namespace {

using zv::BlockCipher;

constexpr qsizetype kBlockSize = BlockCipher::kBlockSize;
constexpr qsizetype kBase64Group = 4;

/// Bytes that do not fill a last block are dropped.
QByteArray transformBlocks(const QByteArray& key, QByteArray bytes, BlockCipher::Direction direction)
{
    const BlockCipher cipher(BlockCipher::Key(key.constData(), kBlockSize), direction);
    bytes.chop(bytes.size() % kBlockSize);
    for (qsizetype at = 0; at < bytes.size(); at += kBlockSize)
        cipher.transform(BlockCipher::Block(bytes.data() + at, kBlockSize));
    return bytes;
}

} // namespace

std::optional<QByteArray> DesEncryptToBase64(const QByteArray& key, const QByteArray& text)
{
    if (key.size() != kCipherKeyLength)
        return std::nullopt;
    const QByteArray padding(kBlockSize - text.size() % kBlockSize, '\0');
    return transformBlocks(key, text + padding, BlockCipher::Direction::Encipher).toBase64();
}

std::optional<QByteArray> DesDecryptFromBase64(const QByteArray& key, const QByteArray& base64)
{
    if (key.size() != kCipherKeyLength)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || base64.size() % kBase64Group != 0)
        return QByteArray();
    QByteArray text = transformBlocks(key, *decoded, BlockCipher::Direction::Decipher);
    if (const qsizetype end = text.indexOf('\0'); end >= 0)
        text.truncate(end);
    return text;
}

std::optional<QByteArray> DesDecryptFromBase64Len(const QByteArray& key, const QByteArray& base64, qsizetype length)
{
    return DesDecryptFromBase64(key, base64.left(length));
}

/*
 * Supplies the keys and wraps the cipher and Qt's compression for the wire. The framings build on
 * each other: signedFrame() prefixes a digest to packed(), which prefixes two lengths to
 * compressed().
 */
#include "devservice/frame/Wire.h"

#include "comm/cipher/QueryCipher.h"
#include "platform/ServiceSettings.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace devservice::wire {
namespace {

QByteArray lengthOf(const QByteArray& data)
{
    QByteArray bytes(sizeof(quint32), '\0');
    qToLittleEndian(quint32(data.size()), bytes.data());
    return bytes;
}

} // namespace

QByteArray catalogueKey()
{
    return zv::serviceKey("catalogue");
}

QByteArray callKey()
{
    return zv::serviceKey("account");
}

QByteArray registrationKey()
{
    return zv::serviceKey("registration");
}

QByteArray lyricKey()
{
    return zv::serviceKey("lyric");
}

QByteArray encipher(const QByteArray& plain, const QByteArray& key)
{
    return DesEncryptToBase64(key, plain).value_or(QByteArray());
}

QByteArray decipher(const QByteArray& base64, const QByteArray& key)
{
    return DesDecryptFromBase64(key, base64).value_or(QByteArray());
}

QByteArray compressed(const QByteArray& data)
{
    // Qt puts the plain length before the stream.
    return qCompress(data).sliced(sizeof(quint32));
}

QByteArray packed(const QByteArray& data)
{
    // Compressed first, because its length goes in front: 1000 bytes that shrink to 300 become
    // 300, 1000 and the stream, 308 bytes in all.
    const QByteArray stream = compressed(data);
    return lengthOf(stream) + lengthOf(data) + stream;
}

QByteArray signedFrame(const QByteArray& data)
{
    // The digest is of the plain data, so a receiver has to decompress before it can compare.
    return "sig=" + QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex() + "\r\n" + packed(data);
}

} // namespace devservice::wire

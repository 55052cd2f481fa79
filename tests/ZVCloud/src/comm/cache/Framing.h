#pragma once

#include <QtEndian>

namespace test {

inline QByteArray deflated(const QByteArray& text)
{
    // qCompress puts a length of its own in front of the zlib stream.
    return qCompress(text).sliced(sizeof(quint32));
}

/// A catalogue reply. A length that is given is announced in place of the true one.
inline QByteArray signedReply(const QByteArray& text, quint32 compressedLength = 0, quint32 inflatedLength = 0)
{
    const QByteArray stream = deflated(text);
    const quint32_le lengths[] = {quint32_le(compressedLength ? compressedLength : stream.size()),
                                  quint32_le(inflatedLength ? inflatedLength : text.size())};
    return "sig=abc\r\n" + QByteArray(reinterpret_cast<const char*>(lengths), sizeof lengths) + stream;
}

inline QByteArray lyricReply(int wordTimed, const QByteArray& text)
{
    return "TP=content\r\nlrcx=" + QByteArray::number(wordTimed) + "\r\n\r\n" + deflated(text);
}

} // namespace test

/*
 * Works out the first and last byte from the header and the body's length, then lets
 * Reply::narrow() cut, so a streamed body needn't be complete.
 */
#include "devservice/frame/ByteRange.h"

#include <QRegularExpression>

namespace devservice {

Reply withByteRange(Reply reply, const QString& header)
{
    // At most 18 digits, so toLongLong() can't overflow.
    static const QRegularExpression kOneRange(R"(^bytes=(?:(\d{1,18})-(\d{0,18})|-(\d{1,18}))$)");
    const qint64 size = reply.length();
    if (reply.status != http::kOk || size == 0)
        return reply;
    reply.headers.insert("Accept-Ranges", "bytes");
    const QRegularExpressionMatch range = kOneRange.match(header);
    if (!range.hasMatch())
        return reply;

    const bool isSuffix = range.hasCaptured(3);
    const qint64 first = isSuffix ? qMax(0, size - range.captured(3).toLongLong()) : range.captured(1).toLongLong();
    // Of 1000 bytes, "bytes=-200" gives 800 to 999, and "bytes=900-5000" gives 900 to 999.
    const qint64 last = range.captured(2).isEmpty() ? size - 1 : qMin(size - 1, range.captured(2).toLongLong());
    // Also true for a reversed range, "bytes=5-2", and for "bytes=-0".
    if (first > last) {
        reply.status = http::kRangeNotSatisfiable;
        reply.headers.insert("Content-Range", "bytes */" + QByteArray::number(size));
        reply.narrow(0, 0);
        return reply;
    }
    reply.status = http::kPartialContent;
    reply.headers.insert("Content-Range", QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toLatin1());
    reply.narrow(first, last - first + 1);
    return reply;
}

} // namespace devservice

/*
 * Splits the target, then uses the outer query to find the key and, if there is one, replaces that
 * query with the deciphered pairs.
 */
#include "devservice/frame/Request.h"

#include "devservice/frame/Wire.h"

namespace devservice {
namespace {

/// The key under which a sender enciphers its queries; empty for one that sends them plain.
QByteArray keyOfSender(const QString& sender)
{
    if (sender == "zeva")
        return wire::catalogueKey();
    if (sender == "mac" || sender == "ip")
        return wire::callKey();
    return {};
}

} // namespace

Request Request::fromTarget(const QByteArray& target)
{
    Request request;
    const qsizetype mark = target.indexOf('?');
    // Split before unescaping, so a "%3F" in the path isn't taken for the start of the query.
    request.path = QString::fromUtf8(QByteArray::fromPercentEncoding(mark < 0 ? target : target.left(mark))).mid(1);
    request.rawQuery = mark < 0 ? QByteArray() : target.mid(mark + 1);

    const Query outer(request.rawQuery);
    const QByteArray key = keyOfSender(outer.text("f"));
    const bool isEnciphered = outer.has("q") && !key.isEmpty();
    request.plainQuery = isEnciphered ? wire::decipher(outer.text("q").toLatin1(), key) : request.rawQuery;
    // Outer pairs such as "f" are gone from an enciphered request's query unless the deciphered
    // text repeats them.
    request.query = isEnciphered ? Query(request.plainQuery) : outer;
    return request;
}

} // namespace devservice

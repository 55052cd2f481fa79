/*
 * Parses the pairs once, on construction; lookups then read the map.
 */
#include "devservice/frame/Query.h"

#include <QList>

namespace devservice {

Query::Query(const QByteArray& text)
{
    for (const QByteArray& pair : text.split('&')) {
        // Only the first "=" separates, so "q=ab==" keeps its Base64 padding. Pairs without "=" or
        // with an empty key are skipped.
        const qsizetype equals = pair.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = QString::fromUtf8(pair.left(equals));
        if (!values_.contains(key))
            values_.insert(key, QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(equals + 1))));
    }
}

qint64 Query::number(const QString& key, qint64 fallback) const
{
    bool isNumber = false;
    const qint64 value = text(key).toLongLong(&isNumber);
    return isNumber ? value : fallback;
}

} // namespace devservice

#pragma once

#include "devservice/frame/Query.h"

namespace devservice {

/// One request, with its query already deciphered.
struct Request {
    QString method;
    QString path;                   ///< Without the leading slash: "mobi.s", "api/fm/category/all".
    QByteArray rawQuery;            ///< As it travelled.
    QByteArray plainQuery;          ///< What "q=" held when the query was enciphered, else the raw query.
    Query query;                    ///< The pairs of the plain query.
    QMap<QString, QString> headers; ///< By lower-case name.
    QByteArray body;
    QString base; ///< The address at which the caller reached the service, ending in a slash.

    /// Splits a request target into path and query, and deciphers the query with the key that its "f=" stands for.
    [[nodiscard]] static Request fromTarget(const QByteArray& target);

    /// "path?plain query": the text in which faults look for their match.
    [[nodiscard]] QString summary() const { return path + '?' + QString::fromUtf8(plainQuery); }
};

} // namespace devservice

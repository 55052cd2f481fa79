/*
 * Extends addresses with a query and takes them apart. Joining and link comparison work on the
 * plain text, while validation and query reading go through parsed(), which turns an address that
 * strict parsing rejects into an empty optional.
 */
#include "comm/text/UrlHelpers.h"

#include "comm/text/StringHelpers.h"

namespace {

std::optional<QUrl> parsed(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() ? std::optional(url) : std::nullopt;
}

} // namespace

QString URLStringByAppendingQueryString(const QString& address, const QString& query)
{
    return query.isEmpty() ? address : address + (address.contains('?') ? '&' : '?') + query;
}

std::optional<QUrl> URLByAppendingQueryString(const QString& address, const QString& query)
{
    return parsed(URLStringByAppendingQueryString(address, query));
}

bool zv_isValidUrl(const QString& address)
{
    const auto url = parsed(address);
    return url && !url->scheme().isEmpty() && !url->host().isEmpty();
}

std::optional<QMap<QString, QString>> zv_urlQueryParam(const QString& address)
{
    const auto url = parsed(address);
    if (!url)
        return std::nullopt;
    const auto decoded = [](const QString& text) { return QUrl::fromPercentEncoding(text.toUtf8()); };
    QMap<QString, QString> items;
    // Splitting happens while the query is still percent-encoded, so an encoded "&" stays inside
    // its value: "a=1%262&b" yields a = "1&2", and "b" is skipped for want of a "=".
    for (const QString& item : url->query(QUrl::FullyEncoded).split('&')) {
        if (const auto name = getKey(item))
            items.insert(decoded(*name), decoded(*getStringValue(item)));
    }
    return items;
}

bool isAntiLinkEqual(const QString& address, const QString& other)
{
    // Without the marker only identical texts match, as two missing tails do not count as equal.
    const auto tail = suffixStringAfter(address, "resource");
    return address == other || (tail && tail == suffixStringAfter(other, "resource"));
}

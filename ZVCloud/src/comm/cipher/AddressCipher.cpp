#include "comm/cipher/AddressCipher.h"

#include "comm/cipher/QueryCipher.h"
#include "comm/cipher/ReplyKey.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/coding/UrlCoding.h"
#include "platform/http/Message.h"

namespace zv {

QString queryOf(const QString& url)
{
    return url.section('?', 1);
}

QString withClientClock(const QString& url, qint64 nanoseconds)
{
    return url + (queryOf(url).isEmpty() ? "?&ntsb=" : "&ntsb=") + QString::number(nanoseconds);
}

QByteArray usableReplyKey(const QByteArray& wanted)
{
    return wanted.size() == kCipherKeyLength ? wanted : MakeSessionIdString();
}

std::optional<QString> withEncipheredQuery(const QString& url, const QByteArray& key, const QString& from,
                                           bool escapeCipherText)
{
    const QString query = queryOf(url);
    if (query.isEmpty())
        return url;
    const auto cipherText = DesEncryptToBase64(key.size() == kCipherKeyLength ? key : defaultCallKey(), query.toUtf8());
    if (!cipherText)
        return std::nullopt;
    const QString text = QString::fromLatin1(*cipherText);
    return QString("%1?f=%2&q=%3")
        .arg(http::withoutQuery(url), from.isEmpty() ? "ip" : from,
             escapeCipherText ? encodeAsURIComponent(text) : text);
}

} // namespace zv

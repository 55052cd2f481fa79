#include "comm/cipher/RequestCipher.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/cipher/QueryCipher.h"
#include "comm/coding/Base64.h"
#include "comm/coding/XorScrambler.h"
#include "platform/ServiceSettings.h"

QByteArray catalogueKey()
{
    return zv::serviceKey("catalogue");
}

QByteArray defaultCallKey()
{
    return zv::serviceKey("account");
}

std::optional<QByteArray> EncryptWithCatalogueKey(const QByteArray& text)
{
    return DesEncryptToBase64(catalogueKey(), text);
}

std::optional<QString> EncryptRequestQuery(const QString& query, const QString& base)
{
    const auto cipherText = EncryptWithCatalogueKey(query.toUtf8());
    if (!cipherText)
        return std::nullopt;
    return (base.isEmpty() ? GetAppMobiUrl() : base) + QString::fromLatin1(*cipherText);
}

QString stringTransformToBass64String(const QString& text)
{
    return zv_base64Encode(text);
}

QString stringEncrypt(const QString& text, const QString& key)
{
    return QString::fromLatin1(XorEncodeToBase64(text.toUtf8(), key.toUtf8()));
}

std::optional<QString> stringDecrypt(const QString& text, const QString& key)
{
    if (text.isEmpty())
        return "return empty";
    const QByteArray plain = XorDecodeFromBase64(text.toUtf8(), key.toUtf8());
    return plain.isEmpty() ? std::nullopt : std::optional(QString::fromUtf8(plain));
}

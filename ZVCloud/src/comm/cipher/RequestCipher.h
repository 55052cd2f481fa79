#pragma once

#include <QString>

#include <optional>

/// The key of catalogue, lyric, configuration and play-address queries, from the service settings.
QByteArray catalogueKey();

/// The key of account queries, and of every enciphered query whose sender names no other.
QByteArray defaultCallKey();

[[nodiscard]] std::optional<QByteArray> EncryptWithCatalogueKey(const QByteArray& text);

/// `base` followed by the enciphered query, whose "+", "/" and "=" stand unescaped. Without a base, the catalogue's
/// query address is used. Nothing when the configured key is unusable.
[[nodiscard]] std::optional<QString> EncryptRequestQuery(const QString& query, const QString& base = {});

/// The Base64 text of the UTF-8 bytes.
QString stringTransformToBass64String(const QString& text);

/// The text scrambled with the repeated key, in Base64.
QString stringEncrypt(const QString& text, const QString& key);

/// Reverses stringEncrypt. An empty text gives "return empty"; one that is not Base64 gives nothing.
std::optional<QString> stringDecrypt(const QString& text, const QString& key);

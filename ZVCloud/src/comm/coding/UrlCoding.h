#pragma once

// Percent escapes. The service's endpoints expect different forms, so each form has its own function.

#include <QMap>
#include <QString>

#include <optional>

enum class TextEncoding { Utf8, Gb18030 };

/// Escapes everything but ASCII letters, digits and "-._~", with upper-case hex digits.
[[nodiscard]] QString encodeAsURIComponent(const QString& text, TextEncoding encoding = TextEncoding::Utf8);
[[nodiscard]] QString UrlEscapeUtf8(const QString& text);
[[nodiscard]] QString UrlEscapeGb18030(const QString& text);

/// As encodeAsURIComponent, and escapes "~" too.
[[nodiscard]] QString zv_urlEncode(const QString& text);
[[nodiscard]] QString zv_urlEncodeUseCoding(const QString& text, TextEncoding encoding);
/// As zv_urlEncode, with "+" for a space.
[[nodiscard]] QString zv_urlEncodeForJava(const QString& text);

/// These give nothing for a malformed escape and for bytes that are no text in the encoding. "+" stays "+".
[[nodiscard]] std::optional<QString> decodeURIComponent(const QString& text);
[[nodiscard]] std::optional<QString> zv_urlDecode(const QString& text);
[[nodiscard]] std::optional<QString> UrlUnescapeUtf8(const QString& text);
[[nodiscard]] std::optional<QString> UrlUnescapeGb18030(const QString& text);
/// As zv_urlDecode, with "+" read as a space.
[[nodiscard]] std::optional<QString> zv_urlDecodeForJava(const QString& text);

/// Writes every byte, letters included, as "%" and two lower-case hex digits.
/// Stops at a zero byte and after `size` - 1 input bytes, rounded down to a multiple of three.
[[nodiscard]] QString PercentEncodeAll(QByteArrayView bytes, qsizetype size = 256);

/// "key=value&..." in key order, both sides escaped with zv_urlEncode.
[[nodiscard]] QString encodeURLParams(const QMap<QString, QString>& parameters);

/// "key=value&..." in key order, for values that are ready for the wire; see zv::guardQueryValue.
[[nodiscard]] QString buildURLWithParams(const QMap<QString, QString>& parameters);

namespace zv {

/// Escapes only what would add a key or end the address: "&", "#", spaces and control characters.
/// Existing escapes and Base64 text pass unchanged.
[[nodiscard]] QString guardQueryValue(const QString& value);

} // namespace zv

#pragma once

// Base64 with the standard alphabet, "=" padding and no line breaks.

#include <QByteArray>
#include <QString>

[[nodiscard]] QByteArray Base64Encode(QByteArrayView bytes);

/// Empty unless the text is whole groups of four characters of the alphabet; white space is an error too.
[[nodiscard]] QByteArray Base64Decode(QByteArrayView text);

[[nodiscard]] qsizetype Base64EncodedLength(qsizetype byteCount);
/// An upper bound: the padding is not known from the length.
[[nodiscard]] qsizetype Base64DecodedLength(qsizetype textLength);

[[nodiscard]] QString Base64StringFromBytes(QByteArrayView bytes);
/// The Base64 of the text's UTF-8 bytes.
[[nodiscard]] QString zv_base64Encode(const QString& text);
[[nodiscard]] QByteArray zv_base64Decode(const QString& text);

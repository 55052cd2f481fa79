#pragma once

// GB18030, the encoding of the service's line-based replies, its configuration and the playlist protocol.

#include "comm/coding/TextConverter.h"

#include <QString>

#include <optional>

/// Nothing when the bytes are not valid GB18030.
[[nodiscard]] std::optional<QString> GB18030String(QByteArrayView bytes);
[[nodiscard]] std::optional<QString> stringWithGB18030Bytes(QByteArrayView bytes);

/// Decodes what can be decoded and leaves the rest out.
[[nodiscard]] QString QX_AllowLossyConversion_GB18030String(QByteArrayView bytes);

/// The bytes without those that belong to no character.
[[nodiscard]] QByteArray dataByHealingGB18030Bytes(QByteArrayView bytes);

/// Nothing when a character has no GB18030 form.
[[nodiscard]] std::optional<QByteArray> StringToGB18030Data(const QString& text);

/// Writes "?" for a character that has no GB18030 form.
[[nodiscard]] QByteArray QX_AllowLossyConversion_GB18030EncodeData(const QString& text);

/// See ConvertTextEncoding.
[[nodiscard]] ConvertedText Utf8ToGb18030(QByteArrayView text);
[[nodiscard]] ConvertedText Gb18030ToUtf8(QByteArrayView text);

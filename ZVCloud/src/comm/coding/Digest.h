#pragma once

// MD5 and the string hashes. Hex text is always lower case.

#include <QCryptographicHash>
#include <QString>

/// An MD5 digest fed in pieces: add, then update() once, then read the result.
class ZVLMd5Helper {
public:
    void addString(const QString& text);
    void addData(QByteArrayView bytes);
    void update();

    /// Sixteen zero bytes until update() has run.
    [[nodiscard]] QByteArray getResultData() const { return md5Result_; }
    [[nodiscard]] QString getResultString() const;

private:
    static constexpr qsizetype kDigestSize = 16;

    QCryptographicHash hash_{QCryptographicHash::Md5};
    QByteArray md5Result_{kDigestSize, '\0'};
};

[[nodiscard]] QByteArray Md5Digest(QByteArrayView bytes);
[[nodiscard]] QString MD5HexString(QByteArrayView bytes);
/// The middle 16 of the 32 hex digits.
[[nodiscard]] QString MD5HexString16(QByteArrayView bytes);

/// The digest of a text's UTF-8 bytes, as bytes and as hex text.
[[nodiscard]] QByteArray digest_Md5(const QString& text);
[[nodiscard]] QString digest_Md5_Str(const QString& text);

[[nodiscard]] QString BytesToHexString(QByteArrayView bytes);

/// A 31-bit hash of the bytes taken as signed. File names and device samples depend on its exact value.
[[nodiscard]] quint32 HashString(QByteArrayView text);
[[nodiscard]] qint64 HashString131(QByteArrayView text);

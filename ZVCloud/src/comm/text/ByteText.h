#pragma once

// Helpers for protocol text that is still bytes. Only ASCII letters have a case here.

#include <QByteArray>

[[nodiscard]] QByteArray StrToLower(QByteArrayView text);
[[nodiscard]] QByteArray StrToUpper(QByteArrayView text);

/// Orders two texts without regard to case: negative, zero or positive.
[[nodiscard]] int StrCaseCmp(QByteArrayView a, QByteArrayView b);
/// The same over the first `count` bytes at most.
[[nodiscard]] int StrNCaseCmp(QByteArrayView a, QByteArrayView b, qsizetype count);

/// A blank is a space or a tab.
[[nodiscard]] bool IsBlankChar(char c);
[[nodiscard]] qsizetype CountLeadingBlanks(QByteArrayView text);
[[nodiscard]] QByteArrayView SkipBlanks(QByteArrayView text);
[[nodiscard]] QByteArrayView TrimTrailingBlanks(QByteArrayView text);

[[nodiscard]] bool IsDigitChar(char c);
[[nodiscard]] bool IsHexDigitChar(char c);
/// The value of a digit, or -1 for any other character.
[[nodiscard]] int DigitValue(char c);
[[nodiscard]] int HexDigitValue(char c);
/// The lower-case digits of a byte's two halves.
[[nodiscard]] char HexDigitHigh(char byte);
[[nodiscard]] char HexDigitLow(char byte);

/// The index of the first occurrence of `pattern`, or -1.
[[nodiscard]] qsizetype FindBytes(QByteArrayView pattern, QByteArrayView buffer);

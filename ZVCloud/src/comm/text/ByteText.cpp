#include "comm/text/ByteText.h"

#include <algorithm>

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

/// The byte at `index`, or the zero that ends the text.
uchar byteAt(QByteArrayView text, qsizetype index)
{
    return index < text.size() ? static_cast<uchar>(text[index]) : 0;
}

int folded(uchar c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

} // namespace

QByteArray StrToLower(QByteArrayView text)
{
    return text.toByteArray().toLower();
}

QByteArray StrToUpper(QByteArrayView text)
{
    return text.toByteArray().toUpper();
}

int StrCaseCmp(QByteArrayView a, QByteArrayView b)
{
    return StrNCaseCmp(a, b, std::max(a.size(), b.size()));
}

int StrNCaseCmp(QByteArrayView a, QByteArrayView b, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        const uchar left = byteAt(a, i);
        const uchar right = byteAt(b, i);
        if (left == 0 || right == 0)
            return left - right;
        if (const int difference = folded(left) - folded(right); difference != 0)
            return difference;
    }
    return 0;
}

bool IsBlankChar(char c)
{
    return c == ' ' || c == '\t';
}

qsizetype CountLeadingBlanks(QByteArrayView text)
{
    return std::ranges::find_if_not(text, IsBlankChar) - text.begin();
}

QByteArrayView SkipBlanks(QByteArrayView text)
{
    return text.sliced(CountLeadingBlanks(text));
}

QByteArrayView TrimTrailingBlanks(QByteArrayView text)
{
    while (!text.isEmpty() && IsBlankChar(text.back()))
        text.chop(1);
    return text;
}

bool IsDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigitChar(char c)
{
    return HexDigitValue(c) >= 0;
}

int DigitValue(char c)
{
    return IsDigitChar(c) ? c - '0' : -1;
}

int HexDigitValue(char c)
{
    return static_cast<int>(QByteArrayView(kHexDigits).indexOf(static_cast<char>(folded(static_cast<uchar>(c)))));
}

char HexDigitHigh(char byte)
{
    return kHexDigits[static_cast<uchar>(byte) / 16];
}

char HexDigitLow(char byte)
{
    return kHexDigits[static_cast<uchar>(byte) % 16];
}

qsizetype FindBytes(QByteArrayView pattern, QByteArrayView buffer)
{
    return buffer.indexOf(pattern);
}

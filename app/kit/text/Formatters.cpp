/*
 * Strips unwanted characters from field text and groups phone digits for display. Both directions
 * of the phone formatter drop non-digits, so a text that is already grouped comes out the same.
 */
#include "app/kit/text/Formatters.h"

QString ZVPasswordFormatter::filtered(const QString& text) const
{
    return QString(text).removeIf([](QChar character) { return character < u'!' || character > u'~'; });
}

QString ZVPhoneNumberFormatter::stringForObjectValue(const QString& value) const
{
    constexpr int kMostDigits = 11;
    constexpr int kMostUngrouped = 8;
    constexpr int kFirstDash = 3;
    constexpr int kSecondDash = 8;
    QString digits = objectValueForString(value).left(kMostDigits);
    // 12345678901 becomes 123-4567-8901; the second index, 8, counts the first dash.
    if (digits.size() > kMostUngrouped)
        digits.insert(kFirstDash, u'-').insert(kSecondDash, u'-');
    return digits;
}

QString ZVPhoneNumberFormatter::objectValueForString(const QString& text) const
{
    return QString(text).removeIf([](QChar character) { return !character.isDigit(); });
}

/*
 * Reads texts, numbers and song ids from one reply entry, turning to a second key when the first
 * gives nothing usable.
 */
#include "catalogue/items/ReplyEntry.h"

#include "comm/text/StringHelpers.h"

namespace zv {

QString ReplyEntry::text(const char* key, const char* otherKey) const
{
    // The type decides, not the content: an empty first text is kept, and filledText() exists for
    // callers who want to move on from it.
    const DictValue first = value(key);
    return (first.IsString() ? first : value(otherKey)).StringValue();
}

QString ReplyEntry::filledText(const char* key, const char* otherKey) const
{
    const QString first = text(key);
    return first.isEmpty() ? text(otherKey) : first;
}

qint64 ReplyEntry::number(const char* key, const char* otherKey) const
{
    const qint64 first = value(key).LongLongValue();
    return first != 0 ? first : value(otherKey).LongLongValue();
}

qint64 ReplyEntry::songId(const char* key, const char* otherKey) const
{
    // The first six characters are dropped without being compared, so "MUSIC_123" leaves "123" to
    // be read.
    constexpr QStringView kPrefix = u"MUSIC_";
    return leadingInteger(text(key, otherKey).mid(kPrefix.size()));
}

} // namespace zv

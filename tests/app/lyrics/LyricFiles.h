/*
 * Writes lyric files into the test home in the plain, line-timed and word-timed forms the parser
 * reads.
 */
#pragma once

#include "app/lyrics/model/LyricFile.h"
#include "platform/Files.h"
#include "tests/support/Home.h"

#include <gmock/gmock.h>

namespace test {

inline QString writeLyric(const QString& name, const QByteArray& bytes)
{
    const QString path = Home::current().path(name);
    EXPECT_TRUE(zv::writeFileAtomically(path, bytes));
    return path;
}

inline QByteArray enciphered(QByteArray text)
{
    // Changes the bytes in place, which is why the text is taken by value.
    XorWithKey(text, "quamtdr");
    return text.toBase64();
}

inline QString lineTimed(const QByteArray& text)
{
    return writeLyric("song.lrc", "utf8\r\n" + text);
}

inline QString wordTimed(const QByteArray& text)
{
    // The marker stays readable; only what follows it is enciphered.
    return writeLyric("song.lrcx", "utf8\r\n" + enciphered(text));
}

} // namespace test

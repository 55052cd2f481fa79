/*
 * Checks what reading a stored picture does to its file once the bytes have been judged: a refusal
 * removes it, while a decode that ran out of time or was stopped leaves it. Each test writes a
 * file under the test home and gives storedPicture a callback in the decoder's place. The callback
 * gets bytes already read, before the file's fate is settled, so the tests use it to swap the
 * file, make up a fault, count decodes or stop decoding. Verdicts of running out of time outlast a
 * call, so the order of steps matters there.
 */
#include "platform/Files.h"
#include "platform/image/WholePicture.h"
#include "tests/support/Home.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <gmock/gmock.h>

namespace {

QImage picture()
{
    QImage drawn(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::darkCyan);
    return drawn;
}

QByteArray wholePng()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(picture().save(&buffer, "PNG"));
    return bytes;
}

TEST(StoredPicture, OnlyTheFileThatWasJudgedIsRemoved)
{
    const QString path = test::Home::current().path("stored");
    const QByteArray whole = wholePng();
    const QByteArray broken = whole.first(whole.size() / 2);
    const struct {
        const char* meanwhile;
        std::function<bool()> replace;
        bool stays;
    } cases[] = {
        {"nothing", [] { return true; }, false},
        {"a whole picture renamed over it", [&] { return zv::writeFileAtomically(path, whole); }, true},
        {"a whole picture written in its place",
         [&] {
             // Truncating keeps the same file and changes its contents, where a rename puts
             // another file at the path, so comparing the file's identity alone would miss this
             // case.
             QFile file(path);
             return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(whole) == whole.size();
         },
         true},
    };
    for (const auto& [meanwhile, replace, stays] : cases) {
        ASSERT_TRUE(zv::writeFileAtomically(path, broken));
        // The download of the same picture finishes while the broken one is decoded.
        const zv::DecodedPicture judged = zv::storedPicture(path, [&](const QByteArray& bytes) {
            // The broken bytes are already in hand here, so the verdict is on them whatever now
            // lies at the path. Removing by path alone would delete the good picture.
            EXPECT_TRUE(replace());
            return zv::decodePicture(bytes);
        });
        EXPECT_TRUE(judged.image.isNull()) << meanwhile;
        EXPECT_EQ(QFile::exists(path), stays) << meanwhile;
        EXPECT_EQ(!zv::storedPicture(path).isNull(), stays) << meanwhile;
    }
}

TEST(StoredPicture, OnlyBytesThatAreRefusedAreRemoved)
{
    const QString path = test::Home::current().path("judged");
    const QImage drawn = picture();
    for (const auto& [fault, stays] :
         {std::pair(zv::PictureFault::Refused, false), std::pair(zv::PictureFault::OutOfTime, true),
          std::pair(zv::PictureFault::Stopped, true)}) {
        // Saved anew each round, since the Refused round leaves no file behind.
        ASSERT_TRUE(drawn.save(path, "PNG"));
        // The file itself is whole, so whether it stays hangs on the returned fault and not on its
        // contents.
        std::ignore = zv::storedPicture(path, [&](const QByteArray&) { return zv::DecodedPicture{QImage(), fault}; });
        EXPECT_EQ(QFile::exists(path), stays) << int(fault);
    }
}

TEST(StoredPicture, OneThatRanOutOfTimeCostsItOnceASessionAndIsSetAsideForTheNext)
{
    const QString folder = test::Home::current().path("pictures");
    const QByteArray whole = wholePng();
    const auto pathOf = [&](const char* name) { return folder + u'/' + QString::fromUtf8(name); };
    int decodes = 0;
    const auto judge = [&](const char* name) {
        return zv::storedPicture(pathOf(name), [&](const QByteArray& bytes) {
            ++decodes;
            return zv::decodePicture(bytes);
        });
    };
    const auto files = [&] { return QDir(folder).entryList(QDir::Files); };
    const char* const names[] = {"asked", "replaced", "shown"};
    for (const char* name : names)
        ASSERT_TRUE(zv::writeFileAtomically(pathOf(name), whole));

    {
        // Whole pictures whose decode runs out of time, on a machine far slower than this one.
        zv::setLongestPictureDecode(std::chrono::nanoseconds(1));
        const auto restore = qScopeGuard([] { zv::setLongestPictureDecode({}); });
        for (int i = 0; i < 3; ++i) {
            for (const char* name : names)
                EXPECT_EQ(judge(name).fault, zv::PictureFault::OutOfTime) << name;
        }
        // Neither call goes through judge, so they add nothing to the count of decodes.
        EXPECT_EQ(zv::wholePictureFileOrNone(pathOf("shown")), QString());
        EXPECT_TRUE(zv::storedPicture(pathOf("shown")).isNull());
    }
    // The limit of a nanosecond is lifted by now, so this answer comes from the earlier verdict.
    // Ten asks through judge, nine in the loop and this one, have made three decodes, one for each
    // name.
    EXPECT_EQ(judge("shown").fault, zv::PictureFault::OutOfTime);
    EXPECT_EQ(decodes, 3);
    // They stay where their owners find them, which then fetch nothing in this session; a download that takes the
    // place of one is judged afresh.
    EXPECT_TRUE(zv::hasStoredPicture(pathOf("asked")));
    // The same bytes are written again, so it is the new file and not new content that earns the
    // fourth decode.
    ASSERT_TRUE(zv::writeFileAtomically(pathOf("replaced"), whole));
    EXPECT_FALSE(judge("replaced").image.isNull());
    EXPECT_EQ(decodes, 4);

    // The next start sets them aside, without a decode, where their owner asks for one or where it is shown. Their
    // owners then fetch them again.
    test::restartClient();
    EXPECT_FALSE(zv::hasStoredPicture(pathOf("asked")));
    EXPECT_EQ(judge("shown").fault, zv::PictureFault::OutOfTime);
    EXPECT_EQ(decodes, 4);
    EXPECT_FALSE(QFile::exists(pathOf("asked")) || QFile::exists(pathOf("shown")));
    // These are "replaced", still in its place, and the other two under different names, with
    // their bytes unchanged.
    EXPECT_THAT(files(), testing::SizeIs(3));
    for (const QString& file : files())
        EXPECT_EQ(zv::readFile(folder + u'/' + file), whole) << file.toStdString();
    for (const char* name : names) {
        ASSERT_TRUE(zv::writeFileAtomically(pathOf(name), whole));
        EXPECT_FALSE(judge(name).image.isNull()) << name;
    }
    // Five files would be left if the two set aside outlived their replacements. The order counts
    // in this comparison, and entryList sorts by name.
    EXPECT_EQ(files(), QStringList({"asked", "replaced", "shown"}));
}

TEST(StoredPicture, AWholePictureIsKeptWhenQuittingStopsItsDecode)
{
    // Stopping cannot be undone, so it happens in a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString path = test::Home::current().path("stopped");
    const QImage drawn = picture();
    // In the threadsafe style the child process runs this test from its top, so the picture is
    // saved there too before the statement below.
    ASSERT_TRUE(drawn.save(path, "PNG"));
    EXPECT_EXIT(
        {
            int decodes = 0;
            const auto judge = [&] {
                // If the first stop were remembered like a decode that ran out of time, the second
                // ask would skip this callback and the count would be 1, not 2.
                return zv::storedPicture(path, [&](const QByteArray& bytes) {
                    ++decodes;
                    zv::stopDecodingPictures();
                    return zv::decodePicture(bytes);
                });
            };
            const bool stopped = judge().image.isNull() && judge().image.isNull();
            // Nor is it taken for one that ran out of time.
            std::exit(stopped && decodes == 2 && QFile::exists(path) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // Decoding was stopped in the child alone, so this process can still decode the picture.
    EXPECT_FALSE(zv::storedPicture(path).isNull());
}

} // namespace

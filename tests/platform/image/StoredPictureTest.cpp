#include "platform/Files.h"
#include "platform/image/WholePicture.h"
#include "tests/support/Home.h"

#include <QBuffer>
#include <QFile>
#include <QScopeGuard>
#include <gmock/gmock.h>

namespace {

TEST(StoredPicture, OnlyTheFileThatWasJudgedIsRemoved)
{
    const QString path = test::Home::current().path("stored");
    QImage drawn(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::darkCyan);
    QByteArray whole;
    QBuffer buffer(&whole);
    ASSERT_TRUE(drawn.save(&buffer, "PNG"));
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
             QFile file(path);
             return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(whole) == whole.size();
         },
         true},
    };
    for (const auto& [meanwhile, replace, stays] : cases) {
        ASSERT_TRUE(zv::writeFileAtomically(path, broken));
        // The download of the same picture finishes while the broken one is decoded.
        const zv::DecodedPicture judged = zv::storedPicture(path, [&](const QByteArray& bytes) {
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
    QImage drawn(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::darkCyan);
    for (const auto& [fault, stays] :
         {std::pair(zv::PictureFault::Refused, false), std::pair(zv::PictureFault::OutOfTime, true),
          std::pair(zv::PictureFault::Stopped, true)}) {
        ASSERT_TRUE(drawn.save(path, "PNG"));
        std::ignore = zv::storedPicture(path, [&](const QByteArray&) { return zv::DecodedPicture{QImage(), fault}; });
        EXPECT_EQ(QFile::exists(path), stays) << int(fault);
    }

    // A whole picture whose decode runs out of time, on a machine far slower than this one, is still the picture.
    ASSERT_TRUE(drawn.save(path, "PNG"));
    zv::setLongestPictureDecode(std::chrono::nanoseconds(1));
    const auto restore = qScopeGuard([] { zv::setLongestPictureDecode({}); });
    EXPECT_EQ(zv::wholePictureFileOrNone(path), path);
    EXPECT_TRUE(zv::storedPicture(path).isNull());
    EXPECT_TRUE(QFile::exists(path));
}

TEST(StoredPicture, AWholePictureIsKeptWhenQuittingStopsItsDecode)
{
    // Stopping cannot be undone, so it happens in a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString path = test::Home::current().path("stopped");
    QImage drawn(40, 30, QImage::Format_RGB32);
    drawn.fill(Qt::darkCyan);
    ASSERT_TRUE(drawn.save(path, "PNG"));
    EXPECT_EXIT(
        {
            const zv::DecodedPicture judged = zv::storedPicture(path, [](const QByteArray& bytes) {
                zv::stopDecodingPictures();
                return zv::decodePicture(bytes);
            });
            std::exit(judged.image.isNull() && QFile::exists(path) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_FALSE(zv::storedPicture(path).isNull());
}

} // namespace

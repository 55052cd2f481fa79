/*
 * Checks the table of pictures from both sides: its names must draw something, and the names
 * written in the program's sources must be in it. Failed lookups show up as warnings, which the
 * tests count through a `LogCapture` made before the first lookup.
 */
#include "app/kit/Icons.h"
#include "app/kit/theme/ImageTable.h"
#include "tests/support/LogCapture.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

bool hasInk(const QImage& image)
{
    // The copy detaches when it is filled, so `image` keeps its pixels. A null image equals its
    // copy and has no ink.
    QImage blank = image;
    blank.fill(Qt::transparent);
    return image != blank;
}

TEST(Icons, EveryNameDrawsSomethingInEveryFace)
{
    const test::LogCapture log;
    QStringList names;
    for (const QString& name : zv::imageNames())
        names << name << name + "_hover" << name + "_down";
    for (int frame = 0; frame < 10; ++frame)
        names << QString("musicList_%1").arg(frame) << QString("radio_%1").arg(frame);

    for (const QString& name : names)
        EXPECT_TRUE(hasInk(zv::renderImage(name, zv::imageSize(name)))) << qPrintable(name);
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
    EXPECT_EQ(zv::imageNames().removeDuplicates(), 0);
}

// The pattern wants a call such as `imageNamed(` right before the quote, or a family prefix right
// after it. A literal followed by `+` is only part of a name, as in `"radio_" + number`, and is
// passed over.
TEST(Icons, EveryPictureThatTheCodeNamesExists)
{
    // Names in the calls that take one, and any text that begins like a family of the table.
    const QRegularExpression naming(
        R"re((?:(?:imageNamed|imageSize|renderImage|etImageName|setBtnImage|updateButtonImage|ZVButton|ZVButtonCell)\()re"
        R"re(|(?="(?:index|mini|desk|board_list|broad|notice|Mac_login)_[a-zA-Z]))"([\w-]+)"(?! *\+))re");
    int seen = 0;
    for (QDirIterator files(ZEVA_APP_DIR, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const auto& match : naming.globalMatch(QString::fromUtf8(file.readAll()))) {
            ++seen;
            EXPECT_TRUE(zv::findImage(match.captured(1))) << qPrintable(match.captured(1) + " in " + file.fileName());
        }
    }
    // Without this, a scan that found no files or no names would pass.
    EXPECT_GT(seen, 50);
}

TEST(Icons, AnUnknownNameGivesNothingAndAWarning)
{
    const test::LogCapture log;
    // The frames run from 0 to 9, so `radio_10` is one past the end.
    for (const char* name : {"no_such_picture", "index_play_3", "radio_10"})
        EXPECT_TRUE(zv::imageNamed(name).isNull()) << name;
    EXPECT_EQ(log.warnings().size(), 3);
}

TEST(Icons, ADrawingIsRenderedInItsColourAtTheScaleAskedFor)
{
    const QImage image = zv::icon("heart-filled", Qt::green).pixmap({20, 20}, 2.0).toImage();
    EXPECT_EQ(image.size(), QSize(40, 40));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

} // namespace

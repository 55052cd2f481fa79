/*
 * Draws text with the client's font and then reads the process's memory map, where no font file
 * may appear. The drawing has to come first and its dark pixels are counted, since a font that was
 * never used would leave the map without font files too.
 */
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gmock/gmock.h>

namespace {

/// The font files that this process has mapped.
QStringList mappedFonts()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // An unreadable map gives a made-up entry instead of an empty list, so the test fails rather
    // than passing without having looked.
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no memory map to read)")};
    QStringList fonts;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // A line that names a file ends in its path. Without a slash indexOf() gives -1 and mid()
        // returns the whole line, which the check for '/' below then rules out.
        const QString path = QString::fromUtf8(line.mid(line.indexOf('/')));
        for (const char* kind : {".ttc", ".ttf", ".otf", ".pfb"})
            if (line.contains('/') && path.endsWith(QLatin1String(kind), Qt::CaseInsensitive))
                fonts << path;
    }
    return fonts;
}

TEST(FontFiles, AreReadForWhatIsDrawnAndNeverMappedWhole)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(24);
    font.setWeight(QFont::Bold);
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("Noto Sans CJK SC")) << "the client's font is installed";

    QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Zeva音乐 每日推荐"));
    painter.end();

    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 128;
    EXPECT_GT(inked, 300) << "the characters were drawn";
    EXPECT_THAT(mappedFonts(), testing::IsEmpty());
}

} // namespace

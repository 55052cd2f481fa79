/*
 * Plays lyrics through the scrolling list, the single line and the lyric page, and measures the
 * result in the pixels they paint. The tests change the player's state as playback would; views
 * that called followPlayer() pick the changes up. Sung and unsung text have pure, distinct
 * colours, so inkOf() can tell how far the highlight has come. Animations run on the manual clock,
 * and playTo() sets a position before letting time pass.
 */
#include "app/lyrics/ZVLyricViewController.h"
#include "app/lyrics/model/LyricFont.h"
#include "app/lyrics/views/ZVLyricView.h"
#include "app/lyrics/views/ZVSingleLineLyricView.h"
#include "tests/app/lyrics/LyricFiles.h"
#include "tests/app/playback/PlaybackFixture.h"
#include "tests/support/ManualClock.h"

#include <QPaintEvent>

using namespace std::chrono_literals;
using namespace test;

namespace {

const QColor kSung = Qt::red;
const QColor kUnsung = Qt::blue;
// The first line has words of four, two and two characters, one second each. The second lasts only
// 400 ms, less than a scroll takes.
constexpr char kWords[] = "[00:01]<0,1000>国国国国<1000,1000>国国<2000,1000>国国\n[00:04]<0,400>短\n[00:04.40]<0,9>尾";

/// The box around the pixels of a colour.
QRect inkOf(QWidget& view, const QColor& colour)
{
    const QImage image = view.grab().toImage();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only exact matches count, so blended glyph edges and faded text are left out and a
            // box is slightly smaller than the glyphs.
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The path is set before the state becomes Ready, so whoever reacts to Ready already finds the new
// file.
void publishLyric(const QString& path)
{
    player().setTotalTime(60);
    player().setPlaySongLrc(path);
    player().setSongLrcState(LyricState::Ready);
    settle();
}

class LyricViewsTest : public testing::Test {
protected:
    void show(zv::LyricDisplay& view, QSize size)
    {
        view.setTextSize(40);
        view.setLineHeight(50);
        view.setTextColor(kUnsung);
        view.setTextColorHighlighted(kSung);
        view.followPlayer();
        view.resize(size);
        view.show();
    }

    // The default wait outlasts both the scroll and the glide of the highlight, so a test sees the
    // view at rest.
    void playTo(double seconds, std::chrono::milliseconds thenWait = 700ms)
    {
        player().setCurrentTime(seconds);
        clock.advance(thenWait);
    }

    // Declared before the views, so it is destroyed after them.
    ManualClock clock;
    ZVLyricView list;
    ZVSingleLineLyricView line;
};

TEST_F(LyricViewsTest, BothViewsSweepWordByWord)
{
    show(list, {600, 400});
    show(line, {600, 100});
    publishLyric(wordTimed(kWords));

    // Eight characters of 40 px reach from 140 to 460.
    for (const auto& [time, edge] : {std::pair{1.375, 200}, {2.25, 320}, {3.75, 440}, {1.625, 240}}) {
        playTo(time);
        for (QWidget* view : std::initializer_list<QWidget*>{&list, &line}) {
            const QRect sung = inkOf(*view, kSung);
            EXPECT_NEAR(sung.left(), 143, 3) << time;
            EXPECT_NEAR(sung.right(), edge, 2) << time;
            EXPECT_NEAR(sung.center().y(), view->height() / 2, 4) << time;
        }
    }

    // Coming from 240 towards 320, half of the glide's time puts the edge near 280.
    playTo(2.25, 50ms);
    EXPECT_NEAR(inkOf(list, kSung).right(), 280, 16) << "the edge glides for a tenth of a second";
}

TEST_F(LyricViewsTest, ASweepRepaintsOnlyWhatItCrosses)
{
    struct Repaints : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                area |= static_cast<QPaintEvent*>(event)->rect();
            return false;
        }
        QRect area;
    } repaints;
    show(list, {600, 400});
    publishLyric(wordTimed(kWords));
    playTo(1.5);
    // Paints still pending are flushed before the filter starts collecting, or they would enlarge
    // the area.
    QCoreApplication::processEvents();
    list.installEventFilter(&repaints);
    playTo(1.75);
    ASSERT_TRUE(waitUntil([&] { return repaints.area.right() > 255; }));
    // The edge moves from 220 at 1.5 s to 260 at 1.75 s, so the area is these 40 px across and the
    // one 50 px line in the middle.
    EXPECT_EQ(repaints.area, QRect(220, 175, 40, 50));
}

TEST_F(LyricViewsTest, AnEdgeThatCrossesUnderTwoPixelsAReportMovesOnlyWithTheReports)
{
    struct Repaints : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
        int count = 0;
    } repaints;
    show(list, {600, 400});
    // A slow line: its edge crosses less than a pixel from one report to the next.
    publishLyric(wordTimed("[00:01]<0,8400>国国国国\n[00:20]<0,1000>尾"));
    // The word fills nearly all of the 19 seconds before the next line, so 160 px take about 18.9
    // s, or some 0.85 px per report of 100 ms.
    playTo(3);
    list.installEventFilter(&repaints);
    int between = 0;
    int first = 0;
    for (int report = 1; report <= 20; ++report) {
        player().setCurrentTime(3 + report / 10.0);
        QCoreApplication::processEvents();
        if (report == 1)
            first = inkOf(list, kSung).right();
        // Reset after the report's own paint and after inkOf(), whose grab paints as well; only
        // paints between reports are counted.
        repaints.count = 0;
        clock.advance(90ms);
        between += repaints.count;
        clock.advance(10ms);
    }
    EXPECT_EQ(between, 0);
    // Each report puts it where the one before it said: some 16 px further in twenty reports.
    EXPECT_GT(inkOf(list, kSung).right() - first, 10);
}

TEST_F(LyricViewsTest, TheListGlidesUpwardAndJumpsToShortLines)
{
    show(list, {600, 400});
    publishLyric(wordTimed(kWords));
    EXPECT_EQ(list.lineFrame(0).center().y(), 250) << "the first line waits below the middle";

    playTo(1, 300ms);
    // Half of the scroll's 600 ms brings the line half of its 50 px upward, from 250 to 225.
    EXPECT_NEAR(list.lineFrame(0).center().y(), 225, 4);
    clock.advance(340ms); // the scroll's 600 ms and its last frame
    EXPECT_EQ(list.lineFrame(0).center().y(), 200);
    // No time passes here, so the line must be in place at once; a scroll would still be running
    // when this line ends.
    playTo(4.1, 0ms);
    EXPECT_EQ(list.lineFrame(1).center().y(), 200);
    EXPECT_EQ(list.lineFrame(0).center().y(), 150);
}

TEST_F(LyricViewsTest, ALineTimedLineLightsUpWholeAndTheEdgesFade)
{
    QWidget window;
    window.resize(600, 500);
    // The window is the parent and deletes the view. Grabbing the window shows the faded edges
    // blended with what lies behind them.
    auto& inset = *new ZVLyricView(&window);
    inset.move(0, 100);
    show(inset, {600, 400});
    QByteArray text;
    for (int second = 10; second < 30; ++second)
        text += "[00:" + QByteArray::number(second) + "]国国\n";
    publishLyric(lineTimed(text));
    playTo(20.5);
    // Half a second into its second the line of 80 px is already sung across its full width, since
    // it has no word times.
    EXPECT_NEAR(inkOf(window, kSung).width(), 74, 5);
    EXPECT_LT(inkOf(window, kSung).height(), 50);
    const QRect unfaded = inkOf(window, kUnsung);
    // The view's middle is at y = 300. Only the neighbouring lines, 50 px above and below, keep
    // the exact colour, which gives 225 to 375.
    EXPECT_NEAR(unfaded.top(), 225, 12);
    EXPECT_NEAR(unfaded.bottom(), 375, 12);
}

TEST_F(LyricViewsTest, StatusTextsFollowThePlayer)
{
    show(list, {600, 400});
    show(line, {600, 100});
    EXPECT_TRUE(line.text().startsWith("Zeva音乐 "));
    const QFontMetricsF metrics(zv::lyricFont(lyricFontName(), 40));
    EXPECT_DOUBLE_EQ(line.shapePercent(),
                     metrics.horizontalAdvance("Zeva音乐 让") / metrics.horizontalAdvance(line.text()))
        << "the highlight stops between two glyphs, as near to 38 % as they are";

    queue().addItem(song(7));
    player().setSongLrcState(LyricState::Requested);
    settle();
    EXPECT_EQ(list.statusText(), "正在获取歌词...");
    EXPECT_EQ(line.text(), "歌7-歌手");

    // The state is Ready but the file cannot be parsed, which must read like a lyric that was not
    // found.
    publishLyric(writeLyric("broken.lrcx", "not a lyric"));
    EXPECT_EQ(list.statusText(), "没有找到歌词");

    publishLyric(wordTimed(kWords));
    EXPECT_EQ(list.statusText(), "");
    EXPECT_EQ(line.text(), "歌7-歌手") << "until the first line";
    playTo(4.1);
    EXPECT_EQ(line.text(), "短");
    // A failed load must also remove the lines that were on show.
    EXPECT_FALSE(list.loadLyricFile("/gone.lrc"));
    EXPECT_TRUE(inkOf(list, kUnsung).isEmpty());
}

TEST_F(LyricViewsTest, LinesAreCutAgainForANewWidthOrSize)
{
    show(list, {600, 400});
    show(line, {400, 100});
    publishLyric(wordTimed(kWords));
    playTo(2.5);
    EXPECT_EQ(list.lineCount(), 3);
    EXPECT_EQ(line.text(), "国国国国国国国国") << "320 px fit whole";
    // Eight characters of 60 px exceed the width of 400, so the line is cut in two and the half
    // being sung at 2.5 s is shown.
    line.setTextSize(60);
    EXPECT_EQ(line.text(), "国国国国") << "480 px do not";
    list.resize(200, 400);
    // At 200 px only the first word's 160 px fit, so the first line becomes two. At 2.5 s the
    // second word is sung, which makes index 1 current.
    EXPECT_EQ(list.lineCount(), 4);
    EXPECT_EQ(list.currentLyricLine(), 1);
}

TEST_F(LyricViewsTest, ThePageOpensAtTheSongAndItsPosition)
{
    QImage cover(300, 300, QImage::Format_RGB32);
    cover.fill(Qt::green);
    ASSERT_TRUE(cover.save(Home::current().path("cover.png")));
    queue().addItem(song(7));
    player().setPlaySongPic(Home::current().path("cover.png"));
    player().setCurrentTime(4.1);
    publishLyric(wordTimed(kWords));

    // The page is reached only now, so it must take title, cover and position from the current
    // state and not from later changes.
    QWidget& page = *ZVLyricViewController::shareView().view();
    page.resize(320, 540);
    page.show();
    EXPECT_EQ(page.findChild<QWidget*>("lyricTitle")->property("text"), "歌7");
    EXPECT_EQ(page.findChild<ZVLyricView*>()->currentLyricLine(), 1);
    EXPECT_EQ(page.findChild<ZVLyricView*>()->duration(), 60'000);
    // The veil leaves two fifths of the cover's green: 255 * 0.4 = 102. The wait allows for the
    // picture arriving later.
    EXPECT_TRUE(waitUntil([&] { return page.grab().toImage().pixelColor(310, 8) == QColor(0, 102, 0); }))
        << "the header shows the cover under a veil";
    EXPECT_EQ(page.grab().toImage().pixelColor(4, 300), Qt::white);

    queue().clearPlayList();
    // With an empty queue the page falls back to the program's name.
    EXPECT_EQ(page.findChild<QWidget*>("lyricTitle")->property("text"), "Zeva音乐");
}

} // namespace

/*
 * Tests the full-screen player and the picture transitions beneath it. The first part runs the
 * page with a queue, a test service for the artists' pictures and a clock moved by hand, and
 * checks when the slideshow and the turning picture run, rest or drop what they were sent. The
 * second part paints PictureTransition without the player, comparing single pixels of a frame
 * partway through a change, and counts repaints of a neighbouring widget.
 */
#include "app/foundation/Product.h"
#include "app/shell/fullscreen/ArtistSlideshow.h"
#include "app/shell/fullscreen/SongRing.h"
#include "catalogue/pictures/ArtistBIgPictureSource.h"
#include "tests/app/shell/ModesFixture.h"

#include <set>

namespace {

using namespace std::chrono_literals;
using namespace test;
using Kind = zv::PictureTransition::Kind;

constexpr auto kPictureList = "type=big_pic";

class FullScreenPlayerTest : public ModesFixture {
protected:
    FullScreenPlayerTest()
    {
        modes.toggleFullScreen();
        settle();
    }

    [[nodiscard]] ArtistSlideshow& slideshow() const { return control<ArtistSlideshow>("slideshow"); }

    [[nodiscard]] bool shows(const QString& file) const
    {
        return waitUntil([&] { return slideshow().shownFile() == file; });
    }

    // Running is waited for first, because the list of pictures has no first entry to compare with
    // until it has arrived.
    [[nodiscard]] bool startsSlideshow() const
    {
        return waitUntil([this] { return slideshow().isRunning(); }) && shows(slideshow().bigImages().first());
    }

    void doubleClick() const
    {
        // On a real desktop a double click follows a first press and release, so the page gets a
        // single click before it and must cope with both.
        click("fullScreenPage");
        QTest::mouseDClick(&control("fullScreenPage"), Qt::LeftButton);
    }
};

TEST_F(FullScreenPlayerTest, WithoutASongOnlyThePlayModeCanBeChanged)
{
    EXPECT_EQ(textOf("txtName"), kProductName);
    EXPECT_EQ(textOf("txtArtist"), kProductSlogan);
    for (const char* button : {"btnPlay", "btnPrevious", "btnNext", "btnMyFavority"})
        EXPECT_FALSE(control(button).isEnabled()) << button;
    EXPECT_FALSE(control<SongRing>("circleSlider").enable());
    EXPECT_TRUE(control("btnPlayMode").isEnabled());
}

TEST_F(FullScreenPlayerTest, ThePicturesRepeatUntilTheSongChangesAndRestWhileHidden)
{
    queueSongs(2);
    ASSERT_TRUE(startsSlideshow());
    const QStringList files = slideshow().bigImages();
    ASSERT_GT(files.size(), 1);
    // One step more than there are pictures left, to see the list start over: with three files the
    // steps show files 1, 2 and 0.
    for (qsizetype step = 1; step <= files.size(); ++step) {
        clock.advance(ArtistSlideshow::kInterval);
        ASSERT_TRUE(shows(files[step % files.size()]));
        EXPECT_EQ(slideshow().backgroundLayer().style().kind, Kind::Fade);
    }

    // Taken while the page is in sight, to be asked again once it is hidden.
    const ArtistSlideshow& hidden = slideshow();
    modes.showNormalWindow();
    // Forgets the requests made so far, so that a song change behind the hidden page must show
    // none, and the return to the page exactly one.
    service.clearRequests();
    queue().setCurrentIndex(1);
    settle();
    EXPECT_FALSE(hidden.isRunning());
    EXPECT_THAT(service.requests(kPictureList), testing::IsEmpty());

    modes.toggleFullScreen();
    ASSERT_TRUE(startsSlideshow());
    EXPECT_EQ(service.requests(kPictureList).size(), 1);

    // Stored pictures answer at once, and must not be overtaken by the default that was asked for before them.
    queue().setCurrentIndex(0);
    ASSERT_TRUE(startsSlideshow());
    settle();
    EXPECT_THAT(files, testing::Contains(slideshow().shownFile()));
}

TEST_F(FullScreenPlayerTest, LatePicturesOfAnEarlierSongAreDropped)
{
    // Keeps the first song's pictures on the way while the queue moves on to another song.
    service.addFault({.match = kPictureList, .kind = Fault::Kind::Hold});
    queueSongs(1);
    ASSERT_TRUE(waitUntil([this] { return !service.requests(kPictureList).isEmpty(); }));

    queue().setListArrayWithArray({song(1, "/own.flac")});
    queue().setCurrentIndex(0);
    // Requests are worked on one at a time, so this one is answered after the late one.
    bool isAnswered = false;
    ArtistBIgPictureSource::instance().requestPicture("别人", song(2)->itemInfo, true, 0,
                                                      {&window, [&](const auto&) { isAnswered = true; }});
    // Lets the held answer go; the marker request follows it. By then the late pictures belong to
    // no current song and must not start the slideshow.
    service.clearFaults();
    ASSERT_TRUE(waitUntil([&] { return isAnswered; }));
    settle();
    EXPECT_FALSE(slideshow().isRunning());
    EXPECT_EQ(slideshow().shownFile(), "");
}

TEST_F(FullScreenPlayerTest, ADoubleClickLeavesThePicturesAloneAndVariesTheirChanges)
{
    queueSongs(1);
    ASSERT_TRUE(startsSlideshow());
    // Long enough for the first picture to have finished coming in, so that the colour taken below
    // is a settled one.
    clock.advance(1100ms);
    const QRect left = control("leftView").geometry();
    const QRect right = control("rightView").geometry();
    const QPoint middle = control("lyricShade").geometry().center();
    const int dimmed = colourAt(slideshow(), {10, 10}).value();

    doubleClick();
    // Halfway through the move the side views are still on their way out; the next 600 ms complete
    // it.
    clock.advance(500ms);
    EXPECT_LT(control("leftView").x(), left.x());
    EXPECT_GT(control("rightView").x(), right.x());
    clock.advance(600ms);
    EXPECT_FALSE(shown("circleSlider"));
    EXPECT_FALSE(shown("lyricView"));
    // While the controls show, the picture is dimmed to 0.6 of its brightness: a value of 200
    // would read as 120 before the double click and 200 after it. The 2 allows for rounding.
    EXPECT_NEAR(colourAt(slideshow(), {10, 10}).value() * 0.6, dimmed, 2);

    std::set<Kind> kinds;
    // The next kind may be the same as the last one, so pictures are changed until two different
    // kinds have been seen.
    EXPECT_TRUE(waitUntil([&] {
        clock.advance(ArtistSlideshow::kInterval);
        settle();
        kinds.insert(slideshow().backgroundLayer().style().kind);
        return kinds.size() > 1;
    }));

    doubleClick();
    clock.advance(1100ms);
    EXPECT_EQ(control("leftView").geometry(), left);
    EXPECT_EQ(control("rightView").geometry(), right);
    EXPECT_TRUE(shown("circleSlider"));
    // The shade has come back with the lyric.
    EXPECT_EQ(control("lyricShade").geometry().center(), middle);
}

TEST_F(FullScreenPlayerTest, ThePictureTurnsOnlyWhileMusicPlaysInSight)
{
    Tunes tunes;
    const Desktop desktop({.sound = true});
    const auto& ring = control<SongRing>("circleSlider");
    // Measures the difference over one second of the manual clock, so the angle already reached
    // does not matter.
    const auto turnInASecond = [&] {
        const double before = ring.layerRotation();
        clock.advance(1s);
        return ring.layerRotation() - before;
    };
    queue().setListArrayWithArray({song(1, tunes.make("1.flac", 1000))});
    EXPECT_EQ(turnInASecond(), 0);

    player().playItemIndex(0, true);
    ASSERT_TRUE(waitUntil([] { return player().bIsPlaying(); }));
    EXPECT_NEAR(turnInASecond(), 0.06, 0.005);

    // The music goes on playing here; being out of sight is what stops the turning.
    modes.showNormalWindow();
    EXPECT_EQ(turnInASecond(), 0);
    modes.toggleFullScreen();
    EXPECT_GT(turnInASecond(), 0);
    player().pausePlayback();
    EXPECT_EQ(turnInASecond(), 0);
}

TEST(PictureTransitionTest, HalfwayEachKindHasMovedItsOwnPictures)
{
    // Each picture has a light left half and a dark right half: red the old one, blue the new.
    const auto picture = [](const QColor& light, const QColor& dark) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(dark);
        QPainter(&image).fillRect(0, 0, 50, 100, light);
        return image;
    };
    // Halfway from the right, MoveIn lays the new picture's light half over the right of a still
    // old one: red, blue. Push moves both, so the old one's dark half is on the left: dark red,
    // blue. Reveal moves only the old one off a still new one: dark red, dark blue. Push from the
    // left brings in the new one's dark half first: dark blue, red.
    const struct {
        Kind kind;
        Qt::Edge from;
        QColor left;
        QColor right;
    } cases[] = {
        {Kind::MoveIn, Qt::RightEdge, Qt::red, Qt::blue},
        {Kind::Push, Qt::RightEdge, Qt::darkRed, Qt::blue},
        {Kind::Reveal, Qt::RightEdge, Qt::darkRed, Qt::darkBlue},
        {Kind::Push, Qt::LeftEdge, Qt::darkBlue, Qt::red},
    };
    ManualClock clock;
    QWidget view;
    view.resize(100, 100);
    view.show();
    for (const auto& [kind, from, left, right] : cases) {
        zv::PictureTransition transition(view, Qt::black);
        transition.jumpTo(picture(Qt::red, Qt::darkRed));
        transition.changeTo(picture(Qt::blue, Qt::darkBlue), {kind, from});
        clock.advance(500ms);
        QImage frame(view.size(), QImage::Format_RGB32);
        QPainter painter(&frame);
        transition.paint(painter);
        // Both points lie in the middle of their half, 25 pixels from the seam, so a small shift
        // of the seam does not change the result.
        EXPECT_EQ(frame.pixelColor(25, 50), left);
        EXPECT_EQ(frame.pixelColor(75, 50), right);
    }
}

TEST(PictureTransitionTest, AnOverlayLooksAsIfPaintedOverEveryFrame)
{
    // Each picture changes colour under the overlay, so that a part of it in the wrong place shows.
    const auto filled = [](const QColor& colour) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(colour);
        // The darker strip starts at 70, inside the overlay that spans 50 to 89, so a part taken
        // from the wrong place gives a wrong colour.
        QPainter(&image).fillRect(70, 0, 30, 100, colour.darker());
        return image;
    };
    QPixmap overlay(40, 40);
    overlay.fill(QColor(0, 0, 0, 128));
    const QPoint at(50, 30);
    ManualClock clock;
    QWidget view;
    view.resize(100, 100);
    view.show();
    // For the plain transition the overlay is painted on top afterwards, which gives the frame to
    // expect; the other one has been given the overlay and paints it by itself.
    const auto frameOf = [&](zv::PictureTransition& transition, bool overlaid) {
        QImage frame(view.size(), QImage::Format_RGB32);
        QPainter painter(&frame);
        transition.paint(painter);
        if (!overlaid)
            painter.drawPixmap(at, overlay);
        return frame;
    };
    for (const Kind kind : {Kind::Fade, Kind::Push}) {
        zv::PictureTransition plain(view, Qt::black);
        zv::PictureTransition overlaid(view, Qt::black);
        overlaid.setOverlay(overlay, at);
        for (zv::PictureTransition* transition : {&plain, &overlaid})
            transition->jumpTo(filled(Qt::red));
        // From the third picture on, the overlaid part of each is painted where that of one gone from view was.
        for (const QColor& next : {QColor(Qt::blue), QColor(Qt::green), QColor(Qt::yellow)}) {
            for (zv::PictureTransition* transition : {&plain, &overlaid})
                transition->changeTo(filled(next), {kind, Qt::RightEdge});
            // Looks at the change after 0, 400 and 800 ms. The last step brings it to 1200 ms, so
            // it is over before the next picture comes.
            for (int step = 0; step < 3; ++step) {
                const QImage expected = frameOf(plain, false);
                const QImage frame = frameOf(overlaid, true);
                // One point clear of the overlay, one over the plain colour, one over the strip,
                // then the overlay's last pixel, 50 + 39 and 30 + 39, and the first one diagonally
                // beyond it.
                for (const QPoint point :
                     {QPoint(10, 10), QPoint(60, 50), QPoint(75, 50), QPoint(89, 69), QPoint(90, 70)}) {
                    const QColor want = expected.pixelColor(point);
                    const QColor got = frame.pixelColor(point);
                    // Blending in a different order can round differently, so each channel may be
                    // off by one.
                    EXPECT_NEAR(got.red(), want.red(), 1) << qPrintable(next.name()) << " " << step << " " << point.x();
                    EXPECT_NEAR(got.green(), want.green(), 1)
                        << qPrintable(next.name()) << " " << step << " " << point.x();
                    EXPECT_NEAR(got.blue(), want.blue(), 1)
                        << qPrintable(next.name()) << " " << step << " " << point.x();
                }
                clock.advance(400ms);
            }
        }
    }
}

TEST(PictureTransitionTest, APacedChangeRepaintsTheRestOfTheWindowOnlyInItsFrames)
{
    struct Counted : QWidget {
        using QWidget::QWidget;
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    };
    ManualClock clock;
    QWidget window;
    window.resize(200, 100);
    QWidget view(&window);
    view.setGeometry(0, 0, 100, 100);
    Counted beside(&window);
    beside.setGeometry(100, 0, 100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Delivers the updates that are pending, then returns the count and sets it to zero, so that
    // each look covers only the time since the one before.
    const auto paintsSinceLastLook = [&] {
        QCoreApplication::processEvents();
        return std::exchange(beside.paints, 0);
    };
    QImage red(view.size(), QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(view.size(), QImage::Format_RGB32);
    blue.fill(Qt::blue);

    zv::PictureTransition transition(view, Qt::black);
    transition.setPacesWindow(true);
    transition.jumpTo(red);
    // Throws away the paints caused by showing the window and setting the first picture.
    paintsSinceLastLook();
    transition.fadeTo(blue);
    beside.update();
    EXPECT_EQ(paintsSinceLastLook(), 0) << "waits for the change's next frame";
    // After 40 ms a frame of the change is due and the waiting repaint goes with it; the next 10
    // ms bring no frame, so a new request waits again.
    clock.advance(40ms);
    EXPECT_EQ(paintsSinceLastLook(), 1);
    beside.update();
    clock.advance(10ms);
    EXPECT_EQ(paintsSinceLastLook(), 0);
    // The rest of the change passes, yet the single request made during it must lead to a single
    // paint.
    clock.advance(1s);
    EXPECT_EQ(paintsSinceLastLook(), 1) << "painted with a later frame, once";
    beside.update();
    EXPECT_EQ(paintsSinceLastLook(), 1) << "at once when no change runs";

    // A change cut short, or a view that stops pacing, lets what waits through.
    transition.fadeTo(red);
    beside.update();
    // Jumping ends the running fade. No further frame would come to release the waiting repaint,
    // so it has to be let through here.
    transition.jumpTo(blue);
    EXPECT_EQ(paintsSinceLastLook(), 1);
    transition.fadeTo(red);
    beside.update();
    transition.setPacesWindow(false);
    EXPECT_EQ(paintsSinceLastLook(), 1);
}

} // namespace

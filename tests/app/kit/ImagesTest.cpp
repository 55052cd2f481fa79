/*
 * Checks remote covers, the blur, the mix of two pictures, the playing sign and the banner
 * carousel, largely by reading back painted pixels. Two kinds of time are at work: the widgets'
 * steps follow the fixture's manual `clock`, while pictures from the local servers arrive in real
 * time and are awaited with `waitUntil` or `settle`. The carousel's points assume its 810 by 225
 * frame, where the middle banner is 520 by 200 and spans x from 145 to 665, with a side banner
 * showing on either side of it.
 */
#include "app/kit/Theme.h"
#include "app/kit/images/Blur.h"
#include "app/kit/images/ZVAnimatesView.h"
#include "app/kit/images/ZVCoverFlowView.h"
#include "app/kit/theme/Painting.h"
#include "tests/app/kit/KitTest.h"
#include "tests/support/LocalServer.h"
#include "tests/support/SampleTiles.h"
#include "tests/support/Wait.h"

#include <QBuffer>

namespace {

using Images = KitTest;

QImage filled(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST_F(Images, ACoverShowsItsPlaceholderUntilItsOwnPictureArrives)
{
    test::LocalServer slow(test::encoded(filled({80, 40}, Qt::red)));
    const test::LocalServer quick(test::encoded(filled({80, 40}, Qt::blue)));
    auto& view = place(new zv::CoverImageView, {0, 0, 40, 40});
    view.setImageName("like_default");
    // The reference for both later comparisons, taken before any address is set.
    const QImage placeholder = view.grab().toImage();

    slow.hold();
    view.setImageWithURL(slow.url("a"), "like_default");
    EXPECT_EQ(view.grab().toImage(), placeholder);
    // The first request has to be under way before the second address replaces it, or there would
    // be no late reply to ignore.
    ASSERT_TRUE(test::waitUntil([&] { return !slow.requests().isEmpty(); }));
    view.setImageWithURL(quick.url("b"), "like_default");
    ASSERT_TRUE(test::waitUntil([&] { return view.picture().isLoaded(); }));

    slow.release();
    // The late picture reaching the disk cache proves that its reply was handled. Only then does a
    // view that is still blue show that the reply was ignored.
    ASSERT_TRUE(test::waitUntil([&] { return zv::ImageDiskCache().read(slow.url("a")).has_value(); }));
    test::settle();
    EXPECT_EQ(colourAt(view, {1, 1}), QColor(Qt::blue));

    // Made before the address is set, so that a failure cannot slip by unseen.
    const QSignalSpy failures(&view.picture(), &zv::RemotePicture::failed);
    view.setImageWithURL(test::refusingUrl(), "like_default");
    ASSERT_TRUE(test::waitUntil([&] { return !failures.isEmpty(); }));
    EXPECT_EQ(view.grab().toImage(), placeholder);
}

TEST_F(Images, TheBlurSpreadsAPointOverADiscAndKeepsTheEdgesBright)
{
    QImage point = filled({41, 31}, Qt::black);
    point.setPixelColor(20, 15, Qt::white);
    const QImage disc = zv::blurred(point);
    EXPECT_EQ(disc.size(), point.size());
    // The points pin a round spread with a radius of at least 7 and below 8: (-4, 5) is 6.4 away
    // and lit, (6, 6) is 8.5 away and dark, though a square of the same reach would light it.
    for (const auto& [offset, lit] :
         {std::pair{QPoint(7, 0), true}, {{0, -7}, true}, {{-4, 5}, true}, {{8, 0}, false}, {{6, 6}, false}})
        EXPECT_EQ(disc.pixelColor(QPoint(20, 15) + offset).red() > 0, lit) << offset.x() << ',' << offset.y();

    // The picture is smaller than the disc, so even its corner draws on places outside it.
    // Counting those as black would darken the cyan.
    EXPECT_EQ(zv::blurred(filled({3, 2}, Qt::cyan)).pixelColor(0, 0), QColor(Qt::cyan));
}

TEST_F(Images, OnlyTheLatestBlurAnswers)
{
    zv::LatestBlur blur;
    QList<int> widths;
    // The largest picture goes first, so its blur is the likeliest to be still running when the
    // next two requests come in.
    for (const int width : {900, 10, 20})
        blur.request(filled({width, width}, Qt::red), {&window, [&](const QImage& image) { widths << image.width(); }});
    test::settle();
    EXPECT_EQ(widths, QList{20});
}

TEST(Mix, IsToTheBitWhatQtPaintsForOnePictureOverTheOtherAndStaysInsideTheClip)
{
    // Every channel of every pixel differs, so that any rounding or misplaced row shows.
    const auto noise = [](int seed) {
        QImage image(60, 40, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 13 + x * seed) % 256, (x * y + seed * 5) % 256));
        }
        return image;
    };
    const QImage from = noise(3);
    const QImage to = noise(101);
    const QRect target(10, 6, 60, 40); // of device pixels
    const QRect clip(14, 10, 36, 22);
    for (const int scale : {1, 2}) {
        const QPoint shift(2, 1);
        // Turns device pixels into the coordinates of a painter that is scaled and shifted. At
        // scale 2 the target (10, 6, 60, 40) halves to (5, 3, 30, 20) and moves to (3, 2); the
        // painter adds the shift and doubles it back to (10, 6). The rectangles have even numbers
        // so that halving loses nothing.
        const auto logical = [&](const QRect& rect) {
            return QRect(rect.topLeft() / scale, rect.size() / scale).translated(-shift);
        };
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            for (const qreal amount : {0.0, 0.031, 0.5, 0.77, 1.0}) {
                QImage expected(90, 60, format);
                expected.fill(Qt::darkGreen);
                QImage mixed = expected;
                {
                    // The reference is Qt's own result: `from` in full, then `to` over it with
                    // `amount` as opacity. At 0 that leaves `from`, at 1 it leaves `to`.
                    QPainter painter(&expected);
                    painter.setClipRect(clip);
                    painter.drawImage(target.topLeft(), from);
                    painter.setOpacity(amount);
                    painter.drawImage(target.topLeft(), to);
                }
                mixed.setDevicePixelRatio(scale);
                QPainter painter(&mixed);
                painter.translate(shift);
                painter.setClipRect(logical(clip));
                ASSERT_TRUE(zv::paintMix(painter, logical(target), from, to, amount));
                // The painter has to let go of the image before its ratio is changed and its
                // pixels are compared.
                painter.end();
                mixed.setDevicePixelRatio(1);
                EXPECT_EQ(mixed, expected) << scale << " " << format << " " << amount;
            }
        }
    }

    // What it cannot write as Qt would, it leaves to the caller.
    QImage device(90, 60, QImage::Format_RGB32);
    device.fill(Qt::darkGreen);
    const QImage untouched = device;
    QPainter painter(&device);
    // One pixel wider than the pictures, which would call for scaling.
    EXPECT_FALSE(zv::paintMix(painter, target.adjusted(0, 0, 1, 0), from, to, 0.5));
    EXPECT_FALSE(zv::paintMix(painter, target, from, to.convertToFormat(QImage::Format_ARGB32), 0.5));
    painter.translate(0.5, 0);
    EXPECT_FALSE(zv::paintMix(painter, target, from, to, 0.5));
    // Clears the half-pixel shift, so that the opacity alone is the reason for the next refusal.
    painter.resetTransform();
    painter.setOpacity(0.5);
    EXPECT_FALSE(zv::paintMix(painter, target, from, to, 0.5));
    painter.end();
    // A refusal must come before the first pixel is written, since the caller then paints the
    // whole target itself.
    EXPECT_EQ(device, untouched);
}

TEST_F(Images, ThePlayingSignStepsOnlyWhileItCanBeSeen)
{
    auto* sign = new ZVAnimatesView(&window);
    sign->setImageName("radio");
    sign->setIsAnimates(true);
    // Starting again while running must not disturb the steps: the frame expected below is that of
    // a single start.
    sign->setIsAnimates(true);
    clock.advance(1350ms);
    EXPECT_EQ(sign->currentImageName(), "radio_2");

    // The frame has to stay at `radio_2` through two pauses: 300 ms with the window hidden, then
    // 300 ms with the animation off.
    window.hide();
    clock.advance(300ms);
    window.show();
    sign->setIsAnimates(false);
    EXPECT_FALSE(sign->isVisible());
    sign->setImageViewNotHidden();
    clock.advance(300ms);
    EXPECT_EQ(sign->currentImageName(), "radio_2");
}

struct Carousel : KitTest {
    // The member below is placed before this body runs, so the carousel already exists here. Empty
    // addresses give four banners with nothing to fetch.
    Carousel() { carousel.setItems({"", "", "", ""}); }

    ZVCoverFlowView& carousel = place(new ZVCoverFlowView, {0, 0, 810, 225});
};

TEST_F(Carousel, ItAdvancesAndWrapsUnlessHoveredOrHidden)
{
    // Five turns over four banners: 5 % 4 = 1.
    clock.advance(2500ms * 5);
    EXPECT_EQ(carousel.selectIndex(), 1);
    pointer::moveTo(carousel);
    clock.advance(6s);
    // The pointer leaves first, so that during the next six seconds being hidden is the only thing
    // that holds the carousel.
    moveAway();
    carousel.hide();
    clock.advance(6s);
    EXPECT_EQ(carousel.selectIndex(), 1);

    carousel.show();
    clock.advance(2500ms);
    EXPECT_EQ(carousel.selectIndex(), 2);
    // Pointing at a dot is enough to select its banner; no click follows.
    pointer::moveTo(carousel, carousel.dotRect(0).center().toPoint());
    EXPECT_EQ(carousel.selectIndex(), 0);
}

TEST_F(Carousel, ClicksGoToTheBannerThatIsDrawnThere)
{
    // Counts from the start, so the one signal expected at the end is that of the click at x =
    // 660, when banner 3 was in the middle. The side clicks only turn the carousel, and the click
    // after the clearing reports nothing.
    const QSignalSpy details(&carousel, &ZVCoverFlowView::showDetail);
    pointer::click(carousel, QPoint(140, 120)); // the last strip of the left banner
    EXPECT_EQ(carousel.selectIndex(), 3);
    pointer::click(carousel, QPoint(660, 120)); // the last strip of the middle one
    pointer::click(carousel, QPoint(670, 120));
    EXPECT_EQ(carousel.selectIndex(), 0);

    carousel.clearUIItemsDisplay();
    pointer::click(carousel);
    ASSERT_EQ(details.size(), 1);
    EXPECT_EQ(details[0][0], 3);
}

TEST_F(Carousel, RepaintsOnlyWhatMovesAndLeavesNoTrail)
{
    // Lets the paints of the first showing pass before the counting starts.
    test::settle();
    Repaints repaints(carousel);
    clock.advance(2400ms);
    test::settle();
    EXPECT_TRUE(repaints.region.isEmpty()); // at rest

    // The first step ends 2620 ms after the start, 120 ms into the turn. The next two stay within
    // the move, and the last one completes it.
    for (const auto step : {2500ms - 2400ms + 120ms, 40ms, 40ms, 400ms}) {
        clock.advance(step);
        test::settle();
        EXPECT_TRUE(isShownAsPainted(carousel, &repaints)) << "in the middle of the move and at its end";
    }
    EXPECT_EQ(carousel.selectIndex(), 1);
    const QRect banners(20, 20, 770, 200); // not the page around them, where the page's scroller lies
    // Keeps the check below from passing because nothing was painted at all.
    EXPECT_GT(repaints.pixels(), 0);
    EXPECT_TRUE((repaints.region - banners).isEmpty());

    repaints.region = {};
    pointer::moveTo(carousel, QPoint(405, 60));
    test::settle();
    EXPECT_GT(repaints.pixels(), 0); // the arrows, and nothing else
    EXPECT_LE(repaints.pixels(), 2 * 30 * 30);
}

TEST_F(Carousel, ShowsEachBannerAsItArrivesAndVeilsTheSidesAtRestAndInAMove)
{
    // 52 by 20 has the proportions of the middle banner, 520 by 200.
    QImage picture(52, 20, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    const test::LocalServer server(png);
    carousel.setItems({server.url("a"), server.url("b"), server.url("c")});
    const auto shown = [&](QPoint point) { return carousel.grab().toImage().pixelColor(point); };
    ASSERT_TRUE(test::waitUntil([&] {
        // A side banner is veiled to 0.7 of its colour, so a blue of 200 shows as 140, give or
        // take one for rounding.
        return shown({405, 120}) == QColor(0, 0, 200) && std::abs(shown({80, 120}).blue() - 140) <= 1 &&
               std::abs(shown({730, 120}).blue() - 140) <= 1;
    }));

    const auto expectRestingLook = [&] {
        EXPECT_EQ(shown({405, 120}), QColor(0, 0, 200)); // the middle banner
        EXPECT_NEAR(shown({80, 120}).blue(), 140, 1);    // a side one, veiled
        EXPECT_NEAR(shown({730, 120}).blue(), 140, 1);
        EXPECT_EQ(shown({10, 120}), zv::theme::kPage); // the page beside them
        EXPECT_EQ(shown({145, 20}), zv::theme::kPage); // beyond the middle one's rounded corner
    };
    expectRestingLook();
    clock.advance(2500ms + 120ms);
    const int halfway = shown({200, 120}).blue(); // a side banner on its way to the middle, partly veiled
    EXPECT_GT(halfway, 140);
    EXPECT_LT(halfway, 200);
    clock.advance(400ms);
    EXPECT_EQ(carousel.selectIndex(), 1);
    expectRestingLook();

    // The same look must come back at once from `show`, with no waiting in between.
    carousel.hide(); // which lets the sprites go
    carousel.show();
    expectRestingLook();
}

TEST_F(Carousel, TurnsThroughEveryBannerOnTimeHoldingOnlyWhatItShows)
{
    constexpr int kCount = 6;
    // Red tells the banners apart, from 30 for index 0 to 230 for index 5, while blue stays at 200
    // and measures the veil.
    const auto colour = [](int index) { return QColor(30 + 40 * index, 0, 200); };
    const test::LocalServer server([&](const httplib::Request& request, httplib::Response& response) {
        // The path is the banner's index, so `/3` is answered with colour 3. `std::stoi` throws on
        // anything else, so the addresses must be plain numbers.
        response.set_content(test::encoded(filled({52, 20}, colour(std::stoi(request.path.substr(1))))).toStdString(),
                             "image/png");
    });
    QStringList addresses;
    for (int index = 0; index < kCount; ++index)
        addresses << server.url(QString::number(index));
    carousel.setItems(addresses);

    // The middle's copy of each of the five in reach, the side's of the two at the sides and, once it has turned, of
    // the middle one, which goes to a side next.
    const qreal ratio = carousel.devicePixelRatio();
    const auto bytes = [&](QSize size) { return qsizetype((size * ratio).width()) * (size * ratio).height() * 4; };
    // At a ratio of 1 this is 5 * 416'000 + 2 * 301'240 = 2'682'480 bytes.
    qsizetype held = 5 * bytes({520, 200}) + 2 * bytes({443, 170});
    const auto shown = [&](QPoint point) { return carousel.grab().toImage().pixelColor(point); };
    const auto isVeiled = [&](QPoint point, int index) {
        const QColor seen = shown(point);
        return std::abs(seen.red() - colour(index).red() * 0.7) <= 1.5 && std::abs(seen.blue() - 140) <= 1;
    };
    const auto expectRestingLook = [&](int middle) {
        EXPECT_EQ(shown({405, 120}), colour(middle)) << middle;
        EXPECT_TRUE(isVeiled({80, 120}, (middle + kCount - 1) % kCount)) << middle;
        EXPECT_TRUE(isVeiled({730, 120}, (middle + 1) % kCount)) << middle;
    };
    // A placeholder is held at the size of a picture, so each banner in reach must show its own.
    const auto settled = [&] {
        // `held` is captured by reference, so the amount added after the first rest counts in the
        // later calls.
        return test::waitUntil([&] {
            const int middle = carousel.selectIndex();
            for (int offset = -2; offset <= 2; ++offset) {
                if (!carousel.hasPicture((middle + offset + kCount) % kCount))
                    return false;
            }
            return carousel.heldBytes() == held && shown({405, 120}) == colour(middle);
        });
    };
    ASSERT_TRUE(settled());
    expectRestingLook(0);
    held += bytes({443, 170});

    for (int turn = 1; turn <= kCount; ++turn) {
        const int middle = turn % kCount;
        // The round before ended 120 + 400 = 520 ms into its turn, so 2100 ms more lead to the
        // same 120 ms point of the next one.
        clock.advance(turn == 1 ? 2500ms + 120ms : 2500ms - 400ms); // to 120 ms into the turn
        const QColor coming = shown({405, 120}); // on its way in, partly veiled, and its own picture at once
        EXPECT_GT(coming.blue(), 140);
        EXPECT_LT(coming.blue(), 200);
        // The veil dims the channels alike, so blue / 200 gives its strength, and red must have
        // shrunk by the same factor. For banner 1, a blue of 170 goes with a red of 59.5. The old
        // banner's picture would fail here.
        EXPECT_NEAR(coming.red(), colour(middle).red() * coming.blue() / 200.0, 2) << turn;
        clock.advance(400ms);
        ASSERT_EQ(carousel.selectIndex(), middle);
        expectRestingLook(middle);
        ASSERT_TRUE(settled()) << turn;
    }

    // Back the other way, by hand.
    pointer::click(carousel, QPoint(140, 120));
    clock.advance(400ms);
    EXPECT_EQ(carousel.selectIndex(), kCount - 1);
    expectRestingLook(kCount - 1);
    ASSERT_TRUE(settled());
}

TEST_F(Carousel, FetchesOnlyTheBannersInViewAndNextToIt)
{
    QImage picture(52, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    const test::LocalServer server(png);
    QStringList addresses;
    for (int index = 0; index < 40; ++index)
        addresses << server.url("banner" + QString::number(index));
    carousel.setItems(addresses);

    carousel.repaint();
    // The first five are banners 38, 39, 0, 1 and 2. One turn brings only banner 3 into reach,
    // which makes six.
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() >= 5; }));
    clock.advance(2500ms);
    carousel.repaint();
    ASSERT_TRUE(test::waitUntil([&] { return server.requests().size() >= 6; }));
    // Gives a request too many the time to arrive, since the wait above ends at the sixth.
    test::settle();
    QStringList asked;
    for (const auto& request : server.requests())
        asked << QString::fromStdString(request.path);
    // Requests may arrive in any order. The sort is by text, which puts `/banner38` after
    // `/banner3`.
    asked.sort();
    EXPECT_EQ(asked, QStringList({"/banner0", "/banner1", "/banner2", "/banner3", "/banner38", "/banner39"}));
}

} // namespace

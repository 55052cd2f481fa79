/*
 * Checks the sliders, the ring and the progress bar from three sides: the values that pointer
 * positions turn into, the pixels that are painted, and the area that is repainted when a value
 * changes. Positions are chosen so that the expected value follows from the geometry.
 * sliderValueChange and valueChosen are watched apart, since a drag reports its steps before
 * anything is chosen. The last test works in percent through the accessibility interface, while
 * the slider itself holds 0 to 1.
 */
#include "app/kit/sliders/ZVCircleSlider.h"
#include "app/kit/sliders/ZVProgressView.h"
#include "app/kit/sliders/ZVSlider.h"
#include "tests/app/kit/KitTest.h"

#include <QAccessible>

#include <cmath>

namespace {

using Sliders = KitTest;

TEST_F(Sliders, ADragReportsEachStepAndChoosesAtRelease)
{
    for (const bool continuous : {false, true}) {
        // The knob's centre runs from x = 6 to x = 206, so x = 106 is (106 - 6) / 200 = 0.5.
        auto& slider = place(new ZVSlider, {10, 10, 212, 16});
        slider.setContinus(continuous);
        const QSignalSpy steps(&slider, &ZVSlider::sliderValueChange);
        const QSignalSpy choices(&slider, &ZVSlider::valueChosen);

        pointer::press(slider, QPoint(6, 8));
        EXPECT_EQ(slider.currentValue(), 0);
        // Far outside the slider, and still part of the drag: the value stops at 1.
        pointer::moveTo(slider, QPoint(500, 200));
        EXPECT_EQ(slider.currentValue(), 1);
        pointer::moveTo(slider, QPoint(106, 8));
        EXPECT_EQ(slider.knobCentre(), QPointF(106, 8)) << "the knob is held by its centre";
        // While the knob is held, a reported position must neither count as a step nor replace the
        // value that the release chooses.
        slider.updatFloatValue(0.1F); // the player keeps reporting its position
        pointer::release(slider, QPoint(106, 8));

        EXPECT_EQ(steps.size(), 2);
        ASSERT_EQ(choices.size(), continuous ? 3 : 1);
        EXPECT_EQ(choices.last()[0].toFloat(), 0.5F);
    }
}

TEST_F(Sliders, TheKnobNeverLeavesItsTrack)
{
    auto& slider = place(new ZVSlider, {10, 10, 200, 16});
    // NaN fails every ordering comparison, so a plain clamp would let it through; it has to end up
    // at the lower end, x = 6.
    for (const auto& [value, x] : {std::pair{-0.5F, 6}, {1.5F, 194}, {NAN, 6}, {INFINITY, 194}}) {
        slider.updatFloatValue(value);
        EXPECT_EQ(slider.knobCentre().x(), x) << value;
    }
}

TEST_F(Sliders, AnUprightSliderFillsFromTheBottom)
{
    // Higher than wide, which is all that makes it upright here. The centre runs from y = 106 up
    // to y = 6, so y = 31 is (106 - 31) / 100 = 0.75.
    auto& slider = place(new ZVSlider, {10, 10, 16, 112});
    pointer::click(slider, QPoint(8, 31));
    EXPECT_EQ(slider.currentValue(), 0.75F);
    EXPECT_EQ(slider.knobCentre(), QPointF(8, 31));
    EXPECT_EQ(colourAt(slider, {8, 100}), zv::theme::kAccent);
    EXPECT_EQ(colourAt(slider, {8, 12}), zv::theme::kSelection);
}

TEST_F(Sliders, APositionRepaintsOnlyTheStretchThatTheKnobSwept)
{
    for (const bool hidesKnob : {true, false}) {
        auto& slider = place(new ZVSlider, {10, 10, 388, 18});
        slider.setSliderRadius(7);
        slider.setAutoHidden(hidesKnob);
        slider.updatFloatValue(0.25F);
        test::settle();
        // Watches from here on, after settle(), so that the slider's first painting is not
        // counted.
        Repaints repaints(slider);
        // With a radius of 7 the knob has about 388 - 14 = 374 pixels to travel. This step moves
        // it by 0.04 pixels, while the one to 0.26 moves it by 3.7, which keeps the swept stretch
        // under 30 pixels.
        slider.updatFloatValue(0.2501F); // less than a pixel
        test::settle();
        EXPECT_TRUE(repaints.region.isEmpty());

        const qreal from = slider.knobCentre().x();
        slider.updatFloatValue(0.26F);
        test::settle();
        const QRect swept = repaints.region.boundingRect();
        EXPECT_TRUE(isShownAsPainted(slider, &repaints)) << hidesKnob;
        EXPECT_LE(swept.left(), from - 7);
        EXPECT_GE(swept.right(), slider.knobCentre().x() + 7);
        EXPECT_LT(swept.width(), 30) << hidesKnob;
        delete &slider;
    }
}

TEST_F(Sliders, AHidingKnobStaysUntilTheDragEnds)
{
    auto& slider = place(new ZVSlider, {10, 10, 200, 16});
    slider.setAutoHidden(true);
    EXPECT_FALSE(slider.isKnobShown());
    pointer::press(slider);
    // The pointer leaves with the button still down, which alone must not hide the knob.
    moveAway();
    EXPECT_TRUE(slider.isKnobShown());
    pointer::release(window, kFarCorner);
    EXPECT_FALSE(slider.isKnobShown());
}

TEST_F(Sliders, TheRingIsDraggedClockwiseAndItsCentreMeansNothing)
{
    auto& ring = place(new ZVCircleSlider, {0, 0, 340, 340});
    const QSignalSpy choices(&ring, &ZVCircleSlider::valueChosen);
    // The centre is (170, 170), so this click is 70 pixels away from it and the next one 168. One
    // falls inside the ring, the other outside it, and neither chooses a value.
    pointer::click(ring, QPoint(170, 100));
    pointer::click(ring, QPoint(170, 2));
    EXPECT_TRUE(choices.isEmpty());

    pointer::press(ring, QPoint(330, 170));
    EXPECT_DOUBLE_EQ(ring.progress(), 0.25);
    // Both points are about 160 pixels from the centre, on the ring. This one is an eighth of the
    // way round and inside the filled quarter; the other, at seven eighths, is not.
    EXPECT_EQ(colourAt(ring, {283, 56}), zv::theme::kAccent);
    EXPECT_NE(colourAt(ring, {56, 56}), zv::theme::kAccent);
    EXPECT_EQ(colourAt(ring, {3, 3}), colourAt(window, kFarCorner)) << "clear around the ring, after a step too";
    // Only 130 pixels from the centre, so off the ring, but a drag already begun goes by the
    // angle: due left is 0.75. The centre has no angle, so moving there keeps that value for the
    // release.
    pointer::moveTo(ring, QPoint(40, 170));
    pointer::moveTo(ring, QPoint(170, 170));
    pointer::release(ring, QPoint(170, 170));
    ASSERT_EQ(choices.size(), 1);
    EXPECT_DOUBLE_EQ(choices[0][0].toDouble(), 0.75);
}

TEST_F(Sliders, TheRingDrawnStepByStepMatchesTheRingDrawnAtOnce)
{
    auto& stepped = place(new ZVCircleSlider, {0, 0, 340, 340});
    auto& direct = place(new ZVCircleSlider, {340, 0, 340, 340});
    // Some hundred steps of a fraction of a pixel each, across the top, where the arc begins, and down the right.
    for (double progress = 0; progress <= 0.3; progress += 0.0005) {
        // Each step moves the knob by about half a pixel along the ring. Grabbing at about every
        // 25th step makes the ring draw itself on the way, not just once at the end.
        stepped.setProgress(progress);
        if (static_cast<int>(progress * 2000) % 25 == 0)
            stepped.grab();
    }
    // Takes the value that was really reached, as adding 0.0005 over and over does not end exactly
    // on 0.3.
    direct.setProgress(stepped.progress());
    const QImage one = stepped.grab().toImage();
    const QImage other = direct.grab().toImage();
    int worst = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QColor a = one.pixelColor(x, y);
            const QColor b = other.pixelColor(x, y);
            worst = std::max(
                {worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    }
    // Arcs of different lengths are laid out with slightly different curves, which moves their smoothed edges by a
    // fraction of a pixel; a knob left behind or a gap in the arc differs by far more.
    EXPECT_LT(worst, 64);
}

TEST_F(Sliders, TheTurningPictureLeavesNoTrail)
{
    auto& ring = place(new ZVCircleSlider, {0, 0, 350, 350});
    QImage stripes(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixelColor(x, y, (x / 5 + y / 9) % 2 ? Qt::yellow : Qt::darkBlue);
    }
    ring.updateImagelayerContent(stripes);
    ring.setProgress(0.125); // the arc and the knob cross the corner of the picture's square
    test::settle();
    Repaints repaints(ring);
    // Far enough for the stripes at the rim to move by several pixels, with the knob moving now and then.
    for (int step = 1; step <= 100; ++step) {
        ring.updateImageLayerRotation();
        // Ten turns and one move of the knob come together before each settle(), so their repaint
        // areas have to add up correctly.
        if (step % 10 == 0) {
            ring.setProgress(ring.progress() + 0.002);
            test::settle();
        }
    }
    EXPECT_TRUE(isShownAsPainted(ring, &repaints));
    EXPECT_LT(repaints.region.boundingRect().width(), 330) << "the ring's edges were left alone";
}

TEST_F(Sliders, TheProgressBarFillsItsShare)
{
    auto& bar = place(new ZVProgressView, {10, 10, 200, 6});
    bar.setProgressValue(0.5);
    bar.setBorderColor({});
    // Half of 200 pixels is 100, and the two samples lie on either side of it.
    EXPECT_EQ(colourAt(bar, {95, 3}), zv::theme::kAccentDeep);
    EXPECT_EQ(colourAt(bar, {101, 3}), zv::theme::kBorderStrong);
}

TEST_F(Sliders, AssistiveTechnologyReadsAndSetsTheValueInPercent)
{
    auto& slider = place(new ZVSlider, {10, 10, 200, 16});
    slider.setAccessibleName("音量");
    slider.updatFloatValue(0.25F);
    const QSignalSpy choices(&slider, &ZVSlider::valueChosen);

    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&slider);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Slider);
    EXPECT_EQ(access->text(QAccessible::Name), "音量");
    QAccessibleValueInterface* value = access->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 25);
    EXPECT_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_EQ(value->maximumValue().toDouble(), 100);

    value->setCurrentValue(75);
    EXPECT_EQ(slider.currentValue(), 0.75F);
    EXPECT_EQ(access->text(QAccessible::Value), "75%");
    // Too large a number is cut to 1.0 and still counts as a choice, but a text that is no number
    // is ignored: three calls, two choices.
    value->setCurrentValue(250);
    value->setCurrentValue("louder");
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices[0][0].toFloat(), 0.75F);
    EXPECT_EQ(choices[1][0].toFloat(), 1.0F);
}

} // namespace

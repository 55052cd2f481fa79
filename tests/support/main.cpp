/*
 * Runs the tests inside an outer home that lasts the whole run, with another home created for each
 * test.
 */
#include "tests/support/Home.h"

#include <QApplication>
#include <gmock/gmock.h>

#include <optional>

namespace {

class HomeForEachTest : public testing::EmptyTestEventListener {
    // This comes before the fixture is constructed, and OnTestEnd after it is destroyed, so the
    // home outlives the fixture.
    void OnTestStart(const testing::TestInfo&) override { home_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { home_.reset(); }

    std::optional<test::Home> home_;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    test::detachFromDesktop();
    const test::Home outerHome; // the application looks at its folders before any test runs
    const QApplication application(argc, argv);
    // The listener list takes ownership and deletes the object.
    testing::UnitTest::GetInstance()->listeners().Append(new HomeForEachTest);
    return RUN_ALL_TESTS();
}

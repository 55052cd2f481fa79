#include "app/account/LoginManager.h"
#include "app/kit/overlays/Spinner.h"
#include "platform/image/ImageLoader.h"
#include "tests/app/shell/ClientTest.h"
#include "tests/robustness/Walker.h"
#include "tests/support/Browser.h"
#include "tests/support/Desktop.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QScopeGuard>

#include <malloc.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace std::chrono_literals;

namespace {

constexpr int kStepsPerLeg = 100;
constexpr int kLegsOfTheShortForm = 4;
constexpr int kLegsOfAThirdToTell = 10;
constexpr int kSecondsForOneStep = 120;
constexpr auto kPauseBetweenSteps = 15ms;

/// The heap without the pictures of the image cache. Over a long walk they fill it up to its bound, which its own test
/// checks, and that rise would hide a slower one of all the rest.
double heapMegabytes()
{
#ifdef __SANITIZE_ADDRESS__
    const auto bytes = qsizetype(__sanitizer_get_current_allocated_bytes());
#else
    const auto bytes = qsizetype(mallinfo2().uordblks + mallinfo2().hblkhd);
#endif
    return double(bytes - zv::ImageLoader::sharedImageLoader().memoryUsed()) / (1 << 20);
}

/// Caches fill, and each kind of page is made once, in the first third of the walk. After it the readings must stay
/// level: the lowest of the last third may stand at most `slack` above the lowest of the second, so that growth of more
/// than `slack` in a third fails however long the walk. The lowest, since a reading taken while some big page is shown
/// stands above the others. Too short a walk tells nothing.
std::optional<bool> levelsOff(const char* what, const QList<double>& readings, double slack)
{
    const qsizetype third = readings.size() / 3;
    if (third < kLegsOfAThirdToTell)
        return std::nullopt;
    const double middle = std::ranges::min(readings.sliced(third, third));
    const double last = std::ranges::min(readings.last(third));
    std::cout << what << ": " << middle << " in the second third, " << last << " in the last\n";
    return last <= middle + slack;
}

constexpr double kMegabytesSlack = 5;
constexpr double kWidgetsSlack = 250;

/// The sound server is there before the client starts.
struct WithSound {
    const test::Desktop desktop{{.sound = true}};
};

/// Legs of random steps while the service misbehaves in some way, each followed by a calm in which all must settle.
class RandomWalkTest : WithSound, public ClientTest {
protected:
    void misbehave()
    {
        using enum test::Fault::Kind;
        static const QStringList matches{"", "", "mobi.s", "audio/", "pl.svc", "type=lyric", "music.pay"};
        if (dice.oneIn(10)) {
            service.stop();
            isServiceStopped = true;
            return;
        }
        for (int faults = dice.below(4); faults > 0; --faults) {
            service.addFault({.match = dice.pick(matches),
                              .kind = dice.pick(std::array{Slow, Hold, Fail, Drop, Empty, Cut, Stall, Corrupt}),
                              .times = 1 + dice.below(12),
                              .delayMs = dice.below(1500)});
        }
    }

    void behave()
    {
        if (std::exchange(isServiceStopped, false))
            service.start();
        service.clearFaults();
        service.clearRequests();
    }

    /// Chance would never type the password.
    void signInSometimes()
    {
        if (settings().logIn() || dice.oneIn(3))
            return;
        const auto& account = dice.oneIn(2) ? devservice::kDemoAccount : devservice::kMemberAccount;
        controller().accountHooks().userLogIn();
        LoginManager::instance().loginWithAccount(account.name, account.password, false);
    }

    void walkOneLeg()
    {
        QEventLoop leg;
        int stepsLeft = kStepsPerLeg;
        std::function<void()> step = [&] {
            alarm(kSecondsForOneStep);
            // Even after the last step, which may yet open an alert and wait in it.
            QTimer::singleShot(kPauseBetweenSteps, &leg, step);
            if (stepsLeft-- > 0)
                walker.step();
            else if (!closeFrontQuestion())
                leg.quit();
        };
        QTimer::singleShot(0, &leg, step);
        leg.exec();
        ASSERT_LT(stepsLeft, 0) << "the program quit";
    }

    static bool closeFrontQuestion()
    {
        QWidget* front = QApplication::activePopupWidget();
        front = front ? front : qobject_cast<QDialog*>(QApplication::activeModalWidget());
        return front && front->close();
    }

    static QStringList spinners()
    {
        QStringList places;
        for (const QWidget* widget : QApplication::allWidgets()) {
            if (!qobject_cast<const zv::Spinner*>(widget) || !widget->isVisible())
                continue;
            places.append(QString());
            for (const QWidget* part = widget; part; part = part->parentWidget())
                places.last() += QString(" in %1").arg(part->metaObject()->className());
        }
        return places;
    }

    const test::Browser browser;
    test::Dice dice;
    test::Walker walker{dice};
    bool isServiceStopped = false;
};

TEST_F(RandomWalkTest, NothingCrashesHangsSpinsForEverOrGrows)
{
    const auto stopAlarm = qScopeGuard([] { alarm(0); });
    QAction* quit = controller().appMenu().action(AppMenu::Command::Quit);
    QObject::disconnect(quit, &QAction::triggered, nullptr, nullptr);

    QList<double> megabytes;
    QList<double> widgets;
    const QDeadlineTimer end(std::chrono::seconds(test::setting("ZEVA_SECONDS", 0)));
    while (widgets.size() < kLegsOfTheShortForm || !end.hasExpired()) {
        SCOPED_TRACE("leg " + std::to_string(widgets.size()));
        signInSometimes();
        misbehave();
        ASSERT_NO_FATAL_FAILURE(walkOneLeg());
        behave();
        const test::AlertAnswerer answerer;
        ASSERT_TRUE(test::waitUntil([] { return spinners().isEmpty(); }, 60s)) << spinners().join('\n').toStdString();

        // Or most legs would be spent in the small windows and the two other players.
        controller().windowModes().showNormalWindow();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const bool isOrdinary = window->windowType() == Qt::Window || window->windowType() == Qt::Dialog;
            if (isOrdinary && window->isVisible() && window != &controller().window())
                window->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        megabytes << heapMegabytes();
        widgets << double(QApplication::allWidgets().size());
    }
    std::cout << widgets.size() * kStepsPerLeg << " steps\n";
    EXPECT_NE(levelsOff("megabytes", megabytes, kMegabytesSlack), false) << "the heap grows";
    EXPECT_NE(levelsOff("widgets", widgets, kWidgetsSlack), false) << "widgets pile up";
}

TEST(LevelCheck, LetsCachesFillAndCatchesSteadyGrowth)
{
    const auto walk = [](const std::function<double(int)>& reading) {
        QList<double> readings;
        for (int leg = 0; leg < 60; ++leg)
            readings << reading(leg) + (leg % 7 == 3 ? 9 : leg % 2); // some legs end on a big page
        return levelsOff("readings", readings, kMegabytesSlack);
    };
    EXPECT_EQ(walk([](int) { return 30; }), true);
    EXPECT_EQ(walk([](int leg) { return 10 + 2 * std::min(leg, 20); }), true);
    EXPECT_EQ(walk([](int leg) { return 30 + 0.4 * leg; }), false);
    EXPECT_EQ(levelsOff("readings", QList<double>(29, 30), kMegabytesSlack), std::nullopt);
}

} // namespace

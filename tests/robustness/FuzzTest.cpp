#include "platform/Files.h"
#include "tests/robustness/Dice.h"
#include "tests/robustness/Parsers.h"
#include "tests/support/Home.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr int kShortRun = 1000;
constexpr int kLongestInput = 1 << 16;
constexpr int kKeptInputs = 200;
constexpr int kSecondsForOneInput = 60;

constexpr const char* kAwkwardNumbers[] = {"0",
                                           "-1",
                                           "2147483647",
                                           "-2147483648",
                                           "4294967296",
                                           "1e308",
                                           "NaN",
                                           "0x7fffffff",
                                           "9223372036854775807",
                                           "-9223372036854775808",
                                           "999999999999999999999999"};
constexpr const char* kAwkwardTexts[] = {
    "\\", "\"", "'",  "\\u", "\\ud800", "\xff", "\xf0\x9f", "\x81\x30", "%",  "&#0;",
    "[",  "]",  "{",  "<",   ">",       "/*",   "\r\n\r\n", "\n",       "=",  ",",
    ":",  ";",  "[]", "{}",  "null",    "<a>",  "<array>",  "offset=",  "../"};

void replaceANumber(QByteArray& input, qsizetype from, test::Dice& dice)
{
    const auto isDigit = [](char byte) { return byte >= '0' && byte <= '9'; };
    const auto first = std::find_if(input.cbegin() + from, input.cend(), isDigit);
    const auto end = std::find_if_not(first, input.cend(), isDigit);
    input.replace(first - input.cbegin(), end - first, dice.pick(kAwkwardNumbers));
}

void mutate(QByteArray& input, const QByteArray& other, test::Dice& dice)
{
    const int place = dice.below(input.size());
    const int length = 1 + dice.below(dice.oneIn(4) ? 64 : 4);
    switch (dice.below(9)) {
    case 0:
        input.replace(place, input.isEmpty() ? 0 : 1, QByteArray(1, char(dice.below(256))));
        break;
    case 1:
        input.remove(place, length);
        break;
    case 2:
        input.insert(place, dice.pick(kAwkwardTexts));
        break;
    case 3:
        input.insert(place, other.mid(dice.below(other.size()), length));
        break;
    case 4: // deep nesting and long runs
        input.insert(place, input.mid(place, length).repeated(dice.oneIn(50) ? 5000 : 3));
        break;
    case 5:
        input.truncate(dice.oneIn(4) ? place : input.size());
        break;
    default:
        replaceANumber(input, place, dice);
    }
    input.truncate(kLongestInput);
}

class FuzzTest : public testing::TestWithParam<test::Parser> {};

// A finding is a crash, a sanitizer's report or the alarm.
TEST_P(FuzzTest, NoInputCrashesOrHangsIt)
{
    const test::Parser& parser = GetParam();
    for (const QByteArray& sample : parser.samples)
        ASSERT_TRUE(parser.read(sample)) << "the mutations would start from nothing: " << sample.toStdString();

    if (const QString saved = qEnvironmentVariable("ZEVA_REPLAY"); !saved.isEmpty()) {
        parser.read(zv::readFile(saved).value());
        return;
    }

    // Each input is written before it is read, so a finding, which ends the process, leaves its input behind.
    QTemporaryFile evidence(test::builtProgram(QString("fuzz-%1-XXXXXX.input").arg(parser.name)));
    ASSERT_TRUE(evidence.open());
    std::cout << "a failing input is left in " << evidence.fileName().toStdString() << std::endl;

    const QtMessageHandler usualLog = qInstallMessageHandler([](auto, const auto&, const auto&) {});
    const auto restore = qScopeGuard([usualLog] {
        qInstallMessageHandler(usualLog);
        alarm(0);
    });

    // Inputs that are still accepted are mutated further, so that changes pile up deep inside the readers.
    test::Dice dice;
    QByteArrayList kept;
    const QDeadlineTimer end(std::chrono::seconds(test::setting("ZEVA_SECONDS", 0)));
    qint64 count = 0;
    for (; count < kShortRun || !end.hasExpired(); ++count) {
        QByteArray input = dice.pick(kept.isEmpty() || dice.oneIn(3) ? parser.samples : kept);
        for (int changes = 1 + dice.below(3); changes > 0; --changes)
            mutate(input, dice.pick(parser.samples), dice);
        input.squeeze(); // so that reading past the end leaves the allocation
        ASSERT_TRUE(evidence.seek(0) && evidence.write(input) == input.size() && evidence.resize(input.size()));
        alarm(kSecondsForOneInput);
        if (!parser.read(input) || input.size() > kLongestInput / 16)
            continue;
        kept.append(input);
        if (kept.size() > kKeptInputs)
            kept.removeAt(dice.below(kept.size()));
    }
    std::cout << parser.name << ": " << count << " inputs\n";
}

INSTANTIATE_TEST_SUITE_P(, FuzzTest, testing::ValuesIn(test::parsers()),
                         [](const auto& run) { return run.param.name; });

} // namespace

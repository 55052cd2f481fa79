#include "platform/Files.h"
#include "tests/robustness/Parsers.h"
#include "tests/robustness/SongDecoding.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace {

constexpr int kSecondsForOneInput = 60;

/// What libFuzzer found worth keeping for each reader (`tools/torture fuzz`), findings among them.
QDir corpusOf(const test::Parser& parser)
{
    return QDir(QStringLiteral(ZEVA_CORPUS) + u'/' + QLatin1String(parser.name));
}

class FuzzTest : public testing::TestWithParam<test::Parser> {};

// A finding is a crash, a sanitizer's report or the alarm. Which input it was, the fuzz target tells when it is given
// the same files.
TEST_P(FuzzTest, ReadsItsSamplesAndSurvivesItsCorpus)
{
    const test::Parser& parser = GetParam();
    for (const QByteArray& sample : parser.samples)
        ASSERT_TRUE(parser.read(sample)) << "the fuzzer would start from nothing: " << sample.toStdString();

    const QtMessageHandler usualLog = qInstallMessageHandler([](auto, const auto&, const auto&) {});
    const auto restore = qScopeGuard([usualLog] {
        qInstallMessageHandler(usualLog);
        alarm(0);
    });
    QStringList inputs;
    if (const QString saved = qEnvironmentVariable("ZEVA_REPLAY"); !saved.isEmpty())
        inputs << saved;
    else
        for (const QString& name : corpusOf(parser).entryList(QDir::Files, QDir::Name))
            inputs << corpusOf(parser).filePath(name);
    for (const QString& input : inputs) {
        alarm(kSecondsForOneInput);
        const auto bytes = zv::readFile(input);
        ASSERT_TRUE(bytes) << input.toStdString();
        std::ignore = parser.read(*bytes);
    }
    std::cout << parser.name << ": " << inputs.size() << " inputs\n";
}

// The song reader seeks into the middle once, as a listener would, and gives up where the sound changes its rate, as
// the player does. Past a change of rate the decoder announces the new rate after every seek, so that a reader seeking
// at each announcement would never get on.
TEST(SongReaderTest, SeeksOnceAndStopsWhereTheRateChanges)
{
    const test::Parser& songs = *std::ranges::find(test::parsers(), std::string_view("Songs"), &test::Parser::name);
    // The tone's frames are of MPEG 2.5 at 8 kHz and 8 kbit/s; those of MPEG 2 at 16 kHz and 16 kbit/s are as long.
    const QByteArray header("\xFF\xE3\x18", 3);
    for (const QByteArray& tone : {songs.samples[0], songs.samples[1]}) {
        QByteArray changing = tone;
        qsizetype third = changing.indexOf(header);
        for (int frame = 0; frame < 2; ++frame)
            third = changing.indexOf(header, third + 1);
        ASSERT_GT(third, 0);
        for (qsizetype at = third; at >= 0; at = changing.indexOf(header, at + 1))
            changing.replace(at, header.size(), "\xFF\xF3\x28");

        EXPECT_EQ(test::decodesAsMp3(tone, 100), true);
        // The seek lands on the first frame at the new rate, before any sound.
        EXPECT_EQ(test::decodesAsMp3(changing, 100), false) << "nothing: still reading after 100 steps";
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzTest, testing::ValuesIn(test::parsers()),
                         [](const auto& run) { return run.param.name; });

} // namespace

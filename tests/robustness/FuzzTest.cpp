#include "platform/Files.h"
#include "tests/robustness/Parsers.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <unistd.h>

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

INSTANTIATE_TEST_SUITE_P(, FuzzTest, testing::ValuesIn(test::parsers()),
                         [](const auto& run) { return run.param.name; });

} // namespace

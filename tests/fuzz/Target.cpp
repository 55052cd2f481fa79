// One reader of the fuzz table under libFuzzer, named by ZEVA_READER; without it, the names are listed. When ZEVA_SEEDS
// names a folder, the reader's samples are written there first, so that they start its corpus.
#include "platform/Files.h"
#include "tests/robustness/Parsers.h"
#include "tests/support/Home.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const test::Parser* reader = nullptr;

const test::Parser* chosenReader()
{
    const QByteArray name = qgetenv("ZEVA_READER");
    for (const test::Parser& parser : test::parsers()) {
        if (name == parser.name)
            return &parser;
    }
    for (const test::Parser& parser : test::parsers())
        std::printf("%s\n", parser.name);
    return nullptr;
}

void writeSeeds(const test::Parser& parser, const QString& folder)
{
    for (qsizetype i = 0; i < parser.samples.size(); ++i) {
        if (!zv::writeFileAtomically(folder + QString("/sample-%1").arg(i), parser.samples[i]))
            qFatal("cannot write the samples into %s", qPrintable(folder));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    test::detachFromDesktop();
    static const test::Home home;
    static const QApplication application(*argc, *argv);
    // The readers say what they make of each bad input; a million such lines would be all that the run shows.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    reader = chosenReader();
    if (!reader)
        std::exit(qEnvironmentVariableIsEmpty("ZEVA_READER") ? 0 : 2);
    if (const QString seeds = qEnvironmentVariable("ZEVA_SEEDS"); !seeds.isEmpty())
        writeSeeds(*reader, seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy, as every reader gets its bytes: sized to the input, so that reading past its end leaves the allocation.
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::ignore = reader->read(input);
    return 0;
}

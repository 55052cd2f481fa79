#include "tests/support/Home.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    test::detachFromDesktop();
    const test::Home home;
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    test::restartClient();
}

#include "tests/support/Home.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    test::detachFromDesktop();
    const QApplication application(argc, argv);
    const test::Home home;
    benchmark::RunSpecifiedBenchmarks();
}

#include "comm/cipher/QueryCipher.h"

#include <benchmark/benchmark.h>

namespace {

/// A catalogue query has about 400 bytes; an enciphered reply may have tens of kilobytes.
void encipherText(benchmark::State& state)
{
    const QByteArray key = "k3y4t3st";
    const QByteArray text(state.range(0), 'q');
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(DesEncryptToBase64(key, text));
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(encipherText)->Arg(400)->Arg(64 * 1024);

} // namespace

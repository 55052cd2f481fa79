/*
 * Times how long the two lyric views take to move the play position and repaint, with 100 and
 * 10,000 lines. The lyric is generated and loaded before the timed loop.
 */
#include "app/lyrics/views/ZVLyricView.h"
#include "app/lyrics/views/ZVSingleLineLyricView.h"
#include "tests/app/lyrics/LyricFiles.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLineMilliseconds = 3000;

QString longLyric(int lines)
{
    QString text;
    for (int line = 0; line < lines; ++line) {
        const int second = line * kLineMilliseconds / 1000;
        text += QStringLiteral("[%1:%2]").arg(second / 60).arg(second % 60);
        // Twelve words of 250 ms fill the line's 3000 ms exactly.
        for (int word = 0; word < 12; ++word)
            text += QStringLiteral("<%1,250>").arg(word * 250) + QChar(0x4E00 + (line * 12 + word) % 500);
        text += u'\n';
    }
    return test::wordTimed(text.toUtf8());
}

/// One step of the play position and a whole repaint, in the last lines of a word-timed lyric.
template <class View>
void LyricFrame(benchmark::State& state)
{
    const auto lines = static_cast<int>(state.range(0));
    View view;
    view.resize(1024, std::is_same_v<View, ZVLyricView> ? 800 : 108);
    view.setTextSize(28);
    view.setDuration(lines * kLineMilliseconds);
    view.loadLyricFile(longLyric(lines));
    view.setLyricStatus(LyricStatus::Loaded);
    view.setActive(true);

    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    int tick = 0;
    for (auto _ : state) {
        view.setSchedule((lines - 20) * kLineMilliseconds + tick++ % 300 * 100);
        view.render(&frame);
    }
}

BENCHMARK(LyricFrame<ZVLyricView>)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(LyricFrame<ZVSingleLineLyricView>)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

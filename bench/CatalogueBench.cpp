/*
 * Times OnlineDataParser on two replies built in memory, an XML list of 1000 songs and a JSON
 * search page of 300. Each reply is made once before the timed loop, so only parsing is measured.
 */
#include "catalogue/parser/OnlineDataParser.h"

#include <benchmark/benchmark.h>

namespace {

/// A long song list, which is parsed on the main thread when its page opens.
void parseThousandSongs(benchmark::State& state)
{
    const QByteArray song =
        "<music rid='100001' name='晚风' artist='林' album='远方' duration='215' format='mp3' "
        "pay='0' albumid='20001' img='http://127.0.0.1/cover/20001.jpg' "
        "minfo='level:ff,bitrate:1000,format:flac,size:20Mb;level:p,bitrate:320,format:mp3,size:8Mb;"
        "level:h,bitrate:128,format:mp3,size:3Mb;level:s,bitrate:48,format:aac,size:1Mb'/>";
    const QByteArray reply = "sig=1\r\n<root><section type='music'>" + song.repeated(1000) + "</section></root>";
    // DoNotOptimize keeps the compiler from dropping a parse whose result nobody reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(OnlineDataParser::parseVaredMusicLib(reply));
}
BENCHMARK(parseThousandSongs)->Unit(benchmark::kMillisecond);

void parseFullSearchPage(benchmark::State& state)
{
    const QByteArray song = R"({"MUSICRID":"MUSIC_100001","SONGNAME":"晚风","ARTIST":"林","ALBUM":"远方","ONLINE":"1",)"
                            R"("DURATION":"215","MINFO":"level:p,format:mp3;level:h,format:mp3","PAY":"0"})";
    // JSON allows no comma after the last element, so 299 songs carry one and the last does not,
    // which makes the 300 that HIT announces.
    const QByteArray reply = R"({"HIT":"300","abslist":[)" + (song + ',').repeated(299) + song + "]}";
    for (auto _ : state)
        benchmark::DoNotOptimize(OnlineDataParser::parseSrhJSonToArr(OnlineItemType::Music, reply));
}
BENCHMARK(parseFullSearchPage)->Unit(benchmark::kMillisecond);

} // namespace

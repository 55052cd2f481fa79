/*
 * Checks how MediaQualityInfo reads quality levels from service text and from its own database
 * text, and when stored levels count as overdue. Levels are kept as bits in one number for audio
 * and one for video, and quality() and mvQuality() report the highest bit set. The database text
 * joins both numbers behind a version, as in "v1|14|3".
 */
#include "catalogue/song/MediaQualityInfo.h"

#include "platform/Clock.h"

namespace {

TEST(MediaQualityInfo, ReadsAudioLevels)
{
    // Levels s, h, p and ff set 1, 2, 4 and 8, so h with p gives 6; pp counts as 8 too. A level in
    // an unsuitable format or an unknown level is skipped. A repeated level, a trailing semicolon
    // or a part without a level voids the whole text.
    const struct {
        const char* text;
        qint64 levels;
        AudioQuality highest;
    } cases[] = {
        {"level:h,format:mp3;level:p,bitrate:320,format:mp3", 6, AudioQuality::Super},
        {"level:ff,format:flac", 8, AudioQuality::Lossless},
        {"level:pp,format:ape;level:s,format:aac", 9, AudioQuality::Lossless},
        {"level:p,format:wma;level:x,format:mp3;level:s,format:aac", 1, AudioQuality::Smooth},
        {"level:h,format:mp3;level:h,format:wma", 0, AudioQuality::None},
        {"level:h,format:mp3;", 0, AudioQuality::None},
        {"level:h,format:mp3;format:aac", 0, AudioQuality::None},
        {"", 0, AudioQuality::None},
    };
    // One object serves all the rows, so each text must replace the levels of the one before.
    MediaQualityInfo info;
    for (const auto& each : cases) {
        info.updateQualityByCStr(each.text);
        EXPECT_EQ(info.dbQuality, each.levels) << each.text;
        EXPECT_EQ(info.quality(), each.highest) << each.text;
    }
    info.updateQualityByCStr(cases[0].text);
    EXPECT_EQ(info.qualityDic()["p"]["bitrate"], "320");
}

TEST(MediaQualityInfo, ReadsVideoLevels)
{
    // Both separators work and case doesn't matter. The three known names add up to 2 + 4 + 16 =
    // 22, and AVI adds nothing.
    MediaQualityInfo info;
    info.updateMVQualityByStr("MP4;mp4hv|MP4BD;AVI");
    EXPECT_EQ(info.buildMediaQualityOptionDbStr(), "v1|0|22");
    EXPECT_EQ(info.mvQuality(), VideoQuality::Mp4BD);

    // Setting one level replaces the former bits and includes the lower ones: 8 + 4 + 2 + 1 = 15.
    // The value 3 is no single level and clears them.
    info.updateMVQualityOption(VideoQuality::Mp4UL);
    EXPECT_EQ(info.dbMVQuality, 15);
    info.updateMVQualityOption(static_cast<VideoQuality>(3));
    EXPECT_EQ(info.dbMVQuality, 0);
}

TEST(MediaQualityInfo, RestoresOnlyItsOwnDatabaseText)
{
    MediaQualityInfo info;
    // Another version, a missing part and an empty text must clear the levels restored just
    // before, not leave them standing.
    for (const char* foreign : {"v2|14|3", "v1|14", ""}) {
        info.updateMediaQualityOptionByDbStr("v1|14|3", 0);
        EXPECT_EQ(info.quality(), AudioQuality::Lossless);
        EXPECT_EQ(info.mvQuality(), VideoQuality::Mp4);

        info.updateMediaQualityOptionByDbStr(foreign, 0);
        EXPECT_EQ(info.buildMediaQualityOptionDbStr(), "v1|0|0") << foreign;
        EXPECT_EQ(info.quality(), AudioQuality::None) << foreign;
    }
}

TEST(MediaQualityInfo, IsOverdueAWeekFromItsStamp)
{
    // The stamp is in seconds with the top bit set as a mark. Without the mark even a stamp of
    // today is overdue, and so is one 8 days in the future.
    const auto overdue = [](int daysAgo, qint64 mark = std::numeric_limits<qint64>::min()) {
        MediaQualityInfo info;
        info.updateMediaQualityOptionByDbStr("v1|2|0", zv::Clock::now().addDays(-daysAgo).toSecsSinceEpoch() | mark);
        return info.dbOverDue;
    };
    EXPECT_FALSE(overdue(6));
    EXPECT_TRUE(overdue(8));
    EXPECT_TRUE(overdue(-8));
    EXPECT_TRUE(overdue(0, 0));
}

} // namespace

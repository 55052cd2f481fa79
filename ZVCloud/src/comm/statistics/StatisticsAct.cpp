#include "comm/statistics/StatisticsAct.h"

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr std::array<const char*, 131> kNames{
    /*   0 */ "TT_NONE", "EXLIMIT", "CRASH", "EXCEPTION",
    /*   4 */ "AppStart", "RECOMMPAGE", "RECOMMPAGETO", "SEARCHPAGE",
    /*   8 */ "SEARCHPAGETO", "LISTPAGE", "LISTPAGETO", "RADIO",
    /*  12 */ "RADIOTO", "LOGIN", "PLAY_MUSIC", "DOWN_MUSIC",
    /*  16 */ "PLAY", "DLMUSIC", "CACHE", "PLAYMV",
    /*  20 */ "BIGPIC", "BIGPICTO", "SMALLPIC", "SMALLPICTO",
    /*  24 */ "LYRIC", "LYRICTO", "SKIN", "WEBLOADERR",
    /*  28 */ "SYS_FEEDBACK", "TEST_SPEED", "SEARCH_TIME", "PUSH",
    /*  32 */ "TTRES_IOS_PLAY_ERR", "TTRES_IOS_UDID_ERR", "TTRES_AS_LINK", "TTRES_MUSIC_RESOURCE",
    /*  36 */ "TTRES_START_PIC", "START_PIC", "TTRES_LYRIC_INFO", "TTRES_SKIN_RANKLIST",
    /*  40 */ "TTRES_SKIN", "TTRES_SINGER_PIC_INFO", "TTRES_SINGER_PIC", "TTRES_MV_AS_LINK",
    /*  44 */ "TTRES_MV_RESOURCE", "TTRES_BAIDU", "TTRES_OLD_CRASH", "HSY_BANNER_CLICK",
    /*  48 */ "HSY_LIST_CLICK", "HSY_PAGE", "HSY_PAGE_ERR", "HSY_PLAY",
    /*  52 */ "HSY_DLD", "HSY_DLD_APE", "HSY_PLAY_ERR", "HSY_PLAY_SUS",
    /*  56 */ "HSY_DLMUSIC_ERR", "HSY_DLMUSIC_SUS", "HSY_SHARE", "RANKLIST_NULL_ERR",
    /*  60 */ "BACKGROUND_TASK_FAILED", "REMOVE_PLAY_ERR_FILE", "BAD_ENCODE_LYRIC_FILE", "WO_PAGE",
    /*  64 */ "WO_VERI_S", "WO_VERI_F", "WO_SUB_S", "WO_SUB_F",
    /*  68 */ "WO_ACTI_S", "WO_ACTI_F", "WO_UNSUB_S", "WO_UNSUB_F",
    /*  72 */ "WO_BOTTOM_AD_OPEN", "WO_BOTTOM_AD_CLOSE", "WO_PAGE_BANNER_AD", "WO_UNICOM",
    /*  76 */ "WO_BOOT_POP_BOX", "WO_BOOT_POP_BOX_PRESS", "WO_CONTEXT_POP_BOX", "WO_CONTEXT_POP_BOX_PRESS",
    /*  80 */ "WO_PRE_SUB_S", "WO_PRE_SUB_F", "WO_UNPRE_SUB_S", "WO_UNPRE_SUB_F",
    /*  84 */ "FENGZHONG", "START_AD", "MUSIC_RADAR", "MYCHANNEL",
    /*  88 */ "RECOMMEND", "LIBRARY", "SEARCHSONG", "SIDETAB",
    /*  92 */ "ADDTODOWN", "FAVORITESONG", "FAVORITELIST", "NOWPLAY",
    /*  96 */ "LOGIN", "REG", "SHARESONG", "CHANGESKIN",
    /* 100 */ "UNDEFAULTSKIN", "SLEEPMODE", "PUSH", "CLEARBADGE",
    /* 104 */ "ONLYWIFI", "SIMILAR", "ARTIST", "OFFLINERADIO",
    /* 108 */ "ZHUANQU_", "SHOW", "RD_DOWNLOAD_MUSIC", "RD_FAVOR_MUSIC",
    /* 112 */ "RD_UNFAVOR_MUSIC", "RD_DELETE_DOWNLOAD", "RD_NORCM", "DOWNFILE",
    /* 116 */ "ZEVA_LIVE_ENTER_ROOM", "PLAY_XC", "ZV_SHOP", "LISTPAGE_ERR_97",
    /* 120 */ "LIVEPAGE_MV", "LIVEPAGE_LIVE", "SIMILARMUSIC", "MUSIC_FEE",
    /* 124 */ "AUDIO_SESSION", "AUDIO_PCM", "APPLE_PAY", "K_FEATURE_LOG",
    /* 128 */ "K_ERROR_LOG", "RD_NORCM", "ABLOG",
};
// clang-format on

/// One act number, or a run of them.
struct Acts {
    int first = 0;
    int last = first;
};

bool isIn(StatisticsAct act, std::initializer_list<Acts> list)
{
    const int number = static_cast<int>(act);
    return std::ranges::any_of(list, [number](Acts acts) { return number >= acts.first && number <= acts.last; });
}

bool isPageAct(StatisticsAct act)
{
    return isIn(act, {{5}, {7}, {9}, {11}, {13}, {20}, {22}, {24}, {117}, {119, 122}});
}

} // namespace

namespace zv::statistics {

QString actName(StatisticsAct act)
{
    const auto number = static_cast<std::size_t>(act);
    return number < kNames.size() ? kNames[number] : "";
}

bool IsErrorSubCode(int subError)
{
    constexpr int kLastSuccess = 5;
    return subError == SubError::kFailed || subError > kLastSuccess;
}

bool IsErrorLine(StatisticsAct act, int subError)
{
    return isIn(act, {{1, 3}, {6}, {8}, {10}, {12}, {21}, {23}, {25}, {27}}) ||
           (IsErrorSubCode(subError) && (isPageAct(act) || isIn(act, {{16, 19}, {26}})));
}

QString errorName(StatisticsAct act, int subError)
{
    return actName(act) + (isPageAct(act) && subError == SubError::kTimeout ? "TO" : "");
}

LineKind GetLineKind(StatisticsAct act, int subError)
{
    if (IsErrorLine(act, subError))
        return LineKind::Error;
    if (isIn(act, {{87, 109}}))
        return LineKind::Feature;
    return isIn(act, {{110, 114}}) ? LineKind::RecommendationClick : LineKind::Other;
}

bool IsWoAct(StatisticsAct act)
{
    return isIn(act, {{63, 83}});
}

bool IsFengzhongAct(StatisticsAct act)
{
    return isIn(act, {{84}});
}

bool IsHsyAct(StatisticsAct act)
{
    return isIn(act, {{47, 58}});
}

bool IsAlwaysAcceptedAct(StatisticsAct act)
{
    return IsWoAct(act) || IsFengzhongAct(act) || isIn(act, {{1}, {28}, {85, 86}});
}

bool IsDebugOnlyAct(StatisticsAct act)
{
    return isIn(act, {{13}, {31, 32}, {34, 36}, {38, 45}, {59}, {62}, {118}});
}

bool IsDefaultOnAct(StatisticsAct act)
{
    return isIn(act, {{2, 3}, {31}, {46}, {116}});
}

bool IsSampledAct(StatisticsAct act)
{
    return act == StatisticsAct::Push || IsHsyAct(act);
}

} // namespace zv::statistics

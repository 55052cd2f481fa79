/*
 * Maps a flat image name to the drawing, colour and size that show it, all taken from one constant
 * table. A lookup tries the whole name first; after a miss it cuts the name at the last underscore
 * and reads the tail as a state or as the digit of a frame. Rows are found through a hash that the
 * first lookup builds and that points into the table itself, so no call has to come before
 * another. Listing the names walks the table directly.
 */
#include "app/kit/theme/ImageTable.h"

#include "app/kit/Theme.h"

#include <QHash>

namespace zv {
namespace {

using namespace theme;

/// The colours of a picture at rest, under the pointer and pressed.
struct Tint {
    // Also the colour for a bare name and for a numbered frame, as neither says which state it
    // wants.
    QColor up;
    QColor hover;
    QColor down;
};

// Gives the three states one colour, for a picture that does not react. Its faces still resolve:
// "list_downloaded_hover" is found and has the same kSuccess as "list_downloaded".
constexpr Tint plain(QColor colour)
{
    return {colour, colour, colour};
}

/// Readable on white and on near black alike.
constexpr QColor kNeutral{146, 146, 160};

// Empty braces leave three default-made colours, which QColor counts as invalid: the mark of a
// drawing that brings its own. The faces of such a row still resolve, all alike, so "logo_down"
// gives the same as "logo".
constexpr Tint kOwnColours{};
// The values stand in the order up, hover, down. A swapped pair would still compile, since all
// three have one type.
constexpr Tint kLight{kNeutral, kText, kAccentText};
constexpr Tint kSidebar{{96, 96, 114}, kTitle, kAccentText};
constexpr Tint kDark{kOnDarkSecondary, kOnDark, kAccent};
// Starts where kDark arrives under the pointer, so the accent comes one step earlier, on hover
// instead of on press.
constexpr Tint kWhite{kOnDark, kAccent, kAccentDeep};
// Keeps to accent shades in all states. The "_activation" rows put it on the drawing of their
// kDark partner, so that on and off differ by colour alone: "index_volume" and
// "index_volume_activation" share "volume" and a width of 20.
constexpr Tint kLit{kAccent, kAccentHover, kAccentDeep};
// Takes on under the pointer the colour that kLiked has at rest.
constexpr Tint kUnliked{kNeutral, kHeart, kHeart};
// Already kHeart at rest, so hover and press need shades of their own, the pressed one the darker
// of the two.
constexpr Tint kLiked{kHeart, {255, 108, 124}, {214, 58, 78}};

// A row of the table. It holds only string pointers, colours and numbers, so that the whole array
// is a compile-time constant and needs no set-up at start.
struct Entry {
    // Has to be unique: of two equal names the hash keeps the later row, while imageNames would
    // list both. It must not look like a face of another row either, as whole names win: a row
    // "index_play_hover" would hide the hover face of "index_play".
    const char* name;
    // Rows may share one: "queue" serves four names, in two tints and two widths.
    const char* drawing; ///< one that ends in "-" has numbered frames
    Tint tint;
    int width;
    // Lets a square picture give one number: "list_more" with 18 becomes 18 by 18, while
    // "board_list_HQ" gives 22 and 14. Width has to stay declared first, since members are set in
    // that order and this one copies it.
    int height = width;
};

// clang-format off
constexpr Entry kImages[] = {
    // The application
    {"logo",                      "logo",               kOwnColours,            28},
    {"AppIcon",                   "app-icon",           kOwnColours,            128},
    {"barIcon",                   "logo",               kOwnColours,            22},

    // Header
    {"previous_page",             "chevron-left",       kDark,                  18},
    {"next_page",                 "chevron-right",      kDark,                  18},
    {"index_search",              "search",             kSidebar,               16},
    {"search_cancel",             "clear",              kLight,                 16},
    {"index_userpoll",            "chevron-down",       kDark,                  12},
    {"index_menu",                "menu",               kDark,                  20},
    {"index_setting",             "settings",           kDark,                  20},
    {"index_narrow",              "mini-player",        kDark,                  20},
    {"default_header",            "avatar",             kOwnColours,            30},
    {"default_header_online",     "avatar-online",      kOwnColours,            30},

    // Sidebar
    {"tab_recommend",             "compass",            kSidebar,               18},
    {"tab_rank",                  "rank",               kSidebar,               18},
    {"tab_artist",                "artist",             kSidebar,               18},
    {"tab_songlist",              "grid",               kSidebar,               18},
    {"tab_radio",                 "radio",              kSidebar,               18},
    {"tab_anchor",                "microphone",         kSidebar,               18},
    {"tab_local",                 "computer",           kSidebar,               18},
    {"tab_itunes",                "note",               kSidebar,               18},
    {"tab_recent",                "clock",              kSidebar,               18},
    {"tab_download",              "download",           kSidebar,               18},
    {"tab_like",                  "heart",              kSidebar,               18},
    {"tab_bought",                "bag",                kSidebar,               18},
    {"tab_add",                   "plus-circle",        kLight,                 18},
    {"index_new_list",            "playlist",           kSidebar,               18},

    // Play bar and full-screen player
    {"index_Previous",            "previous",           kWhite,                 24},
    {"index_next",                "next",               kWhite,                 24},
    {"index_play",                "play-disc",          kLit,                   40},
    {"index_pause",               "pause-disc",         kLit,                   40},
    {"index_big_single",          "repeat-one",         kDark,                  20},
    {"index_big_circle",          "repeat",             kDark,                  20},
    {"index_big_random",          "shuffle",            kDark,                  20},
    {"index_big_order",           "in-order",           kDark,                  20},
    {"index_like_before",         "heart",              kUnliked,               20},
    {"index_like_after",          "heart-filled",       kLiked,                 20},
    {"index_download",            "download",           kDark,                  20},
    {"index_downloaded",          "downloaded",         plain(kOnDarkMuted),    20},
    {"index_share",               "share",              kDark,                  20},
    {"index_item_add",            "playlist-add",       kDark,                  20},
    {"index_volume",              "volume",             kDark,                  20},
    {"index_volume_mute",         "volume-off",         kDark,                  20},
    {"index_volume_activation",   "volume",             kLit,                   20},
    {"index_ci",                  "lyric",              kDark,                  20},
    {"index_ci_activation",       "lyric",              kLit,                   20},
    {"index_list",                "queue",              kDark,                  20},
    {"index_list_activation",     "queue",              kLit,                   20},
    {"index_full_screen",         "expand",             kWhite,                 20},
    {"index_exit_full_screen",    "collapse",           kDark,                  24},

    // Touch Bar
    {"index_touchBar_single",     "repeat-one",         kWhite,                 20},
    {"index_touchBar_circle",     "repeat",             kWhite,                 20},
    {"index_touchBar_random",     "shuffle",            kWhite,                 20},
    {"index_touchBar_order",      "in-order",           kWhite,                 20},
    {"index_touchbar_narrow",     "mini-player",        kWhite,                 20},
    {"index_touchbar_boost",      "main-window",        kWhite,                 20},
    {"touchBar_time",             "strip",              plain(kAccent),         8},
    {"touchBar_time_background",  "strip",              plain(kDarkTrack),      8},

    // Mini player
    {"mini_Previous",             "previous",           kWhite,                 20},
    {"mini_next",                 "next",               kWhite,                 20},
    {"mini_play",                 "play-disc",          kLit,                   32},
    {"mini_pause",                "pause-disc",         kLit,                   32},
    {"mini_volume",               "volume",             kDark,                  18},
    {"mini_volume_activation",    "volume",             kLit,                   18},
    {"mini_list",                 "queue",              kDark,                  18},
    {"mini_list_activation",      "queue",              kLit,                   18},
    {"mini_word",                 "lyric",              kDark,                  18},
    {"mini_word_activation",      "lyric",              kLit,                   18},
    {"mini_fork",                 "close",              kDark,                  16},
    {"mini_boost",                "main-window",        kDark,                  16},

    // Desktop lyric
    {"desk_lyric_close",          "close",              kDark,                  20},
    {"desk_lyric_setting",        "settings",           kDark,                  20},
    {"desk_select",               "check",              plain(kOnDark),         10},
    {"desk_select_dark",          "check",              plain(kText),           10},

    // Song rows and list headers
    {"list_more",                 "more",               kLight,                 18},
    {"list_download",             "download",           kLight,                 18},
    {"list_downloaded",           "downloaded",         plain(kSuccess),        18},
    {"list_play",                 "play",               kLight,                 16},
    {"list_pause",                "pause",              kLight,                 16},
    {"list_delete",               "trash",              kLight,                 18},
    {"list_folder",               "folder",             kLight,                 18},
    {"list_selected",             "check",              plain(kAccentText),     14},
    {"musicList",                 "bars-",              plain(kAccentText),     16},
    {"board_list_HQ",             "badge-hq",           plain({74, 156, 240}),  22, 14},
    {"board_list_SQ",             "badge-sq",           plain({240, 101, 74}),  22, 14},
    {"board_list_Lossless",       "badge-lossless",     plain(kAccentText),     28, 14},
    {"board_list_fee",            "badge-fee",          plain(kHeart),          28, 14},
    {"board_list_play",           "play",               plain(kOnAccent),       18},
    {"board_list_pause",          "pause",              kSidebar,               18},
    {"board_list_folder",         "folder",             kSidebar,               18},
    {"board_list_add",            "playlist-add",       kSidebar,               18},
    {"board_list_download",       "download",           kSidebar,               18},
    {"board_list_share",          "share",              kSidebar,               18},
    {"board_list_clear",          "trash",              kSidebar,               18},
    {"board_list_collect",        "star",               kSidebar,               18},
    {"board_list_collected",      "star-filled",        plain(kAccentDeep),     18},

    // Catalogue pages
    {"broad_play",                "play-disc",          kWhite,                 40},
    {"broad_pause",               "pause-disc",         kWhite,                 40},
    {"radio",                     "bars-disc-",         kOwnColours,            40},
    {"listen_cnt",                "headphones",         plain(kOnDark),         13},
    {"lab_hot",                   "corner-hot",         kOwnColours,            32},
    {"lab_new",                   "corner-new",         kOwnColours,            32},
    {"more_data",                 "chevron-right",      kLight,                 12},
    {"pager_previous",            "chevron-left",       plain(kText),           14},
    {"pager_next",                "chevron-right",      plain(kText),           14},
    {"page_more",                 "ellipsis",           plain(kNeutral),        16},
    {"arrow_drop",                "chevron-down",       plain(kAccentText),     14},

    // Placeholders and illustrations
    {"normalcell",                "placeholder-cover",  kOwnColours,            140},
    {"album_small",               "placeholder-cover",  kOwnColours,            140},
    {"playlist_default",          "placeholder-cover",  kOwnColours,            140},
    {"like_default",              "placeholder-liked",  kOwnColours,            140},
    {"recent_default",            "cover-recent",       kOwnColours,            140},
    {"downloaded_default",        "cover-downloaded",   kOwnColours,            140},
    {"downloading_default",       "cover-downloading",  kOwnColours,            140},
    {"itunes_default",            "cover-library",      kOwnColours,            140},
    {"personal_default",          "cover-listener",     kOwnColours,            140},
    {"album_normal",              "placeholder-record", kOwnColours,            300},
    {"baner",                     "placeholder-banner", kOwnColours,            520, 200},
    {"notice_empty",              "scene-empty",        kOwnColours,            160, 120},
    {"notice_network",            "scene-network",      kOwnColours,            160, 120},
    {"notice_search",             "scene-search",       kOwnColours,            160, 120},
    {"notice_error",              "scene-error",        kOwnColours,            160, 120},
    {"blankpage_image_Sleep",     "scene-empty",        kOwnColours,            160, 120},
    {"blankpage_image_loadFail",  "scene-error",        kOwnColours,            160, 120},
    {"blankpage_button_reload",   "refresh",            kSidebar,               16},

    // Heads-up message
    {"ZVHudAlertInfo",            "info",               plain(kOnDark),         36},
    {"ZVHudAlertWarn",            "warning",            plain(kAccent),         36},
    {"ZVHudAlertError",           "error",              plain({255, 118, 118}), 36},
    {"ZVHudAlertSuccess",         "success",            plain({96, 220, 160}),  36},

    // About window
    {"iphone",                    "phone",              kSidebar,               28},
    {"ipad",                      "tablet",             kSidebar,               28},
    {"android",                   "phone-download",     kSidebar,               28},
    {"wp",                        "computer",           kSidebar,               28},

    // Accounts and sharing
    {"Mac_login_QQ",              "provider-contacts",  kOwnColours,            30},
    {"Mac_login_WeChat",          "provider-chat",      kOwnColours,            30},
    {"Mac_login_Micro-blog",      "provider-broadcast", kOwnColours,            30},
    {"Mac_login_Zeva",            "logo",               kOwnColours,            30},
    {"download_list_fork",        "clear",              plain(kTextDisabled),   20},
    {"passshow",                  "eye",                kLight,                 18},
    {"passunshow",                "eye-off",            kLight,                 18},
    {"panel_close",               "close",              kLight,                 18},
    {"panel_back",                "chevron-left",       kLight,                 18},
    {"user_setting",              "settings",           kSidebar,               18},
    {"user_center",               "user",               kSidebar,               18},
    {"user_logout",               "sign-out",           kSidebar,               18},
    {"user_vip",                  "crown",              plain(kAccentDeep),     16},
    {"user_vip_grey",             "crown",              plain(kTextDisabled),   16},
    {"vip16",                     "star-filled",        plain(kAccentDeep),     16},
    {"user_package",              "headphones",         plain(kSuccess),        16},
    {"user_package_grey",         "headphones",         plain(kTextDisabled),   16},
    {"Share_Copy",                "link",               kSidebar,               16},
    {"Share_Weibo",               "broadcast",          kSidebar,               16},
    {"Share_TencentWeibo",        "chat",               kSidebar,               16},
};
// clang-format on

const Entry* findEntry(const QString& name)
{
    // Built on the first call and kept from then on; the language sees to it that a local static
    // is set up once, even when threads arrive together. Later calls only read it, which costs one
    // hash probe instead of a walk over the rows.
    static const auto index = [] {
        QHash<QString, const Entry*> entries;
        // The reference matters, because the address goes into the hash. It stays good as long as
        // kImages does, while the address of a loop copy would dangle after each pass.
        for (const Entry& entry : kImages)
            entries.insert(entry.name, &entry);
        return entries;
    }();
    // For a missing key value() returns a default-made pointer, which is null, and findImage tests
    // for that. The match is exact and minds case: "index_Previous" is a row, "index_previous" is
    // not.
    return index.value(name);
}

// Makes the answer from a row and the one colour the caller picked from it. The frame counts only
// for a numbered drawing; its default lets a bare "radio" show "bars-disc-0".
ImageFace faceOf(const Entry& entry, const QColor& tint, QChar frame = u'0')
{
    QString drawing = entry.drawing;
    // Only a hyphen at the end asks for a frame. "bars-" with frame 2 becomes "bars-2", while
    // "play-disc" has its hyphen inside and passes unchanged.
    if (drawing.endsWith(u'-'))
        drawing += frame;
    return {drawing, tint, {entry.width, entry.height}};
}

} // namespace

// Gives an empty optional for an unknown name, so the caller has to check before use. Traced for
// "radio_3": no row has that name, the cut leaves "radio" and "3", the drawing "bars-disc-" takes
// frames, and the result is "bars-disc-3" at 40 by 40 with an invalid tint.
std::optional<ImageFace> findImage(const QString& name)
{
    // The whole name goes first because row names contain underscores themselves. Cut at once,
    // "index_volume_mute" would find the row "index_volume" with the unknown suffix "mute" and
    // come back empty.
    if (const Entry* entry = findEntry(name))
        return faceOf(*entry, entry->tint.up);

    // Sections 0 to -2 are everything before the last underscore, so "index_like_before_hover"
    // leaves "index_like_before". A name without an underscore leaves an empty text, which no row
    // bears.
    const Entry* entry = findEntry(name.section(u'_', 0, -2));
    if (!entry)
        return std::nullopt;
    // Empty for a name that ends in an underscore, and then none of the cases below applies.
    const QString suffix = name.section(u'_', -1);
    if (suffix == u"up")
        return faceOf(*entry, entry->tint.up);
    if (suffix == u"hover")
        return faceOf(*entry, entry->tint.hover);
    if (suffix == u"down")
        return faceOf(*entry, entry->tint.down);
    // The length is tested first, since front() must not be called on an empty suffix. A frame has
    // one digit, so "radio_12" is turned down. The last test keeps digits away from still
    // drawings: without it "index_play_3" would pass as the plain "play-disc".
    if (suffix.size() == 1 && suffix.front().isDigit() && QLatin1String(entry->drawing).endsWith(u'-'))
        return faceOf(*entry, entry->tint.up, suffix.front());
    // A known row with an unknown suffix is a miss too: a misspelt "logo_hovr" does not quietly
    // fall back to the resting picture.
    return std::nullopt;
}

QStringList imageNames()
{
    QStringList names;
    // Walks the array and not the hash, whose order is unspecified, so that the names come out as
    // the table lists them.
    for (const Entry& entry : kImages)
        names << entry.name;
    return names;
}

} // namespace zv

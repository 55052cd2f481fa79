/*
 * Holds the words for song titles and lyrics in three ways of writing and hands out one set by
 * Diction. A set joins ready-made titles, moulds that build a title from two words, verses and
 * choruses. The lists are plain string constants, so nothing is parsed here: a caller takes a
 * Songbook and cuts its lists with split() from Seed.h. The songbooks only point to the arrays and
 * strings above them, which works because all of these are constants with static storage.
 */
#include "devservice/demo/seed/Seed.h"

#include <array>

namespace devservice::seed {
namespace {

// Neighbouring literals are joined without a separator, so the last entry of a row needs its ";"
// too: without it 借一束光 and 山海有回音 would become one title. The ";" at the very end yields no empty
// title, since split() skips empty parts.
constexpr Words kModernTitles =
    "晚风来信;把夏天寄给你;海的另一边;慢慢亮起来;月亮不打烊;第七个路口;雨停之前;纸船远行;无人知晓的花;借一束光;"
    "山海有回音;候鸟时刻表;橘色黄昏;失眠航线;微光博物馆;风把故事吹远;南下列车;云的形状;写在雾上;小城慢递;"
    "星星落进口袋;未完的夏天;潮汐来过;留一盏灯;沿海公路;半糖黄昏;宇宙便利店;落日收藏家;想你的第三种方式;靠窗的位置;"
    "一个人的灯塔;蓝色星期三;雪落无声处;温柔的引力;好天气预报;漫长的晴天;昨日放映厅;像风一样轻;凌晨四点的海;岛屿日记;"
    "如果云记得;青柠时代;倒退的风景;银河售票处;不晚;归途有星;旧毛衣;春天会绕路;光的背面;等雾散;"
    "慢速快门;空房间的回声;去有风的山顶;薄荷色的雨;两点一线的浪漫;再见，蝉鸣;你好，陌生城市;迷路指南;梦的边境;微醺月色;"
    "鲸落之海;晴转想你;楼顶的夏夜;一路向暖;日落之前抵达;路灯下的影子舞;小小宇宙;冬眠计划;远方没有回信;拥抱练习;";

// Any word of `firsts` can meet any word of `seconds` in the same mould, so all pairs have to read
// well: 夏末 and 信 give 夏末的信. Two moulds share the pattern "%1%2" but stay apart, because 在海边 wants
// an action such as 散步, while 月球 wants a noun such as 邮局.
constexpr std::array<TitleMould, 4> kModernMoulds = {{
    {"%1的%2",
     "夏末;午夜;南方;十七岁;海边;雨后;九月;清晨;冬天;远方;那年;星期天;黄昏;屋顶上;口袋里;风中;最后;小镇;山那边;"
     "三月;窗外;迟到;温柔;透明;沉睡;发光;被遗忘;路过;未寄出;安静;",
     "信;月亮;车站;约定;旅人;烟火;秘密;灯火;歌谣;心事;电影;列车;海浪;少年;影子;告白;花园;星光;钢琴;照片;"
     "愿望;来电;白日梦;蒲公英;晚安;答案;单车;夜曲;彩虹;萤火;"},
    {"%1%2", "在海边;在雨里;在天台;陪你;一个人;和月亮;趁天亮;沿着河;迎着风;在梦里;偷偷;慢慢;替我;一起;在云端;下雨天;",
     "散步;唱歌;等天晴;看日落;数星星;跳舞;写信;发呆;去远方;说晚安;做梦;回家;想念;流浪;听海;放风筝;"},
    {"%1与%2", "猫;海;风;月光;野草;烟花;白鸽;旧书;细雨;灯塔;咖啡;森林;流星;麦田;",
     "少年;远山;夏夜;长街;诗;飞鸟;黎明;孤岛;旅人;玫瑰;晚钟;河流;雪;站台;"},
    {"%1%2", "月球;海风;晚霞;星尘;云朵;雨季;午夜;柠檬;极光;微风;落叶;初雪;盛夏;霓虹;梦境;蓝调;日光;银河;",
     "漫游;邮局;电台;旅馆;日记;信号;航班;派对;俱乐部;圆舞曲;进行曲;观察员;备忘录;练习曲;小夜曲;速写;剧场;频率;"},
}};

// One literal holds one stanza: three "/" between its four lines and a closing ";". Without that
// ";" two stanzas would run together into one of seven lines.
constexpr Words kModernVerses = "路灯把影子拉得很长/末班车摇晃着旧时光/你说的那句话还发烫/我把它放在心口收藏;"
                                "清晨的雾还没有散开/小巷里飘来豆浆的白/谁家的猫跳上了窗台/像在等一个人回来;"
                                "海风翻动桌上的书页/停在我们读过的章节/那年的浪花没有告别/只留下盐和一整个夜;"
                                "我把车票夹进了日记/连同那场突然的大雨/站台上人群来来去去/每一个背影都有点像你;"
                                "阳台的薄荷又长高了/收音机唱着去年的歌/日子像一条安静的河/我在岸边慢慢地坐着;"
                                "山路绕过第九个弯/云就停在伸手的地方/背包里装着半个夏天/和一张没写完的信笺;"
                                "城市在凌晨两点变轻/便利店还亮着小星星/我数着脚步穿过安静/假装没听见自己的心;"
                                "操场的风吹过白衬衫/粉笔灰落在旧的课桌/那时候以为时间很慢/一转身就各自去漂泊;"
                                "雨点在屋檐排成一行/滴答着没人懂的乐章/我煮一壶茶等它变凉/等天边慢慢透出了光;"
                                "落叶铺满回家的街道/炊烟在远处轻轻地绕/门前的树又粗了一圈/有人喊着我的小名笑;"
                                "雪落在你围巾的边上/世界忽然就没了声响/我们踩出的两行脚印/一直通向春天的方向;"
                                "电梯停在第十七层楼/晚霞刚好路过了窗口/忙碌的人请抬一抬头/今天的天空值得停留;"
                                "旧相机里还有三张底片/舍不得拍完那个秋天/你笑着跑出取景框外/风把时间吹慢了一点;"
                                "渡轮的汽笛穿过江面/两岸的灯火连成了线/我靠着栏杆哼起从前/月亮在水里碎了又圆;"
                                "把闹钟调到日出以前/把烦恼留在昨天门边/系好了鞋带深深呼吸/路就在脚下一直向前;"
                                "星星是夜空打的补丁/缝住了所有没说的心情/你若在远方刚好抬头/就算我们碰过了眼睛;";

// Same form as the verses, but in a list of their own, since nothing in a stanza's text marks it
// as a chorus.
constexpr Words kModernChoruses = "就让晚风替我说给你听/那些藏了很久的心情/就算隔着山海和光阴/你依然是我最亮的星;"
                                  "我们慢慢走吧不用慌张/沿着有光的那个方向/把每个平凡的小愿望/都唱成值得纪念的模样;"
                                  "如果有一天你路过这里/请记得带上当时的雨/我会在老地方等着你/像从来没有说过别离;"
                                  "飞吧越过那片云和海洋/别怕翅膀还带着旧伤/总有一盏灯为你点亮/总有一个地方叫远方;"
                                  "想念是一条很长的路/我走过春夏走过日暮/只要你还在尽头停驻/再远的远方也是归途;"
                                  "亲爱的别急着说晚安/让这首歌再多转一圈/等月光落满你的双肩/梦就会停靠在你身边;"
                                  "大声唱吧趁天还没亮/趁我们眼里还有光芒/哪怕明天又风吹雨打/今夜也要尽情地绽放;"
                                  "时间啊请你走得慢一些/让我记住这一个季节/记住花开记住了落叶/记住你微笑的每个细节;"
                                  "没关系啊一切都会过去/乌云背后是新的天气/把眼泪种进泥土里去/来年会开出一片花季;"
                                  "你是我绕不开的温柔/是人海里停下的理由/世界再大也不必远走/有你的地方就是宇宙;";

// The `firsts` all have two characters, so the first mould makes titles of four, as in 烟雨旧梦, and
// the second, with `seconds` of one character, titles of three, as in 折柳辞. The array size has to
// match the rows: a spare element would hold null words.
constexpr std::array<TitleMould, 2> kClassicalMoulds = {{
    {"%1%2", "烟雨;青山;长亭;松间;江南;寒江;竹影;孤舟;西窗;云水;秋水;南山;杏花;月下;古渡;空山;",
     "旧梦;听雪;故人;归雁;晚照;清欢;远客;问月;行歌;春信;落墨;寻茶;无眠;小调;"},
    {"%1%2", "折柳;踏雪;听松;枕月;望江;采莲;煮酒;问山;寄春;拾花;渡云;观潮;", "辞;引;谣;令;赋;行;吟;调;"},
}};

constexpr Words kClassicalVerses = "一江烟雨湿了青石巷/半卷竹帘掩着旧书香/谁在桥头撑一把纸伞/等过了几度杏花黄;"
                                   "远山如黛暮色入小楼/孤舟载不动一段清秋/研墨提笔却无从写起/只画了一弯月如钩;"
                                   "松风吹落案上的灯花/炉边新雪正好煮清茶/柴门轻响疑是故人至/原来是归雁过檐牙;"
                                   "长亭之外芳草又连天/马蹄声远惊起了炊烟/你折的那枝柳还青着/我却已走过许多年;"
                                   "荷塘十里摇碎了星光/渔歌一曲飘过白粉墙/少年不识离别的滋味/只道来日山高水又长;";

constexpr Words kClassicalChoruses = "且把相思寄与明月光/照你行过万水千山长/若问归期何必问归期/花开时节自会到身旁;"
                                     "一程山水一程风和霜/一壶浊酒温热旧时光/人间多少聚散如云烟/灯火阑珊回首是家乡;"
                                     "听那琴声悠悠过江南/吹绿两岸吹白了远帆/纵然此去天涯路漫漫/梦里仍是那一座青山;";

// The blanks between words belong to the patterns, and split() doesn't trim: "Waiting for" and
// "Last Train" give "Waiting for the Last Train", while a blank after a ";" would end up in the
// title.
constexpr std::array<TitleMould, 2> kEnglishMoulds = {{
    {"%1 %2",
     "Paper;Amber;Quiet;Silver;Northern;Velvet;Borrowed;Sleepy;Distant;Golden;Hollow;Neon;Winter;Faded;Little;Restless;"
     "Copper;Morning;",
     "Lanterns;Harbour;Satellites;Postcards;Tides;Avenue;Orchard;Signals;Weather;Rooftops;Compass;Daydream;Embers;"
     "Horizon;Sparrows;Carousel;Meadow;Letters;"},
    {"%1 the %2", "Chasing;Under;Beyond;Before;Waiting for;Across;Back to;Lost in;Call of;Edge of;After;Painting;",
     "Pines;Lighthouse;Last Train;Blue Hour;Monsoon;Afterglow;Shoreline;Wildflowers;First Snow;Ferry;Valley;Static;"},
}};

// These literals break in mid-line, so a blank before a closing quote is part of the lyric:
// without it "by the " and "door" would join as "thedoor".
constexpr Words kEnglishVerses =
    "The kettle hums a tune we used to know/The window wears a coat of early snow/I keep your letter folded by the "
    "door/And read it like I never have before;"
    "We drove until the radio went still/And parked beneath the pines on Miller's Hill/You named the stars with words "
    "you made up then/I've never got them right since, once again;"
    "The harbour lights are blinking one by one/The ferry drags a ribbon from the sun/I left my heavy thoughts there "
    "on the pier/The gulls can have them, I am out of here;"
    "A paper map with coffee on the fold/A borrowed coat to keep away the cold/No one is waiting, nothing's "
    "overdue/The road is long and all of it is new;";

// Commas and apostrophes are plain text to split(), but a semicolon used as punctuation would cut
// the stanza in two.
constexpr Words kEnglishChoruses =
    "So leave a lantern burning in the hall/I'm coming home before the leaves all fall/However far the restless rivers "
    "run/They find the sea when all the miles are done;"
    "Hold on, the morning's only hours away/It's stitching gold along the edge of grey/And every little thing we "
    "thought was gone/Is humming underneath us, humming on;"
    "Oh, we were kites without a thought of string/Too high to hear the evening church bells ring/If I could keep one "
    "weather all my days/I'd keep that wind and you, and summer haze;";

/// In the order of Diction.
constexpr std::array<Songbook, 3> kSongbooks = {{
    {kModernTitles, kModernMoulds, kModernVerses, kModernChoruses},
    {"青山入梦;一纸烟雨;灯下故人;半盏春;月满西江;雁字回时;", kClassicalMoulds, kClassicalVerses, kClassicalChoruses},
    {"Slow Boat Home;Maps We Drew;Almost April;Porch Light;Half a Sky;", kEnglishMoulds, kEnglishVerses,
     kEnglishChoruses},
}};

} // namespace

// The result refers to constant data that lives as long as the program, so a caller may keep the
// reference.
const Songbook& songbook(Diction diction)
{
    // Modern is 0, Classical 1 and English 2, so English picks the third row. The index isn't
    // checked: a new Diction needs its row here at the same position.
    return kSongbooks[size_t(diction)];
}

} // namespace devservice::seed

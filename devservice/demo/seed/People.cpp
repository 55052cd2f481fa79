#include "devservice/demo/seed/Seed.h"

#include <array>

namespace devservice::seed {
namespace {

using enum Artist::Kind;
using enum Region;

constexpr std::array<Roster, 9> kRosterTable = {{
    {"华语女", Chinese, Woman, "中国;",
     "林晚禾;苏青梧;温以宁;许知遥;江月白;沈小满;叶疏桐;夏栀南;顾听澜;白露晞;程若棠;唐一苇;宋微雨;乔安歌;阮星眠;"
     "何半夏;陶然然;简青柠;孟初霁;余声晚;纪云舒;蓝小屿;钟灵溪;方糖糖;楚映荷;黎簌簌;"},
    {"华语男", Chinese, Man, "中国;",
     "陆远舟;周屿川;陈砚秋;韩北辰;谢南枝;秦望野;季长风;徐慢慢;高一帆;梁知秋;莫停云;赵小岛;贺山止;杜牧野;傅时雨;"
     "罗半山;魏观澜;曾予安;邵青岩;石见川;丁未明;冯渡舟;卓亦行;任西洲;袁朗月;施与白;"},
    {"华语组合", Chinese, Band, "中国;",
     "慢船乐队;橘子汽水铺;北纬三十度;午后放映室;纸飞机合唱团;月台九号;海盐电台;青苔与鲸;周末气象局;山雾乐团;"
     "霓虹候鸟;两只萤火;空港信号;竹里馆乐坊;晚安便利店;白噪森林;"},
    {"欧美女", Western, Woman, "英国;美国;加拿大;瑞典;爱尔兰;",
     "Elara Wynmere;Nora Halloway;Juniper Vale;Maren Ashby;Ivy Calloran;Tessa Lindqvar;Odile Farrow;Wren Ellery;"},
    {"欧美男", Western, Man, "英国;美国;加拿大;挪威;",
     "Theo Marlowen;Caspian Reeve;Jonah Whitlark;Felix Arden;Milo Thornby;Ansel Greyling;Rowan Pell;Emmett Solberry;"},
    {"欧美组合", Western, Band, "英国;美国;冰岛;",
     "The Paper Harbours;Velvet Almanac;Northbound Moths;Glass Orchard Club;Sunday Cartographers;Amber & Tide;"},
    {"日韩女", EastAsian, Woman, "日本;韩国;", "星野凪纱;雨宫铃芽;森川小春;月岛澪音;韩素溪;尹夏璃;"},
    {"日韩男", EastAsian, Man, "日本;韩国;", "朝仓海渡;风间悠真;白石遥斗;桐谷奏汰;姜道允;柳时舟;"},
    {"日韩组合", EastAsian, Band, "日本;韩国;", "放学后彗星;薄荷信号灯;夜樱电车;汽水星期五;银河自习室;"},
}};

} // namespace

const std::span<const Roster> kRosters = kRosterTable;

const Words kHosts = "阿梨;老麦;小鹿同学;南山先生;一朵;大橙;木棉;七叔;云朵姐姐;半两;青豆;远方来客;";
const Words kCompanies = "Zeva原创;屿声唱片;白鲸音乐厂牌;南窗文化;回声岛工作室;慢半拍唱片;拾音社;";
const Words kCities = "厦门;成都;青岛;大理;杭州;重庆;西安;苏州;哈尔滨;泉州;";
const Words kListAuthors = "Zeva编辑部;耳机不离身;橘猫放映员;半岛来信;收集晚霞的人;三号线乘客;海风与柠檬;山间小邮差;"
                           "不熬夜的鲸;黑胶阿伯;";

// %1 is the name, %2 the genre, %3 the country and %4 the year of the first record.
const Words kArtistOpenings = "%1，来自%3的%2音乐人，%4年带着一盘自己录制的小样正式出道。;"
                              "%1，%3%2创作者。%4年的第一张唱片没有做任何宣传，却在听众的口耳相传中走红。;"
                              "%1成长于%3的一座海港小城，%4年起以%2作品为人所知。;";
const Words kArtistMiddles =
    "作品多取材于日常：一班迟到的公交、一场没有预报的雨、一封没寄出去的信。旋律干净，歌词克制，却总能在某个瞬间击中人心"
    "。;"
    "习惯在旅途中写歌，随身的录音笔里存着海浪、站台广播和清晨的鸟鸣，这些声音后来都悄悄出现在唱片里。;"
    "从词曲到编曲几乎都亲力亲为，偏爱温暖的模拟音色，也不断尝试把传统乐器放进现代的节奏之中。;";
const Words kArtistEndings = "近年来坚持在小型场地巡演，理由很简单：“想看清每一个跟着唱的人。”;"
                             "被问到为什么做音乐时，回答总是同一句：“有些话，唱出来比较容易。”;"
                             "眼下正在筹备新的唱片，据说主题与四季和回家的路有关。;";

// %1 is the title, %2 the artist and %3 a city.
const Words kAlbumNotes = "%2在%3的一间老房子里录完了《%1》。窗外的雨声被原样留了下来，成为这张唱片的另一件乐器。;"
                          "《%1》是%2写给%3的一叠明信片，关于出发、停留，和那些来不及说出口的话。;"
                          "历时两年，%2把在%3收集到的声音与故事，酿成了这张《%1》。;";
const Words kListNotes = "戴上耳机，世界就安静了一半。剩下的一半，交给这些歌。;"
                         "每一首都单曲循环过很多遍，才舍得放进来。希望也能陪你走一段路。;"
                         "不必按顺序听，随便从哪一首开始，都是刚刚好的心情。;"
                         "慢慢收集，不定期更新。如果其中有一首让你想起了谁，那就够了。;"
                         "前奏响起的那一秒，就知道是对的歌。;";

QString nameOf(Genre genre)
{
    constexpr std::array<const char*, kGenreCount> kNames = {"抒情", "民谣", "流行", "电子",
                                                             "国风", "爵士", "摇滚", "轻音乐"};
    return kNames[size_t(genre)];
}

QString nameOf(Region region)
{
    constexpr std::array kNames = {"华语", "欧美", "日韩"};
    return kNames[size_t(region)];
}

Diction dictionOf(const Artist& artist)
{
    if (artist.region == Western)
        return Diction::English;
    return artist.genre == Genre::Chinese ? Diction::Classical : Diction::Modern;
}

} // namespace devservice::seed

/*
 * Puts readers of outside data into one table, each wrapped as a function from bytes to whether
 * anything was understood. Beside the function an entry holds samples it must accept, a size
 * limit, a maker of large inputs and checks that requests refuse a reply that is too long. Where
 * the limit is 0 there are no such checks, and a sentence gives the reason. Readers that want a
 * file get one written in the test's home folder or at the path where they look. Many results are
 * thrown away, since there the call itself is the point.
 */
#include "tests/robustness/Parsers.h"

#include "app/account/LoginRequest.h"
#include "app/account/SignInReply.h"
#include "app/library/ITunesLibrary.h"
#include "app/lyrics/model/CLyricParser.h"
#include "catalogue/parser/OnlineDataParser.h"
#include "catalogue/parser/ReplySyntax.h"
#include "catalogue/requests/CatalogueRequests.h"
#include "catalogue/requests/PlayAddress.h"
#include "catalogue/source/CollectionLoads.h"
#include "comm/cache/LyricReply.h"
#include "comm/cache/NetSrcDownloadManager.h"
#include "comm/cipher/QueryCipher.h"
#include "comm/coding/Gb18030.h"
#include "comm/coding/HtmlCoding.h"
#include "comm/coding/UrlCoding.h"
#include "comm/coding/XorScrambler.h"
#include "comm/config/CIniFile.h"
#include "comm/corehttp/CHttpTask.h"
#include "comm/json/ZVCJSON.h"
#include "comm/request/ReplyLimits.h"
#include "comm/service/ZVConfigRequest.h"
#include "comm/service/ZVLyricRequestClient.h"
#include "comm/service/ZVMusicLibraryRequest.h"
#include "fee/FeeReplies.h"
#include "platform/PropertyList.h"
#include "platform/ServiceSettings.h"
#include "sync/cloud/SyncProtocol.h"
#include "sync/cloud/ZVPlaylistSync.h"
#include "sync/sheets/ZVSongSheetInfo.h"
#include "tests/robustness/SongDecoding.h"
#include "tests/support/Home.h"
#include "tests/support/Inbox.h"
#include "user/AccountProtocol.h"

#include <QFile>
#include <QtEndian>

namespace test {
namespace {

// The `sig` line comes before the root, so this is not XML from its first byte. The values hold an
// escaped ampersand, a radio id with a tail that is no number, and a song with two qualities in
// `minfo`.
constexpr char kPage[] = R"(sig=1
<root><section type="music" label="晚风" start="0" count="2" total="12">
<music rid="100001" name="晚风&amp;信" artist="林" duration="63" pay_flag="524288" minfo="level:h,bitrate:128,format:mp3,size:1.5Mb;level:ff,bitrate:2000,format:flac"/>
<songlist id="5" digest="8" name="夜" img="p/a_150.jpg" listencnt="99"/><album id="6" digest="13" name="远" musiccnt="3"/>
<billboard id="7" digest="1" name="榜" name1="a" extend="NEW|HOT"><tab id="8" digest="2" type="music"/></billboard>
<artist id="9" digest="4" name="林"/><radio id="10" radio_id="-7,x" name="台"/><list id="11" count="2" name="类"/></section></root>)";

// Not strict JSON: the backslash after Rockin escapes the quote that should close the string, and
// a comment follows the object. The `playlistid` is 2^53 + 1, which a double would round to
// 9007199254740992.
constexpr char kSearch[] =
    R"({"HIT":"2","BASEPICPATH":"http://p/","abslist":[{"MUSICRID":"MUSIC_12","SONGNAME":"Rockin\",
"DURATION":"200","ONLINE":"1","PAY":5.5e3,"MINFO":"level:h,format:mp3","playlistid":9007199254740993,"ARTISTID":4}],
"albumlist":[{"albumid":"55","name":"\u8fdc\ud83c\udfb5","musicnum":9}],"mvlist":[{"PLAYCNT":"1,234"}]} // end)";
constexpr char kRadio[] =
    R"({"state":"success","offset":"15","fid":7,"lists":[{"id":"11","paytag":3,"mediacode":"MP3128|ALFLAC"}],
"list":[{"source":"13","sourceId":"20","pic2017":"p","extend":"NEW"}],"id":3,"name":"夜","play_total":"4"})";
// A negative duration, a flag that is a boolean instead of a number, and a null where a song
// belongs.
constexpr char kDaily[] =
    R"([{"rid":"1","name":"海","duration":-1,"pay_flag":true,"minfo":"level:p,bitrate:320"},null])";

// The single quotes make this something that a strict JSON parser rejects.
constexpr char kSignIn[] =
    R"({'result':'succ','ret':'succ','uid':500001,'sid':'77','uname':'demo','lev':3,'vip_lev':'2',
'dcinfo':'vip_lev-3;mp3-300','dcmp3':20,'userInfo':{'nickName':'泽','pic':'p','gender':1,'birthday':'2000-01-01'}})";
constexpr char kPay[] =
    R"({"errorcode":0,"songs":[{"id":1,"pay":524288,"fpay":1,"bought":true,"price":2.5,"duration":3}],
"package":{"state":1,"end":1900000000},"vip":{"state":2},"biedSong":1})";

// One line bears two times, and the fractions have two, one and three digits. One word time is
// negative, line ends are mixed, and the offset comes after the lyric lines.
constexpr char kWordLyric[] =
    "[ti:晚风]\n[ver:v1.0]\n[zeva:15]\n[00:01.00][00:50.5]<0,500>路灯 <500,900>把影子拉得很长很长\n"
    "[00:20.000]<-1,5>Hello <600,700>there world\r\n[offset:20]";
// Blank lines part the records. A comma inside a song's name is written %2C, since plain commas
// part the fields of `info`.
constexpr char kSync[] = "result=ok\r\n\r\nname=晨跑\r\npid=9\r\nver=2\r\ntype=GENERAL\r\ntmpid=7\r\ncliop=UPDATE\r\n"
                         "opret=OK_MERGEED\r\ninfo=songrid=1,name=a%2Cb,artist=林,duration=3\r\n\r\n"
                         "type=RADIO\r\npid=3\r\nsonginfo=1\r\n\r\n";
// Serves two entries of the table: the track is there for the music library, the array with a
// real, a boolean and data for the general parser.
constexpr char kLibrary[] = R"(<?xml version="1.0"?><plist><dict><key>Tracks</key><dict><key>1</key><dict>
<key>Name</key><string>晚风</string><key>Total Time</key><integer>200000</integer><key>Persistent ID</key><string>F0A1</string>
<key>Location</key><string>file://localhost/m/%E6%99%9A.mp3</string><key>Date</key><date>2020-01-02T03:04:05Z</date>
</dict></dict><key>a</key><array><real>1.5</real><true/><data>AAEC</data></array></dict></plist>)";

QByteArray deflated(const QByteArray& text)
{
    // qCompress puts the text's length in four bytes before the zlib stream; what is wanted here
    // is the bare stream.
    return qCompress(text).sliced(sizeof(quint32));
}

QByteArray packed(const QByteArray& text)
{
    // The block starts with eight bytes, two little-endian lengths: that of the compressed stream,
    // then that of the text.
    const QByteArray stream = deflated(text);
    const quint32_le lengths[] = {quint32_le(stream.size()), quint32_le(text.size())};
    return QByteArray(reinterpret_cast<const char*>(lengths), sizeof lengths) + stream;
}

QString fileOf(const QByteArray& bytes, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write would have the reader tried on other bytes than the caller gave, so it ends
    // the process.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the input");
    return path;
}

bool readFrames(const QByteArray& bytes)
{
    const LyricReply lyric = parseLrcxHead(bytes);
    // An array, not a chain of ||, so that every reader runs even after one has succeeded.
    const bool results[] = {NetSrcDownloadManager::uncompressBlock(bytes).has_value(),
                            NetSrcDownloadManager::uncompressToDst(lyric.body, 1 << 20).has_value(),
                            !splitStringToLyricList(lyric.body).isEmpty(), !zv::playAddressInReply(bytes).isEmpty(),
                            !OnlineDataParser::parseSearchTipsWith(bytes).words.isEmpty()};
    return std::ranges::any_of(results, std::identity());
}

bool readPage(const QByteArray& bytes)
{
    std::ignore = zv::isWholeDocument(bytes);
    return OnlineDataParser::parseVaredMusicLib(bytes).has_value();
}

bool readJson(const QByteArray& bytes)
{
    using enum OnlineItemType;
    for (const OnlineItemType type : {Music, MV, Songlist, Album, Artist})
        std::ignore = OnlineDataParser::parseSrhJSonToArr(type, bytes);
    const QJsonValue lenient = objectFromDataByZVCJSON(bytes);
    std::ignore = OnlineDataParser::parseRadioList(bytes);
    std::ignore = OnlineDataParser::parseDataFromJSON(lenient.toObject());
    std::ignore = ZVSongSheetInfo::parseFromDictionary(lenient);
    std::ignore = zv::dailySongs(bytes);
    // The mended reading is made only when the lenient one found nothing.
    return !lenient.isUndefined() || !zv::readMendedJson(bytes).isUndefined();
}

bool readAccountReply(const QByteArray& bytes)
{
    std::ignore = parseLoginInfo(bytes);
    const auto enciphered = zv::account::readReply(bytes);
    // An enciphered reply wins over a plain one. value_or takes a finished value, so the plain
    // parser runs on every input, and with neither the empty object goes through the steps below.
    const QJsonObject reply = enciphered.value_or(zv::account::parseReply(bytes).value_or(QJsonObject()));
    std::ignore = withSignInReply({}, reply);
    std::ignore = zv::pay::songsOf(reply);
    std::ignore = zv::pay::rightsOf(reply);
    return !reply.isEmpty();
}

bool readLyric(const QByteArray& bytes)
{
    bool isLyric = false;
    for (const QString extension : {"lrcx", "lrc", "static"}) {
        CLyricParser parser;
        parser.m_maxWidth = 80;
        parser.m_totalDuration = 90'000;
        // |= does not stop at the first success, so the same bytes are parsed under each of the
        // extensions.
        isLyric |= parser.LoadFile(fileOf(bytes, Home::current().path("song." + extension)), true);
        // The lookup follows even a failed load. In the sample, 15 s lies between the lines at 1 s
        // and 20 s.
        std::ignore = parser.LineAt(parser.LineIndexAt(15'000, true));
    }
    return isLyric;
}

/// Enciphering after the mutation lets it reach the text, where it would otherwise only break the Base64.
bool readEncipheredLyric(const QByteArray& bytes)
{
    // Done first and stored, as a call to the right of || would be skipped after a success. Both
    // readings write to the same paths, one after the other.
    const bool asItStands = readLyric(bytes);
    return readLyric(XorEncodeToBase64(bytes, zv::serviceKey("lyric"))) || asItStands;
}

bool readIni(const QByteArray& bytes)
{
    CIniFile ini;
    const auto sections = CIniFile::ReadToDictionary(fileOf(bytes, Home::current().path("a.ini"))).value();
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        // The sections go back into an object so that the getters of numbers and booleans meet
        // every value, whatever its text.
        ini.SetSection(section.key(), *section);
        for (const QString& key : section->keys())
            std::ignore = std::pair(ini.GetInt(key, section.key()), ini.GetBool(key, section.key()));
    }
    return !sections.isEmpty();
}

bool readPropertyList(const QByteArray& bytes)
{
    return zv::plist::parse(bytes).has_value();
}

bool readMusicLibrary(const QByteArray& bytes)
{
    // The reader takes no path, so the bytes go where it looks.
    fileOf(bytes, ITunesLibrary::filePath());
    return ITunesLibrary::read().state == ITunesLibrary::State::Read;
}

bool readSync(const QByteArray& bytes)
{
    // Read both inflated and as it stands, because the plain and the deflated sample need one way
    // each.
    const bool inflated = !zvsync::readSyncReply(bytes, true).lists.empty();
    return !zvsync::readSyncReply(bytes, false).lists.empty() || inflated;
}

bool readText(const QByteArray& bytes)
{
    const QString text = QX_AllowLossyConversion_GB18030String(bytes);
    std::ignore = dataByHealingGB18030Bytes(bytes);
    std::ignore = Gb18030ToUtf8(bytes);
    std::ignore = Utf8ToGb18030(bytes);
    std::ignore = UrlUnescapeGb18030(text);
    std::ignore = zv_urlDecodeForJava(text);
    std::ignore = htmlUnescapedString(text);
    // Only this conversion decides, as it can refuse the bytes; the results of the others are not
    // looked at.
    return GB18030String(bytes).has_value();
}

/// `items` copies of `item` between `head` and `tail`.
QByteArray crowded(const QByteArray& head, const QByteArray& item, const QByteArray& tail, int items)
{
    // The length grows evenly with `items`: three copies of the Ini entry's 14-byte item, with
    // nothing at either end, make 42 bytes.
    return head + item.repeated(items) + tail;
}

QByteArray crowdedPage(int items)
{
    return crowded("sig=1\n<root><section type=\"music\" label=\"晚风\">",
                   R"(<music rid="100001" name="晚风" artist="林" duration="63" minfo="level:h,format:mp3"/>)",
                   "</section></root>", items);
}

/// A tenth of a second of a tone, as the encoder makes it at its lowest rate.
const QByteArray kTone = QByteArray::fromHex(
    "ffe318c4000af006d5b9410002ff4770db60060f83e0fbd408020720f83e7f1383e0fa2081c441f07df820ebbfc31c06fd21"
    "8e5dfce74fbba526873859c437fc6544251ca10b7f83ffe318c40f10994290019450006f07ea07b900197112700f8980e647"
    "581dea61ef806802402a2b08a0bafff211e8aa443e1f1a6ffff90a0342509035ff894e834a0800edb6803fffffe318c4070e"
    "c88ec5b9d01801eafad4c9acf940e85d21c65e403524f64810591c81a180e0218101c061038b2390b249c8a498b2390b2d76"
    "75335bb34b5d9d69add5106bf0250887ffe318c4060c809298f0004c418d690281131a02124165514c550ca492ca5514c559"
    "94925dd914d6676492eec8a6b33bbb7bb31ab33bbb7ffc4c414d45332e313030555555555555");

/// The twentieth of a second of it, losslessly.
const QByteArray kLosslessTone = QByteArray::fromHex(
    "664c614380000022024002400000cc0000cc01f400f000000190229589928a80ff950243244b1017f56ffff8740800018f24"
    "4c0000056b0a320dc50fb60fcd0e05e59a05be10526fbdb82a10197fbd8314995142c46288c239716131132264e4cb944064"
    "2853e44020819214253d0d0a430386508268ac4c230542d2d3261358461289646278bc58942c94b09a1432498104022742c3"
    "24852143489298500c8462623086932a28588c5118472e2c2622644c9c9972880c850a7c880410324284a7a1a1486070ca10"
    "4d15898460a85a5a64c26b08c2512c8c4f178b128592961342864930208044e8586490a4286912530a019080b393");

bool readSong(const QByteArray& bytes)
{
    // The MP3 decoder may give no answer, when it is still reading as its steps run out; that
    // counts as a no. FLAC is tried only after MP3 has failed.
    return test::decodesAsMp3(bytes).value_or(false) || test::decodesAsFlac(bytes);
}

/// A library of this many songs, each with the fields that an exported library gives it, some of them not read.
QByteArray crowdedLibrary(int songs)
{
    QByteArray tracks;
    for (int song = 1; song <= songs; ++song) {
        // The persistent id is the song's number in 16 hexadecimal digits: song 26 gets
        // 000000000000001a.
        tracks +=
            QString(
                R"(<key>%1</key><dict><key>Track ID</key><integer>%1</integer><key>Name</key><string>晚风 %1</string>
<key>Artist</key><string>林</string><key>Album</key><string>远</string><key>Kind</key><string>MPEG audio file</string>
<key>Total Time</key><integer>245066</integer><key>Bit Rate</key><integer>256</integer>
<key>Date Added</key><date>2012-03-04T05:06:07Z</date><key>Persistent ID</key><string>%2</string>
<key>Location</key><string>file://localhost/Users/someone/Music/iTunes/iTunes%%20Media/Music/%1.mp3</string></dict>
)")
                .arg(song)
                .arg(song, 16, 16, QChar(u'0'))
                .toUtf8();
    }
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>Tracks</key><dict>)" + tracks +
           "</dict></dict></plist>";
}

/// Sends a request of the service's layer, which hands its limit to the transfer engine.
bool refusedAsTooLong(const std::function<std::shared_ptr<ZVRequest>(ZVRequest::Completion)>& make)
{
    Inbox<OnCompleteParam> inbox;
    // This function's pointer to the request is gone when the statement ends, while the answer may
    // still be awaited below.
    make(inbox.callback())->sendRequest();
    // Other errors do not count: a request that failed for want of a connection was not refused
    // for its length.
    return inbox.next().errorCode() == zv::http::kTooLarge;
}

/// The check of a request of this type for these parameters.
template <class Request, class Parameters>
std::function<bool()> refusedAsTooLong(Parameters parameters)
{
    // Captures the parameters by value, since the check is stored in the table and run after this
    // call has returned.
    return [parameters] {
        return refusedAsTooLong(
            [&](ZVRequest::Completion done) { return std::make_shared<Request>(std::move(done), parameters); });
    };
}

bool catalogueRefused()
{
    return refusedAsTooLong<ZVMusicLibraryRequest>(MusicLibReqPara{.type = CatalogueKind::MusicLib, .count = 30})();
}

/// Sends a synchronisation as the playlists do, on a task of the core library. The task tells its delegate only that
/// it failed; the service answers whatever it is asked, so only the reply's length can have failed it.
bool syncRefused()
{
    // Both flags are atomic because the task may report from a thread of its own.
    struct Ending final : zvsync::ZVHttpDelegate {
        bool OnHttpData(CHttpTask&, const QByteArray&, qint64) override { return true; }
        void OnHttpFail(CHttpTask&, const QString&) override { failed = true; }
        void OnHttpComplete(CHttpTask&) override { completed = true; }
        std::atomic<bool> failed = false;
        std::atomic<bool> completed = false;
    } ending;
    const auto task = CHttpTask::Create(zvsync::syncRequest(zv::serviceAddress("playlists") + "pl.svc", "x"), &ending);
    if (!task->StartAsync())
        ADD_FAILURE() << "the task did not start";
    // `ending` lives on this stack and the task was given a pointer to it, so the task must be
    // over before the flags are read and before the function returns.
    task->Wait();
    return ending.failed && !ending.completed;
}

} // namespace

// Built at the first call and kept to the end of the program, so references to entries stay good.
// Names and the order of samples are relied on: the song reader test finds "Songs" by name and
// takes its first two samples, which must be MP3.
const std::vector<Parser>& parsers()
{
    static const std::vector<Parser> all{
        {"Frames",
         {packed(kPage), "TP=content\r\nlrcx=1\r\n\r\n" + deflated(kWordLyric),
          "TP=list\r\nlrcx=1\r\n\r\nSONGNAME=a\r\nARTIST=b\r\nPATH=1\r\n", "format=mp3\r\nurl=http://a/b.mp3\r\n",
          "HITNUM=1\r\n\r\nRELWORD=晚风\r\n\r\n"},
         readFrames,
         zv::limits::kCataloguePage,
         [](int items) { return packed(crowdedPage(items)); },
         {catalogueRefused}},
        {"CatalogueXml", {kPage}, readPage, zv::limits::kCataloguePage, crowdedPage, {catalogueRefused}},
        {"Json",
         {kSearch, kRadio, kDaily},
         readJson,
         zv::limits::kSearchPage,
         [](int items) {
             // Each copy ends in a comma, so the tail opens with an empty object to keep the JSON
             // valid: two copies make an array of three.
             return crowded(R"({"HIT":"1","abslist":[)", R"({"MUSICRID":"MUSIC_12","SONGNAME":"晚风"},)",
                            R"({}],"list":[{"pic":"p"}]})", items);
         },
         {refusedAsTooLong<SearchRequestClient>(SearchReqPara{.keyword = "晚风", .srhItemType = OnlineItemType::Music}),
          refusedAsTooLong<ZVSearchTipsRequestClient>(SearchTipsReqPara{.keyword = "晚风"}),
          refusedAsTooLong<ZVRadioRequest>(RadioRequestParameter{.type = RadioRequestType::SongList, .radioId = 9})}},
        {"AccountAndPay",
         {kSignIn, kPay, DesEncryptToBase64(GetSessionId(), kSignIn).value()},
         readAccountReply,
         zv::limits::kAccountReply,
         [](int items) {
             return crowded(R"({"errorcode":0,"songs":[)", R"({"id":1,"pay":524288,"fpay":1},)", "{}]}", items);
         },
         {[] {
             // Written out because this constructor takes its completion last, where the template
             // passes it first.
             return refusedAsTooLong([](ZVRequest::Completion done) {
                 return std::make_shared<LoginRequest>(LoginMethod::Account, LoginRequest::Parameters(),
                                                       std::move(done));
             });
         }}},
        {"Lyrics",
         {kWordLyric, "[00:01.5]one two three four five six\n[01:02]二\n"},
         readEncipheredLyric,
         zv::limits::kLyric,
         [](int items) { return crowded("[ti:晚风]\n", "[00:01.00]<0,500>路灯 <500,900>把\n", {}, items); },
         {[] {
             // The path is worked out when the check runs, not when the table is built, so it
             // belongs to the home that is current then.
             return refusedAsTooLong([](ZVRequest::Completion done) {
                 return std::make_shared<ZVLyricRequestClient>(
                     std::move(done), LrcOrPicLoadReq{.title = "晚风", .path = Home::current().path("晚风.lrcx")});
             });
         }}},
        {"Ini",
         {"[update]\nversion=0x1F\r\nforce=yes\n\n[appconfig]\ntimer=300\n"},
         readIni,
         zv::limits::kConfiguration,
         [](int items) { return crowded({}, "[a]\ntimer=300\n", {}, items); },
         {[] {
             return refusedAsTooLong(
                 [](ZVRequest::Completion done) { return std::make_shared<ZVConfigRequest>(std::move(done)); });
         }}},
        {"PropertyLists",
         {kLibrary},
         readPropertyList,
         0,
         [](int items) {
             return crowded("<plist><array>", "<dict><key>a</key><integer>1</integer></dict>", "</array></plist>",
                            items);
         },
         {},
         "they are the program's own files, written from replies whose requests are the other kinds'"},
        {"MusicLibrary",
         {kLibrary},
         readMusicLibrary,
         0,
         crowdedLibrary,
         {},
         "it is the listener's own file on this machine"},
        {"SyncReplies",
         {kSync, deflated(kSync)},
         readSync,
         zv::limits::kSyncReply,
         [](int items) {
             // The blank line at the end of each copy closes its record; without it the copies
             // would run together.
             return crowded("result=ok\r\n\r\n", "name=晨跑\r\npid=9\r\nver=2\r\ntype=GENERAL\r\n\r\n", {}, items);
         },
         {syncRefused}},
        {"Gb18030",
         {"a\xCD\xED\xB7\xE7\x81\x30\x81\x30\x95\x32\x82\x36%CD%ED+&amp;<br>"},
         readText,
         0,
         [](int items) { return crowded({}, "\xCD\xED\xB7\xE7\x81\x30\x81\x30%CD%ED+&amp;<br>", {}, items); },
         {},
         "the text is that of replies which the other kinds' requests bring in"},
        {"Songs",
         {kTone, QByteArray("ID3\x03\0\0\0\0\0\x04", 10) + QByteArray(4, 0) + kTone, kLosslessTone},
         readSong,
         0,
         [](int items) { return kTone.repeated(items); },
         {},
         "a song is written to disk as it arrives, and its decoders are fed from there a few kilobytes at a time"},
    };
    return all;
}

} // namespace test

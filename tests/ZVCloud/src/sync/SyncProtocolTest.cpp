#include "sync/cloud/SyncProtocol.h"

#include "comm/request/ReplyLimits.h"

#include <gtest/gtest.h>

using namespace zvsync;

namespace {

TEST(SyncProtocol, WritesALineByKindAndOp)
{
    const std::tuple<PlaylistType, SyncOp, QString> cases[] = {
        {PlaylistType::Default, SyncOp::None,
         "name=手机默认列表;pid=4294967296;ver=3;type=MOBI_DEFAULT;op=UPDATE;tmpid=7;hidden=1;sig=1073741825;data=1,"
         "2\r\n"},
        {PlaylistType::Favorite, SyncOp::InStep,
         "name=%2；a b;pid=4294967296;ver=3;type=MYFAVORITE;op=CHECK;tmpid=7;data=;sig=1073741825\r\n"},
        {PlaylistType::General, SyncOp::Add, "name=%2；a b;pid=;ver=;type=GENERAL;op=ADD;tmpid=7;data=1,2\r\n"},
        {PlaylistType::General, SyncOp::Delete,
         "name=%2；a b;pid=4294967296;ver=3;type=GENERAL;op=DEL;tmpid=7;data=\r\n"},
        {PlaylistType::PCDefault, SyncOp::Rename,
         "name=%2；a b;pid=4294967296;ver=3;type=PC_DEFAULT;op=UPDATE;tmpid=7;sig=1073741825;data=1,2\r\n"},
        {PlaylistType::General, SyncOp::None, ""},
        {PlaylistType::Favorite, SyncOp::Add, ""},
        {PlaylistType::Radio, SyncOp::Delete, ""},
        {PlaylistType::Recent, SyncOp::Update, ""},
    };
    for (const auto& [type, op, line] : cases) {
        const CPlayListInfo list{
            .id = 7, .title = "%2;a\nb", .type = type, .pid = qint64(1) << 32, .version = 3, .op = op};
        EXPECT_EQ(syncLine(list, std::array<qint64, 2>{1, 2}), line);
    }
}

TEST(SyncProtocol, TellsTheWaysInWhichAReplyFails)
{
    const QByteArray ok = "result=ok\r\n\r\n";
    const std::tuple<QByteArray, bool, SyncCode> cases[] = {
        {"", false, SyncCode::BadLength},
        {ok.leftJustified(zv::limits::kSyncReply, ' '), false, SyncCode::Success},
        {ok.leftJustified(zv::limits::kSyncReply + 1, ' '), false, SyncCode::BadLength},
        {qCompress(ok.leftJustified(100'000, ' ')).sliced(4), true, SyncCode::Success},
        {qCompress(ok).sliced(4).chopped(3), true, SyncCode::Damaged},
        {ok, true, SyncCode::Damaged},
        {"result=fail\r\nreason=PARAM_ERROR\r\n", false, SyncCode::ParamError},
        {"result=fail\r\nreason=USER_INVALID\r\n\r\nname=a\r\n", false, SyncCode::UserInvalid},
        {"result=fail\r\n", false, SyncCode::OtherFailure},
        {"<html>", false, SyncCode::OtherFailure},
    };
    for (const auto& [data, compressed, code] : cases) {
        const SyncReply reply = readSyncReply(data, compressed);
        EXPECT_EQ(reply.code, code) << data.left(40).toStdString();
        EXPECT_TRUE(code == SyncCode::Success || reply.lists.empty());
    }
}

TEST(SyncProtocol, ReadsListsAndSkipsWhatItCannotUse)
{
    const SyncReply reply = readSyncReply(
        "result=ok\r\n\r\n"
        "name=a=b\r\npid=9007199254740993\r\nnoise\r\ncliop=UPDATE\r\nopret=OK_MERGEED\r\ninfo=name=没有编号\r\n"
        "info=songrid=5,name=歌,odd,duration=215,tag=t,mvflag=2,pay=4294967296,nationid=FF\r\n\r\n"
        "songinfo=1\r\ntype=RADIO\r\nsonginfo=2\r\n",
        false);
    ASSERT_EQ(reply.lists.size(), 2);
    const CSyncListResult& list = reply.lists[0];
    EXPECT_EQ(std::tie(list.name, list.pid, list.cliop, list.opret),
              std::tuple(QString("a=b"), 9007199254740993, SyncOp::Update, SyncOutcome::Merged));
    EXPECT_TRUE(list.songs == Songs({{.rid = 5,
                                      .source = "t",
                                      .title = "歌",
                                      .duration = "215",
                                      .has_mv = true,
                                      .charge_status = qint64(1) << 32,
                                      .rregionCode = "FF"}}));
    EXPECT_TRUE(reply.lists[1].stations == Stations({{.rid = 2}}));
}

} // namespace

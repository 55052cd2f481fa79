/*
 * Turns the JSON replies of the paid-music service into plain records, reading fields by name
 * through DictReader. The error code is read separately, so callers check it before they rely on
 * songs or rights.
 */
#include "fee/FeeReplies.h"

#include "comm/json/DictReader.h"

#include <QJsonArray>

namespace zv::pay {
namespace {

// A state other than 1 or 2 gives the default record and drops the end time too: state 3 with an
// end becomes None with `endTime` 0.
ZVMembershipInfo membershipOf(const DictValue& value)
{
    const DictReader membership(value);
    const auto state = RightState(membership["state"].IntValue());
    if (state != RightState::Active && state != RightState::Expired)
        return {};
    return {state, membership["end"].LongLongValue()};
}

} // namespace

int errorCodeOf(const QJsonObject& reply)
{
    // The fallback also covers a code that is no whole number, such as the text "0", so an empty
    // object cannot pass for success.
    return reply["errorcode"].toInt(ZVMFNetDS_querySongIsboughtOrfeeResult::kNoReply);
}

QList<ZVMusicFeeBoughtHistoryInfo> songsOf(const QJsonObject& reply)
{
    QList<ZVMusicFeeBoughtHistoryInfo> songs;
    for (const QJsonValue entry : reply["songs"].toArray()) {
        const DictReader row(entry);
        if (row["id"].LongLongValue() <= 0)
            continue;
        // Designated initialisers must keep the order in which the struct declares its fields.
        songs.append({.rid = row["id"].LongLongValue(),
                      .copyright = row["copyright"].LongLongValue(),
                      .payFlagNumber = row["pay"].LongLongValue(),
                      .fpay = row["fpay"].IntValue(),
                      .bought = row["bought"].BoolValue(),
                      .name = row["name"].StringValue(),
                      .artist = row["artist"].StringValue(),
                      .album = row["album"].StringValue(),
                      .duration = row["duration"].IntValue(),
                      .price = row["price"].FloatValue(),
                      .boughtTime = row["boughtTime"].LongLongValue(),
                      .ptype = row["ptype"].StringValue(),
                      .qualities = row["minfo"].StringValue()});
    }
    return songs;
}

ZVUserRights rightsOf(const QJsonObject& reply)
{
    const DictReader rights(reply);
    // The first value fills the ZVMembershipInfo base and the next two the flags by position;
    // swapping those two would still compile.
    return {.musicPackage = {membershipOf(rights["package"]), rights["biedSong"].BoolValue(),
                             rights["biedAlbum"].BoolValue()},
            .superVip = membershipOf(rights["superVip"]),
            .vip = membershipOf(rights["vip"])};
}

} // namespace zv::pay

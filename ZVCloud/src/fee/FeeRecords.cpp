/*
 * Copies what the paid-music service said into song objects, either onto songs that exist already,
 * matched by id, or into a new online song built from the row itself. Both ways end in the row's
 * `applyTo`, so the flags follow one rule.
 */
#include "fee/FeeRecords.h"

#include <QHash>

void ZVMusicFeeBoughtHistoryInfo::applyTo(MediaItemInfo& song) const
{
    song.chargeStatus = payFlagNumber;
    song.copyrightFlag = copyright != 0;
    if (song.fpay == 0)
        song.fpay = fpay;
}

OnlineMediaItemPtr ZVMusicFeeBoughtHistoryInfo::toItem() const
{
    const MediaItemPtr song = MediaItemInfo::mediaItemInfoWithType(MediaType::Online);
    song->persistentId = rid;
    song->title = name;
    song->artist = artist;
    song->album = album;
    song->duration = duration;
    song->mediaQualityInfo.updateQualityByCStr(qualities);
    applyTo(*song);

    OnlineMediaItemPtr item = OnlineMediaItemInfo::onlineMediaItemWithMediaItem(song);
    item->price = price;
    item->boughtTime = boughtTime;
    item->ptype = ptype;
    return item;
}

void ZVMFNetDS_querySongIsboughtOrfeeResult::applyTo(const OnlineMediaItemList& songs) const
{
    // Holds pointers into `resultList`, which must stay unchanged while they are used. When two
    // rows share an id the later one wins, and a song without a row gets a null pointer and keeps
    // its flags.
    QHash<qint64, const ZVMusicFeeBoughtHistoryInfo*> rows;
    for (const ZVMusicFeeBoughtHistoryInfo& row : resultList)
        rows.insert(row.rid, &row);
    for (const OnlineMediaItemPtr& song : songs) {
        if (const ZVMusicFeeBoughtHistoryInfo* row = rows.value(song->persistentId()))
            row->applyTo(*song->itemInfo);
    }
}

/*
 * Passes each call to a table object that `sheets()` makes for that one statement, so the database
 * lock is held just for the single operation.
 */
#include "dbmgr/ZVDBService/ZVDaoCollectSheetorsService.h"

#include "platform/Shared.h"

namespace zvsync {

ZVDaoCollectSheetorsService& ZVDaoCollectSheetorsService::GetInstance()
{
    return zv::shared<ZVDaoCollectSheetorsService>();
}

bool ZVDaoCollectSheetorsService::SaveCollectSheetor(const CCollectSheetorInfo& sheet)
{
    return sheets()->Save(sheet);
}

bool ZVDaoCollectSheetorsService::DeleteCollectSheetor(qint64 cid, qint64 sid)
{
    return sheets()->Delete(cid, sid);
}

bool ZVDaoCollectSheetorsService::DeleteUserCollectSheetors(qint64 cid)
{
    return sheets()->DeleteForUser(cid);
}

std::optional<CCollectSheetorInfo> ZVDaoCollectSheetorsService::IsCollected(qint64 cid, qint64 sid) const
{
    // Nothing comes back for a failed read as well as for a sheet that is not there.
    return sheets()->Get(cid, sid);
}

Rows<CCollectSheetorInfo> ZVDaoCollectSheetorsService::LoadCollectSheetors(qint64 cid) const
{
    return sheets()->LoadForUser(cid);
}

std::optional<qint64> ZVDaoCollectSheetorsService::GetCollectSheetorCount(qint64 cid) const
{
    // A failed read gives nothing instead of a number, so test the result before using it.
    return sheets()->CountForUser(cid);
}

} // namespace zvsync

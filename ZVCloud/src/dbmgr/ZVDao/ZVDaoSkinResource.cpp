#include "dbmgr/ZVDao/ZVDaoSkinResource.h"

namespace zvsync {
namespace {

const zv::sqlite::Table<CSkinInfo> kSkins("skinResource", {{"id", &CSkinInfo::id},
                                                           {"sid", &CSkinInfo::sid},
                                                           {"name", &CSkinInfo::name},
                                                           {"path", &CSkinInfo::path},
                                                           {"ver", &CSkinInfo::ver},
                                                           {"author", &CSkinInfo::author},
                                                           {"desc", &CSkinInfo::desc},
                                                           {"img", &CSkinInfo::img},
                                                           {"type", &CSkinInfo::type},
                                                           {"is_completed", &CSkinInfo::is_completed}});

} // namespace

bool ZVDaoSkinResource::CreateTable() const
{
    return db_.execute(
        "CREATE TABLE IF NOT EXISTS skinResource (id INTEGER PRIMARY KEY AUTOINCREMENT, sid INTEGER, name TEXT, "
        "path TEXT, ver TEXT, author TEXT, desc TEXT, img TEXT, type INTEGER, is_completed INTEGER)");
}

bool ZVDaoSkinResource::InsertSkin(CSkinInfo& skin) const
{
    return db_.insert(kSkins, skin);
}

bool ZVDaoSkinResource::DeleteSkinById(qint64 id) const
{
    return db_.run("DELETE FROM skinResource WHERE id = ?", id);
}

bool ZVDaoSkinResource::UpdateSkinRow(const CSkinInfo& skin) const
{
    return db_.update(kSkins, skin);
}

std::optional<CSkinInfo> ZVDaoSkinResource::SelectSkinById(qint64 id) const
{
    return db_.row(kSkins, kSkins.select() + " WHERE id = ?", id);
}

Rows<CSkinInfo> ZVDaoSkinResource::SelectAllSkins() const
{
    return db_.rows(kSkins, kSkins.select());
}

} // namespace zvsync

#include "platform/sqlite/Row.h"

#include <sqlite3.h>

namespace zv::sqlite {

bool Row::isNull(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

qint64 Row::integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

QString Row::text(int column) const
{
    // Asking for the text may convert the value, so its length is known only afterwards.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement_, column));
}

} // namespace zv::sqlite

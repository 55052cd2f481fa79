#pragma once

#include "comm/appinfo/CAppInfo.h"
#include "dbmgr/ZVDao/ZVDao.h"
#include "tests/support/Home.h"
#include "tests/support/Sqlite.h"

#include <gmock/gmock.h>

/// A test on "cloud.db" in which no statement may fail unnoticed.
struct CloudDatabaseTest : testing::Test {
    /// Runs statements on a connection of the test's own.
    QString sql(const QString& statements) const { return test::SqliteFile(path)(statements); }

    const QString path = CAppInfo::GetInstance().folders().documentDir + "/cloud.db";
    test::SqlErrors errors;
};

/// One field of each record, separated by spaces; "failed" for a query that did.
template <class Record, class Field>
QString each(const zvsync::Rows<Record>& rows, Field field)
{
    if (!rows)
        return "failed";
    QStringList values;
    for (const Record& record : *rows)
        values.append(QVariant(std::invoke(field, record)).toString());
    return values.join(' ');
}

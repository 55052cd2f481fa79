#include "platform/sqlite/Value.h"

#include <QStringList>

namespace zv::sqlite {

Value::Value(const std::vector<qint64>& ids)
{
    QStringList numbers;
    for (const qint64 id : ids)
        numbers.append(QString::number(id));
    content_ = QString('[' + numbers.join(',') + ']');
}

} // namespace zv::sqlite

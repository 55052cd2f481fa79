#pragma once

#include <QVariant>

/// What the paid-music service has said, kept in the data folder so that it holds from the next start on, with or
/// without a network.
namespace zv::pay {

/// `userId` is 0 for what concerns everybody. Invalid when nothing is kept.
[[nodiscard]] QVariant recall(const QString& subject, qint64 userId = 0);
void remember(const QString& subject, qint64 userId, const QVariant& content);

} // namespace zv::pay

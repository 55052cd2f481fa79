#pragma once

#include <QByteArray>
#include <QJsonValue>

namespace zv {

/// The JSON of a reply, after mending the stray backslashes and control characters that the service leaves in titles;
/// undefined when even that does not make it readable.
[[nodiscard]] QJsonValue readMendedJson(const QByteArray& reply);

/// Whether a reply is a whole JSON or XML document, and so worth caching.
[[nodiscard]] bool isWholeDocument(const QByteArray& reply);

} // namespace zv

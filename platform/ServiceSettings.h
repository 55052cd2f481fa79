#pragma once

#include <QByteArray>
#include <QString>

/// Where the service is and the keys of its protocols: "service.ini" of the settings folder over the shipped
/// resources/service.ini, read once. No host or key is named anywhere else. Safe from any thread.
namespace zv {

/// The base address of a role of the "addresses" section, with its scheme and a trailing slash.
QString serviceAddress(const QString& role);

/// A value of the "keys" section.
QByteArray serviceKey(const QString& name);

} // namespace zv

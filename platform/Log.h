#pragma once

#include <QLoggingCategory>

namespace zv {

/// Developer messages: `qCDebug(zv::trace) << ...`, shown with QT_LOGGING_RULES="zeva.debug=true".
/// Failures go to `qWarning`. Neither may carry a secret or the query of an address.
Q_DECLARE_LOGGING_CATEGORY(trace)

} // namespace zv

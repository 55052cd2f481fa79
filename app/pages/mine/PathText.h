#pragma once

#include <QDir>

namespace zv {

/// A path as the listener is shown it, with "~" for the home folder.
[[nodiscard]] inline QString pathText(const QString& path)
{
    const QString home = QDir::homePath() + '/';
    return path.startsWith(home) ? "~/" + path.mid(home.size()) : path;
}

} // namespace zv

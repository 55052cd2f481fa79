#pragma once

#include <QString>

/// The sink of usage events. It writes them to the debug log and sends nothing.
namespace zv::usage {

/// The secret is what a reporting service would be started with; it is never logged.
void start(const QString& applicationSecret);

/// An event such as "Display Event", whose one property "Type" names the page, window or lyric action.
void track(const QString& event, const QString& type);

} // namespace zv::usage

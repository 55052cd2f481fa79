#pragma once

#include <QString>

namespace zv {

/// A text of the service as a label shows it: HTML entities become their characters, and line breaks that arrived as
/// the two characters \n or \r are dropped. Tags stay as they are. Not for text that the listener types.
[[nodiscard]] QString cleanText(const QString& text);

} // namespace zv

/// The plain text of an HTML document: tags removed, entities replaced.
[[nodiscard]] QString zv_htmlDecode(const QString& html);

#pragma once

#include "app/pages/base/ViewState.h"
#include "catalogue/items/SectionItemInfo.h"

#include <functional>

struct OnCompleteParam;

namespace zv {

/// The state that a finished load leaves a page in. `take` is given the reply's bytes and says whether they held
/// anything to show; when not, the cached reply is deleted, so that the next load asks the service again.
[[nodiscard]] ViewState readReply(const OnCompleteParam& answer, const std::function<bool(const QByteArray&)>& take);

/// The same for a catalogue page. `take` is called only with at least one section, and may still refuse them.
[[nodiscard]] ViewState readSections(const OnCompleteParam& answer, const std::function<bool(SectionItemList)>& take);

/// Deletes the cache file of a reply, if it has one.
void discardCachedReply(const OnCompleteParam& answer);

} // namespace zv

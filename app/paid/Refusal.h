#pragma once

#include "fee/SongRights.h"

class QWidget;

namespace zv {

/// Tells the listener why a song does not play: it is withheld for copyright, or else it has to be paid for.
/// The message appears over the window of `view`, or over the current window when that is null.
void showRefusal(QWidget* view, bool forCopyright);

/// For a batch of which nothing may play. Copyright is the reason only when it holds for every song.
void showRefusal(QWidget* view, const ZVMusicFeeStatistical& batch);

/// `canPlayMediaItem`, showing the reason when the answer is no.
[[nodiscard]] bool canPlayOrRefuse(QWidget* view, const OnlineItemPtr& item);

} // namespace zv

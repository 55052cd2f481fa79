#pragma once

#include "catalogue/song/MediaQuality.h"
#include "platform/Callback.h"

/// The address at which the service tells where a song's audio is; nothing when the query cannot be enciphered.
/// Playing and downloading ask alike.
[[nodiscard]] std::optional<QString> getRealSong(qint64 songId, AudioQuality quality);

/// Asks for the address of a song's audio. The completion hears the empty text after any failure.
void getRealMusicResourceURL(qint64 songId, AudioQuality quality, zv::Callback<QString> completion);

namespace zv {

/// The last "url" line of such a reply; empty when there is none or it is no web address.
[[nodiscard]] QString playAddressInReply(const QByteArray& reply);

} // namespace zv

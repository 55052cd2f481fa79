#pragma once

namespace zv {

/// Deletes the cached replies, lyrics and pictures: the regular files directly inside the client's cache folders.
/// It follows no link, and ignores what cannot be deleted. Any thread may call it.
void clearCacheFolders();

} // namespace zv

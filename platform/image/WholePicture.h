#pragma once

#include "platform/image/DecodeBounds.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace zv {

/// How far a picture larger than asked for is shrunk.
enum class PictureFit {
    Covering, ///< until it just covers the size
    /// Only as far as its decoder shrinks it while decoding, halving a JPEG once or more, which costs least: it
    /// then covers the size by less than twice, and the caller scales the rest of the way.
    Decoder,
};

/// The picture in `bytes` if its decoder found all of it there and intact, else a null image: a picture cut short or
/// damaged is a failure, never its top half over grey. So is one that takes more memory, scans or time than any real
/// picture; decodes that run at once share a budget of memory, and one waits for room. JPEG and PNG, the formats the
/// service sends; any other bytes are refused. The picture is shrunk until it covers `pixelSize` and never enlarged; an
/// empty size asks for all of it. It comes as Format_RGB32 or Format_ARGB32_Premultiplied, the two that are painted
/// without conversion.
QImage wholePicture(const QByteArray& bytes, QSize pixelSize = {}, PictureFit fit = PictureFit::Covering);

/// The same, with why there is no picture when there is none.
DecodedPicture decodePicture(const QByteArray& bytes, QSize pixelSize = {}, PictureFit fit = PictureFit::Covering);

/// Pictures of one set of bytes, one for each size asked, or why there are none.
struct DecodedPictures {
    std::vector<QImage> images;
    PictureFault fault = PictureFault::Refused;
};

/// Decodes the bytes once on the picture pool, at the largest of `pixelSizes`, and scales that for each size, as
/// `decodePicture` would give it; then calls `done` on a thread of a pool, or on the one that stops decoding. The
/// decode waits for its turn in DecodeBudget, without a thread, and the one that holds least goes first.
void decodePicturesInBackground(const QByteArray& bytes, const std::vector<QSize>& pixelSizes, PictureFit fit,
                                std::function<void(DecodedPictures)> done);

/// The same for a file, which is a null image when it cannot be read.
QImage wholePictureFile(const QString& path, QSize pixelSize = {}, PictureFit fit = PictureFit::Covering);

/// The same for a picture that was stored from the service, which is deleted when its bytes are refused, so that it is
/// fetched again rather than standing in for the picture for good. One whose decode was stopped may be whole, and stays
/// as it was. So may one whose decode ran out of time, and it is not deleted; but it would cost that time again at each
/// showing. It stays at its path for the rest of the session, where it is not decoded again and answers with no
/// picture, and the next start sets it aside, where nothing reads it: its owner then fetches it again. A file that
/// takes its place is judged afresh.
QImage storedPicture(const QString& path, QSize pixelSize = {}, PictureFit fit = PictureFit::Covering);

/// The same with the decoder given. A picture may be written to the path while the last one is judged, a download of
/// the same picture finishing meanwhile: only the file that was judged is deleted or set aside, never the one that took
/// its place.
DecodedPicture storedPicture(const QString& path, const std::function<DecodedPicture(const QByteArray&)>& decode);

/// Whether a picture is stored at `path` for its owner to use rather than fetch again. One whose decode ran out of time
/// in an earlier session is not, and is set aside now: owners ask this before they use the file, so that such a
/// picture is fetched again as soon as it is wanted.
[[nodiscard]] bool hasStoredPicture(const QString& path);

/// Treats the picture stored at `path` as `storedPicture` treats one whose decode ran out of time: for bytes that were
/// decoded before they were stored.
void setStoredPictureAside(const QString& path);

/// The path of a stored picture unless its file cannot be read, its bytes are refused or its decode runs out of time,
/// as judged by `storedPicture`, when an empty path comes back; so it does for an empty path. The file is decoded,
/// which is work for a thread other than the main one.
QString wholePictureFileOrNone(const QString& path);

/// Makes every decode that runs now or starts later give up and answer with a null image, so that quitting waits for
/// no picture. Any thread may call this; it cannot be undone.
void stopDecodingPictures();

/// Sets the processor time that one decode may spend, for a test of what follows when it runs out; `{}` restores it.
void setLongestPictureDecode(std::chrono::nanoseconds processorTime);

} // namespace zv

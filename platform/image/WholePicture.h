#pragma once

#include "platform/image/DecodeBounds.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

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

/// The same for a file, which is a null image when it cannot be read.
QImage wholePictureFile(const QString& path, QSize pixelSize = {}, PictureFit fit = PictureFit::Covering);

/// The same for a picture that was stored from the service, which is deleted when it is broken, so that it is fetched
/// again rather than standing in for the picture for good.
QImage storedPicture(const QString& path, QSize pixelSize = {}, PictureFit fit = PictureFit::Covering);

/// The same with the decoder given. A picture may be written to the path while the last one is judged, a download of
/// the same picture finishing meanwhile: only the file that was judged is deleted, never the one that took its place.
QImage storedPicture(const QString& path, const std::function<QImage(const QByteArray&)>& decode);

/// The path of a stored picture when the file is whole. A broken one is deleted as by `storedPicture`, and an empty
/// path comes back; so it does for an empty path. The file is decoded, which is work for a thread other than the main
/// one.
QString wholePictureFileOrNone(const QString& path);

/// Makes every decode that runs now or starts later give up and answer with a null image, so that quitting waits for
/// no picture. Any thread may call this; it cannot be undone.
void stopDecodingPictures();

/// Whether that has happened: a picture that then comes back null may be whole, and is not judged broken.
bool pictureDecodingStopped();

} // namespace zv

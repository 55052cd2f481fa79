#include "platform/Files.h"
#include "platform/image/WholePicture.h"

namespace zv {

DecodedPicture storedPicture(const QString& path, const std::function<DecodedPicture(const QByteArray&)>& decode)
{
    const std::optional<IdentifiedFile> file = readIdentifiedFile(path);
    if (!file)
        return {};
    DecodedPicture decoded = decode(file->content);
    // Only bytes that are bad are deleted: a decode that ran out of time or was stopped says nothing of them.
    if (decoded.fault == PictureFault::Refused)
        removeFileIfSame(path, file->identity);
    return decoded;
}

QImage storedPicture(const QString& path, QSize pixelSize, PictureFit fit)
{
    return storedPicture(path, [&](const QByteArray& bytes) { return decodePicture(bytes, pixelSize, fit); }).image;
}

QString wholePictureFileOrNone(const QString& path)
{
    if (path.isEmpty())
        return path;
    const DecodedPicture decoded = storedPicture(path, [](const QByteArray& bytes) {
        return decodePicture(bytes, {1, 1}, PictureFit::Decoder);
    });
    return decoded.fault == PictureFault::Refused ? QString() : path;
}

} // namespace zv

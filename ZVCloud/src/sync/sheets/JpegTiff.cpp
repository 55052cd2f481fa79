#include "sync/sheets/JpegTiff.h"

#include <QBuffer>
#include <QDataStream>

namespace zv {

QByteArray jpegTiff(const QImage& image, int quality)
{
    QBuffer jpeg;
    if (!image.convertToFormat(QImage::Format_RGB888).save(&jpeg, "JPEG", quality))
        return {};

    enum Type : quint16 { Short = 3, Long = 4 };
    struct Field {
        quint16 tag;
        Type type;
        qint64 value;
    };
    constexpr quint16 kFieldCount = 9;
    constexpr quint32 kHeaderBytes = 8;
    constexpr quint32 kStripOffset = kHeaderBytes + 2 + 12 * kFieldCount + 4;
    const std::array<Field, kFieldCount> fields{{
        {256, Long, image.width()},
        {257, Long, image.height()},
        {258, Short, 8},             // bits per sample
        {259, Short, 7},             // compression: JPEG
        {262, Short, 6},             // colours: YCbCr, subsampled 2 x 2 by default
        {273, Long, kStripOffset},   // where the strip is
        {277, Short, 3},             // samples per pixel
        {278, Long, image.height()}, // rows per strip
        {279, Long, jpeg.size()},    // bytes in the strip
    }};

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("II*\0", 4);
    out << kHeaderBytes << kFieldCount;
    for (const Field& field : fields)
        out << field.tag << quint16(field.type) << quint32(1) << quint32(field.value);
    out << quint32(0);
    return file + jpeg.data();
}

} // namespace zv

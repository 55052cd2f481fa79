#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdio>
#include <functional>

#include <jpeglib.h>

namespace test {

inline QByteArray bigEndian16(int value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xff);
}

/// A marker segment: the marker, given in hex, and the length before `body`.
inline QByteArray segment(const char* marker, const QByteArray& body)
{
    return QByteArray::fromHex(marker) + bigEndian16(int(body.size()) + 2) + body;
}

/// The JPEG that the library writes of `samples`, which hold `components` bytes a pixel in `space`, with its default
/// settings as `configure` changes them.
inline QByteArray libraryJpeg(QSize size, int components, J_COLOR_SPACE space, QByteArray samples,
                              const std::function<void(jpeg_compress_struct&)>& configure = {})
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* jpeg = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &jpeg, &length);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    if (configure)
        configure(info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row =
            reinterpret_cast<JSAMPROW>(samples.data() + qsizetype(info.next_scanline) * size.width() * components);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(jpeg), qsizetype(length));
    free(jpeg); // the library's buffer, which is the caller's to free
    return bytes;
}

} // namespace test

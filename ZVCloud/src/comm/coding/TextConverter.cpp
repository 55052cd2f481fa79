#include "comm/coding/TextConverter.h"

#include <array>
#include <cerrno>
#include <cstdio>

namespace zv {
namespace {

constexpr auto kFailed = static_cast<std::size_t>(-1);

bool isOpen(iconv_t handle)
{
    return reinterpret_cast<std::uintptr_t>(handle) != kFailed;
}

} // namespace

TextConverter::TextConverter(const char* target, const char* source) : handle_(iconv_open(target, source)) {}

TextConverter::~TextConverter()
{
    if (isOpen(handle_))
        iconv_close(handle_);
}

int TextConverter::convertSome(QByteArrayView& input, QByteArray& output)
{
    if (!isOpen(handle_))
        return EBADF;
    std::array<char, 4096> block;
    while (!input.isEmpty()) {
        char* in = const_cast<char*>(input.data()); // iconv only reads it
        char* out = block.data();
        auto inLeft = static_cast<std::size_t>(input.size());
        auto outLeft = block.size();
        const int error = iconv(handle_, &in, &inLeft, &out, &outLeft) == kFailed ? errno : 0;
        input = input.sliced(in - input.data());
        output.append(block.data(), out - block.data());
        if (error != E2BIG)
            return error;
    }
    return 0;
}

std::optional<QByteArray> TextConverter::convertAll(QByteArrayView input)
{
    QByteArray output;
    return convertSome(input, output) == 0 ? std::optional(output) : std::nullopt;
}

} // namespace zv

ConvertedText ConvertTextEncoding(const char* target, const char* source, QByteArrayView input)
{
    constexpr int kMaxBadBytes = 3;

    zv::TextConverter converter(target, source);
    ConvertedText result;
    for (int badBytes = 0;;) {
        const int error = converter.convertSome(input, result.bytes);
        if (error != EILSEQ) {
            result.ok = error == 0;
            if (!result.ok)
                std::fprintf(stderr, "iconv error E2BIG = %d, EINVAL = %d, errno = %d\n", E2BIG, EINVAL, error);
            return result;
        }
        std::fprintf(stderr, "iconv from %s to %s error EILSEQ\n", source, target);
        input = input.sliced(1);
        result.bytes += '?';
        if (++badBytes == kMaxBadBytes || input.isEmpty())
            return result;
    }
}

#pragma once

#include <QByteArray>

#include <iconv.h>

#include <optional>

namespace zv {

/// One iconv conversion between two named encodings.
class TextConverter {
public:
    TextConverter(const char* target, const char* source);
    ~TextConverter();
    Q_DISABLE_COPY_MOVE(TextConverter)

    /// Moves as much of `input` as converts to the end of `output`. Returns 0, or the errno that stopped it.
    [[nodiscard]] int convertSome(QByteArrayView& input, QByteArray& output);

    /// All of the input, or nothing.
    [[nodiscard]] std::optional<QByteArray> convertAll(QByteArrayView input);

private:
    iconv_t handle_;
};

} // namespace zv

struct ConvertedText {
    QByteArray bytes; ///< after a failure, what was converted before it
    bool ok = false;
};

/// Converts a text and writes "?" for a bad byte. Fails at the third bad byte, and when the text ends badly.
[[nodiscard]] ConvertedText ConvertTextEncoding(const char* target, const char* source, QByteArrayView input);

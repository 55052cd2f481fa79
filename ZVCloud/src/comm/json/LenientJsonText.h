#pragma once

#include <QByteArrayList>

namespace zv {

/// The first value of a text that is nearly JSON, in a form that a strict reader has a chance with.
struct LenientJsonText {
    /// Drops comments and whatever follows the value, reads the Unicode line and paragraph separators between tokens
    /// as line breaks, and replaces bytes that are not UTF-8.
    explicit LenientJsonText(QByteArrayView text);

    QByteArray value;
    QByteArrayList numbers; ///< as written, in order
};

} // namespace zv

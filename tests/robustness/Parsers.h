#pragma once

#include <QByteArrayList>

#include <functional>
#include <ostream>
#include <vector>

namespace test {

/// The readers of one kind of bytes from outside the program, with some that they accept.
struct Parser {
    const char* name;
    QByteArrayList samples;
    /// Hands the bytes to every reader of the kind. True when one of them made something of them.
    std::function<bool(const QByteArray&)> read;
    /// The longest reply of the kind that the program's readers take in, or 0 where they take what comes.
    qint64 largest = 0;
    /// A body of this many items of the kind.
    std::function<QByteArray(int items)> crowd = {};
    /// Each of the program's own requests for the kind: sends it to the service in use and waits for its end. True
    /// when the transport refused the reply as longer than the request lets in.
    std::vector<std::function<bool()>> refusedAsTooLong = {};
    /// Why there is no such request, when there is none.
    const char* unrequested = nullptr;
};

[[nodiscard]] const std::vector<Parser>& parsers();

/// How a test of one kind is shown: by its name, not by its bytes.
inline void PrintTo(const Parser& parser, std::ostream* out)
{
    *out << parser.name;
}

} // namespace test

#pragma once

#include <QJsonObject>

#include <algorithm>
#include <array>
#include <optional>

namespace devservice {

/// Something that is to go wrong with the requests that match. Header only, because the test fixture shares it.
struct Fault {
    enum class Kind {
        Slow,        ///< Silent for `delayMs`, then answered as usual.
        Hold,        ///< Silent until the faults are cleared, then answered as usual.
        Fail,        ///< Answered with `status`; the request has no effect.
        Reply,       ///< Answered with status 200 and `body`; the request has no effect.
        Drop,        ///< The connection closes before the first byte of the body; the request has no effect.
        Empty,       ///< The usual head over an empty body.
        Cut,         ///< The connection closes after `bytes` of the announced body.
        Stall,       ///< Silent after `bytes` of the body until the faults are cleared.
        Trickle,     ///< The body comes in pieces of `bytes`, one every `delayMs`.
        Corrupt,     ///< The second half of the body is noise.
        IgnoreRange, ///< A byte range is answered with status 200 and the whole body.
    };
    static constexpr std::array kKindNames = {"slow", "hold",  "fail",    "reply",   "drop",       "empty",
                                              "cut",  "stall", "trickle", "corrupt", "ignoreRange"};
    static_assert(kKindNames.size() == size_t(Kind::IgnoreRange) + 1);

    QString match = {}; ///< Text that "path?deciphered query" must contain; empty matches everything.
    Kind kind = Kind::Fail;
    int times = 0; ///< How many requests it hits; 0 for all of them.
    int delayMs = 0;
    int status = 500;
    qint64 bytes = 0; ///< 0 for half of the body.
    QByteArray body = {};

    /// Nothing when the kind is unknown.
    [[nodiscard]] static std::optional<Fault> fromJson(const QJsonObject& object);
    [[nodiscard]] QJsonObject toJson() const;
};

inline std::optional<Fault> Fault::fromJson(const QJsonObject& object)
{
    const auto name = std::find(kKindNames.begin(), kKindNames.end(), object["kind"].toString());
    if (name == kKindNames.end())
        return std::nullopt;

    Fault fault;
    fault.match = object["match"].toString();
    fault.kind = Kind(name - kKindNames.begin());
    fault.times = object["times"].toInt();
    fault.delayMs = object["delayMs"].toInt();
    fault.status = object["status"].toInt(fault.status);
    fault.bytes = object["bytes"].toInteger();
    fault.body = QByteArray::fromBase64(object["bodyBase64"].toString().toLatin1());
    return fault;
}

inline QJsonObject Fault::toJson() const
{
    return {{"match", match},
            {"kind", kKindNames[size_t(kind)]},
            {"times", times},
            {"delayMs", delayMs},
            {"status", status},
            {"bytes", bytes},
            {"bodyBase64", QString::fromLatin1(body.toBase64())}};
}

} // namespace devservice

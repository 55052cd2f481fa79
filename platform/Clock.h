#pragma once

#include <QDateTime>

#include <chrono>

namespace zv {

/// Where all product code reads the time, so that a test can put a clock of its own in its place.
class Clock {
public:
    using Duration = std::chrono::nanoseconds;

    /// The wall-clock time, as local time.
    static QDateTime now() { return QDateTime::fromMSecsSinceEpoch(millisecondsSinceEpoch()); }
    static qint64 millisecondsSinceEpoch();
    static qint64 secondsSinceEpoch() { return millisecondsSinceEpoch() / 1000; }

    /// Time that never jumps, counted from an arbitrary start.
    static Duration steady();

    /// A stand-in for the system's time. Both operations are called from any thread.
    class Source {
    public:
        virtual ~Source() = default;
        virtual qint64 millisecondsSinceEpoch() const = 0;
        virtual Duration steady() const = 0;
    };

    /// Null goes back to the system's time.
    static void setSource(const Source* source);
};

} // namespace zv

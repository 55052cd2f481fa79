#pragma once

#include <QtGlobal>

#include <iterator>
#include <utility>

namespace devservice {

/// Random numbers that depend on the seed alone (SplitMix64), so the demo catalogue is the same on every start.
/// Roll in separate statements or inside braces: the order of a function's arguments is the compiler's choice.
class Dice {
public:
    explicit Dice(qint64 seed) : state_(quint64(seed)) { state_ = next(); }

    /// From 0 to `count` - 1.
    int below(qsizetype count) { return int(next() % quint64(count)); }
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    double real(double low = 0, double high = 1) { return low + (high - low) * double(next() >> 11) * 0x1p-53; }
    bool chance(double probability) { return real() < probability; }

    template <typename List>
    const auto& pick(const List& list)
    {
        return list[below(std::ssize(list))];
    }

    template <typename List>
    [[nodiscard]] List shuffled(List list)
    {
        for (qsizetype i = std::ssize(list) - 1; i > 0; --i)
            std::swap(list[i], list[below(i + 1)]);
        return list;
    }

private:
    quint64 next()
    {
        quint64 z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    quint64 state_;
};

} // namespace devservice

#pragma once

#include <QtGlobal>

#include <random>

namespace test {

/// A whole number from the environment, by which the long form of a test differs from the one that `./check` runs.
inline int setting(const char* variable, int usual)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

/// Chance that can be had again: the same ZEVA_SEED gives the same throws.
class Dice {
public:
    explicit Dice(int seed = setting("ZEVA_SEED", 1)) : engine_(seed) {}

    /// From 0 up to, but without, `count`; 0 when that is 0.
    int below(qsizetype count) { return count > 0 ? static_cast<int>(engine_() % count) : 0; }
    bool oneIn(int count) { return below(count) == 0; }

    const auto& pick(const auto& choices) { return *std::next(std::begin(choices), below(std::ssize(choices))); }

private:
    std::mt19937 engine_;
};

} // namespace test

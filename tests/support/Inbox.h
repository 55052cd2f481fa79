#pragma once

#include "platform/Callback.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace test {

/// Collects what a `zv::Callback` is given: `load(inbox.callback()); EXPECT_TRUE(inbox.next().ok());`.
template <class Value>
class Inbox {
public:
    zv::Callback<Value> callback()
    {
        return {&owner_, [this](Value value) { values_.push_back(std::move(value)); }};
    }

    /// Waits for the oldest value that has not been taken. Fails the test when none comes.
    Value next()
    {
        if (waitUntil([this] { return taken_ < values_.size(); }))
            return values_[taken_++];
        ADD_FAILURE() << "the callback was not called";
        return {};
    }

    /// How many values have come, once everything that is already on its way has.
    size_t count() const
    {
        settle();
        return values_.size();
    }

private:
    QObject owner_;
    std::vector<Value> values_;
    size_t taken_ = 0;
};

} // namespace test

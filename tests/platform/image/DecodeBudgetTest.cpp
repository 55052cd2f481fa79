#include "platform/image/DecodeBudget.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <future>

namespace {

TEST(DecodeBudget, ADecodeWaitsForRoomAndOneTooLargeForAnyIsRefused)
{
    zv::DecodeBudget budget(100, 60);
    EXPECT_FALSE(budget.reserve(61));
    std::optional<zv::DecodeBudget::Share> first = budget.reserve(60);
    const std::optional<zv::DecodeBudget::Share> second = budget.reserve(40);
    ASSERT_TRUE(first && second);

    std::future<bool> third = std::async(std::launch::async, [&] { return budget.reserve(30).has_value(); });
    ASSERT_TRUE(test::waitUntil([&] { return budget.waiting() == 1; }));
    first.reset();
    EXPECT_TRUE(third.get());
    // Its share went with it.
    EXPECT_TRUE(budget.reserve(60));
}

TEST(DecodeBudget, ClosingItRefusesThoseThatWaitAndAllLater)
{
    zv::DecodeBudget budget(100, 100);
    const std::optional<zv::DecodeBudget::Share> all = budget.reserve(100);
    std::future<bool> waiting = std::async(std::launch::async, [&] { return budget.reserve(1).has_value(); });
    ASSERT_TRUE(test::waitUntil([&] { return budget.waiting() == 1; }));
    budget.close();
    EXPECT_FALSE(waiting.get());
    EXPECT_TRUE(budget.closed());
    EXPECT_FALSE(budget.reserve(0));
}

TEST(DecodeBudget, ADecodeThatWaitsIsAnsweredLaterTheSmallestFirst)
{
    zv::DecodeBudget budget(100, 100);
    std::optional<zv::DecodeBudget::Share> all = budget.reserve(100);
    std::vector<std::pair<int, bool>> answers;
    std::vector<zv::DecodeBudget::Share> granted;
    const auto later = [&](int bytes) {
        return [&, bytes](std::optional<zv::DecodeBudget::Share> share) {
            answers.emplace_back(bytes, share.has_value());
            if (share)
                granted.push_back(std::move(*share));
        };
    };
    for (const int bytes : {50, 30, 101, 30})
        EXPECT_FALSE(budget.reserveOrLater(bytes, later(bytes)));
    // One that no decode may take is answered at once.
    EXPECT_THAT(answers, testing::ElementsAre(std::pair(101, false)));
    EXPECT_EQ(budget.waiting(), 3);

    all.reset();
    EXPECT_THAT(answers, testing::ElementsAre(std::pair(101, false), std::pair(30, true), std::pair(30, true)));
    EXPECT_TRUE(budget.reserveOrLater(40, later(40)));
    budget.close();
    EXPECT_EQ(answers.back(), std::pair(50, false));
    EXPECT_EQ(budget.waiting(), 0);
}

} // namespace

#include "platform/image/DecodeBudget.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <future>
#include <map>

namespace {

TEST(DecodeBudget, ADecodeWaitsForRoomAndOneTooLargeForAnyIsRefused)
{
    zv::DecodeBudget budget(100, 60, 4);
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
    zv::DecodeBudget budget(100, 100, 4);
    const std::optional<zv::DecodeBudget::Share> all = budget.reserve(100);
    std::future<bool> waiting = std::async(std::launch::async, [&] { return budget.reserve(1).has_value(); });
    ASSERT_TRUE(test::waitUntil([&] { return budget.waiting() == 1; }));
    budget.close();
    EXPECT_FALSE(waiting.get());
    EXPECT_TRUE(budget.closed());
    EXPECT_FALSE(budget.reserve(0));
}

/// Decodes that wait for their turn, and the turns that they were given, each with its share once it takes it.
struct Turns {
    explicit Turns(zv::DecodeBudget& budget) : budget(budget) {}

    void wait(qint64 bytes, qint64 holds)
    {
        budget.whenRoom(bytes, holds, [this, holds](std::optional<zv::DecodeBudget::Turn> turn) {
            answers.emplace_back(holds, turn.has_value());
            if (turn)
                given.emplace(holds, std::move(*turn));
        });
    }

    /// Ends the decode that was given the turn.
    void end(qint64 holds)
    {
        // Out of the maps first: ending a turn may give another.
        std::ignore = shares.extract(holds);
        std::ignore = given.extract(holds);
    }

    /// Starts it, taking its share.
    bool take(qint64 holds)
    {
        std::optional<zv::DecodeBudget::Share> share = given.at(holds).share();
        if (share)
            shares.emplace(holds, std::move(*share));
        return share.has_value();
    }

    zv::DecodeBudget& budget;
    std::vector<std::pair<qint64, bool>> answers;
    std::map<qint64, zv::DecodeBudget::Turn> given;
    std::map<qint64, zv::DecodeBudget::Share> shares;
};

TEST(DecodeBudget, DecodesThatWaitAreGivenTurnsThatHoldLeastFirst)
{
    zv::DecodeBudget budget(100, 100, 4);
    std::optional<zv::DecodeBudget::Share> all = budget.reserve(100);
    Turns turns(budget);
    for (const auto& [bytes, holds] : {std::pair(50, 52), std::pair(30, 31), std::pair(101, 101), std::pair(30, 33)})
        turns.wait(bytes, holds);
    // One that no decode may take is answered at once.
    EXPECT_THAT(turns.answers, testing::ElementsAre(std::pair(101, false)));
    EXPECT_EQ(budget.waiting(), 3);

    // The room that a turn keeps is kept from those that wait, and not from those that do not, which then take it.
    all.reset();
    EXPECT_THAT(turns.answers, testing::ElementsAre(std::pair(101, false), std::pair(31, true), std::pair(33, true)));
    std::optional<zv::DecodeBudget::Share> taken = budget.reserve(70);
    ASSERT_TRUE(taken);
    EXPECT_TRUE(turns.take(31));
    EXPECT_FALSE(turns.take(33));
    turns.end(33);
    EXPECT_EQ(budget.waiting(), 1);
    taken.reset();
    EXPECT_EQ(turns.answers.back(), std::pair(qint64(52), true));

    budget.close();
    turns.wait(1, 1);
    EXPECT_EQ(turns.answers.back(), std::pair(qint64(1), false));
    EXPECT_EQ(budget.waiting(), 0);
}

TEST(DecodeBudget, TheLastTurnIsForADecodeThatHoldsLittle)
{
    zv::DecodeBudget budget(qint64(1) << 30, qint64(1) << 30, 3);
    Turns turns(budget);
    constexpr qint64 kLarge = zv::DecodeBudget::kSmall + 1;
    for (const qint64 holds : {kLarge, kLarge + 1, kLarge + 2})
        turns.wait(1, holds);
    EXPECT_EQ(turns.given.size(), 2);
    turns.wait(1, zv::DecodeBudget::kSmall);
    EXPECT_EQ(turns.given.size(), 3);
    EXPECT_TRUE(turns.given.contains(zv::DecodeBudget::kSmall));

    // Every turn is taken: the next waits for the first of them to end, whatever it holds.
    turns.wait(1, 1);
    EXPECT_EQ(budget.waiting(), 2);
    turns.end(kLarge);
    EXPECT_TRUE(turns.given.contains(1));
    turns.end(1);
    EXPECT_FALSE(turns.given.contains(kLarge + 2));
    turns.end(zv::DecodeBudget::kSmall);
    EXPECT_TRUE(turns.given.contains(kLarge + 2));
    EXPECT_EQ(budget.waiting(), 0);
}

} // namespace

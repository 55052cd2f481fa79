/*
 * Checks which song the shared queue makes current when it is stepped, shuffled, edited or
 * restored, without a sound server or service. Ids equal list indexes, so an expected id is also
 * an expected place, and -1 means no song. The play mode and list type are set through the player
 * but change how the queue steps. Tests that begin by appending count on an empty queue.
 */
#include "tests/app/playback/PlaybackFixture.h"

using namespace test;
using testing::UnorderedElementsAreArray;

namespace {

/// Each song's id is its list index.
OnlineMediaItemList songs(int count, int first = 0)
{
    OnlineMediaItemList list;
    for (int id = first; id < first + count; ++id)
        list.append(song(id));
    return list;
}

// Ids start at 0 here, so a missing song needs -1 to be told apart from the first one.
qint64 idOf(const OnlineMediaItemPtr& item)
{
    return item ? item->persistentId() : -1;
}

// Holds for any order of the play sequence, and fails on an index that is missing, repeated or out
// of range after an edit.
void expectEveryIndexOnce()
{
    std::vector<int> all(static_cast<size_t>(queue().getItemsListArray().size()));
    std::iota(all.begin(), all.end(), 0);
    EXPECT_THAT(queue().arrIndexList(), UnorderedElementsAreArray(all));
}

TEST(ZVPlayListTest, StepsByThePlayMode)
{
    // A row gives the mode, the starting index and whether the step is forced, then the ids
    // expected ahead and behind.
    struct Case {
        PlayMode mode;
        int from;
        bool forced;
        int next;
        int previous;
    };
    // An unforced Single step from 2 stays at 2, while a forced one wraps to 0. InOrder wraps only
    // when forced, and a value that is no known mode gives no step even then.
    for (const Case& step : {
             Case{PlayMode::Single, 2, false, 2, 2},
             Case{PlayMode::Single, 2, true, 0, 1},
             Case{PlayMode::ListLoop, 2, false, 0, 1},
             Case{PlayMode::ListLoop, 0, false, 1, 2},
             Case{PlayMode::InOrder, 2, false, -1, 1},
             Case{PlayMode::InOrder, 0, false, 1, -1},
             Case{PlayMode::InOrder, 2, true, 0, 1},
             Case{PlayMode::StopAfterCurrent, 1, false, -1, -1},
             Case{PlayMode::StopAfterCurrent, 0, true, 1, 2},
             Case{PlayMode::StopAfterCurrent, -1, false, 0, 0},
             Case{PlayMode{9}, 1, true, -1, -1},
         }) {
        SCOPED_TRACE(testing::Message() << "mode " << int(step.mode) << " from " << step.from << " " << step.forced);
        player().setPlayMode(step.mode);
        queue().setListArrayWithArray(songs(3));
        queue().setCurrentIndex(step.from);
        if (!step.forced) {
            EXPECT_EQ(queue().hasNextItem(false), step.next >= 0);
            // A step back onto the same song does not count as a previous item: Single from 2
            // expects false.
            EXPECT_EQ(queue().hasPrevItem(true), step.previous >= 0 && step.previous != step.from);
        }
        EXPECT_EQ(idOf(queue().nextMediaItem(step.forced)), step.next);
        // A step that finds no song must leave the current index where it was.
        EXPECT_EQ(queue().currentIndex(), step.next >= 0 ? step.next : step.from);
        queue().setCurrentIndex(step.from);
        EXPECT_EQ(idOf(queue().prevMediaItem(step.forced)), step.previous);
    }

    queue().clearPlayList();
    EXPECT_FALSE(queue().nextMediaItem(true) || queue().prevMediaItem(true) || queue().hasNextItem(false));
    EXPECT_EQ(queue().currentIndex(), -1);
}

// Fifty songs make a sorted shuffle, or the same one twice, practically impossible. The first step
// returns the first entry of the order, so filling the list does not use that entry up.
TEST(ZVPlayListTest, RandomModePlaysEverySongOnceThenShufflesAgain)
{
    player().setPlayMode(PlayMode::Random);
    queue().setListArrayWithArray(songs(50));
    const QList<int> firstOrder = queue().arrIndexList();
    expectEveryIndexOnce();
    EXPECT_FALSE(std::ranges::is_sorted(firstOrder));
    for (const int index : firstOrder)
        EXPECT_EQ(idOf(queue().nextMediaItem(false)), index);

    queue().nextMediaItem(false);
    // In this mode the index is a place in the shuffled order, so 0 means the start of the new
    // round.
    EXPECT_EQ(queue().currentIndex(), 0);
    EXPECT_NE(queue().arrIndexList(), firstOrder);
}

TEST(ZVPlayListTest, TheCurrentSongOutlastsModeChangesAppendsAndOtherDeletions)
{
    queue().setListArrayWithArray(songs(20));
    queue().getItemInfoFromListIndex(5);
    player().setPlayMode(PlayMode::Random);
    EXPECT_EQ(currentId(), 5);
    queue().addItems(songs(30, 20));
    EXPECT_EQ(currentId(), 5);
    queue().deletaItems({40, 4, 0});
    EXPECT_EQ(currentId(), 5);
    expectEveryIndexOnce();
    player().setPlayMode(PlayMode::ListLoop);
    // Two of the three deleted songs stood before song 5, so its list index falls from 5 to 3.
    EXPECT_EQ(queue().currentIndex(), 3);
}

TEST(ZVPlayListTest, DeletingTheCurrentSongMakesItsSuccessorCurrent)
{
    queue().addItems(songs(4));
    EXPECT_EQ(currentId(), 0);
    queue().getItemInfoFromListIndex(2);
    // Removing song 2 makes 3 current; removing 3, now last, wraps to 0; then 1 follows, and an
    // empty list gives -1.
    for (const auto& [deleted, successor] : {std::pair{2, 3}, {2, 0}, {0, 1}, {0, -1}}) {
        queue().deletaItems({deleted});
        EXPECT_EQ(currentId(), successor);
    }
}

TEST(ZVPlayListTest, AStationHasItsOwnListWhichNoPlayModeDisturbs)
{
    queue().setListArrayWithArray(songs(40));
    player().setPlayListType(PlayListType::Radio);
    queue().setListArrayWithArray(songs(2, 100));
    queue().addItem(song(102));
    queue().getItemInfoFromListIndex(2);
    player().setPlayMode(PlayMode::Random);
    EXPECT_EQ(currentId(), 102);
    // Stepping wraps in list order, 102 to 100 and back, although the mode is Random.
    EXPECT_EQ(idOf(queue().nextMediaItem(false)), 100);
    EXPECT_EQ(idOf(queue().prevMediaItem(false)), 102);
    EXPECT_EQ(queue().getItemsListArray().size(), 40);
}

TEST(ZVPlayListTest, RestoresOnlyTheSongThatWasSaved)
{
    queue().setListArrayWithArray(songs(3));
    const auto restore = [](int index, const char* id) {
        const bool found = queue().setCurrentIndex(index, id);
        return std::pair(found, queue().currentIndex());
    };
    // The index counts only if the id there matches. A mismatch falls back to 0, and an index
    // outside the list leaves no current song.
    EXPECT_EQ(restore(2, "2"), std::pair(true, 2));
    EXPECT_EQ(restore(2, "7"), std::pair(false, 0));
    EXPECT_EQ(restore(4, "2"), std::pair(false, -1));

    queue().setListArrayWithArray({song(1), song(-2)});
    // The saved id may be the unsigned form of a negative one: 2^64 - 2 stands for -2.
    EXPECT_EQ(restore(1, "18446744073709551614"), std::pair(true, 1));
}

} // namespace

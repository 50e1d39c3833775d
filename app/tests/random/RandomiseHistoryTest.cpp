// The history of a randomise strip: entry 0 is kept however many rolls
// follow, a roll after an undo forgets the redo states, and the label shows
// where the user stands.
#include <gtest/gtest.h>

#include "random/RandomQueueNode.h"
#include "random/RandomiseHistory.h"

TEST(RandomiseHistory, TenRollsKeepTenEntriesAndTheStartingEntry)
{
    RandomiseHistory history;
    EXPECT_FALSE(history.IsActive());
    EXPECT_EQ(history.Position(), -1);
    history.Enter();
    // The address identifies the entry, so the check at the end can tell a kept entry from a new
    // one in its place.
    RandomQueueNode* start = &history.At(0);
    history.Enter();
    EXPECT_EQ(history.Count(), 1) << "entering twice opens one entry";

    std::vector<RandomQueueNode*> rolled;
    for (int roll = 1; roll <= 10; ++roll)
    {
        history.AddRolledState();
        rolled.push_back(&history.At(history.Position()));
        // Positions count from 0: the ninth roll reaches 9, and the tenth stays there because an
        // older entry is dropped.
        EXPECT_EQ(history.Position(), std::min(roll, RandomiseHistory::MaxEntries - 1));
    }
    EXPECT_EQ(history.Count(), RandomiseHistory::MaxEntries);
    EXPECT_EQ(&history.At(0), start);
    EXPECT_EQ(&history.At(1), rolled[1]) << "the oldest rolled state gave way";
    EXPECT_EQ(&history.Current(), rolled.back());
    EXPECT_EQ(history.Label(), "Random Texture [10:10]");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_FALSE(history.Move(+1));
}

TEST(RandomiseHistory, RollingAfterUndoDropsTheRedoStates)
{
    RandomiseHistory history;
    history.Enter();
    for (int roll = 0; roll < 4; ++roll)
        history.AddRolledState();
    // Four rolls plus the starting entry.
    ASSERT_EQ(history.Count(), 5);
    ASSERT_TRUE(history.Move(-1));
    ASSERT_TRUE(history.Move(-1));
    EXPECT_TRUE(history.CanRedo());
    // The label counts from 1, so two steps back from position 4 to 2 read as 3 of 5.
    EXPECT_EQ(history.Label(), "Random Texture [3:5]");
    RandomQueueNode* kept = &history.At(2);

    history.AddRolledState();
    // The entries at 3 and 4 are dropped and the new one takes place 3, which leaves four.
    EXPECT_EQ(history.Count(), 4);
    EXPECT_EQ(history.Position(), 3);
    EXPECT_EQ(&history.At(2), kept);
    EXPECT_FALSE(history.CanRedo());
}

TEST(RandomiseHistory, MovesStopAtBothEndsAndLeaveEmptiesIt)
{
    RandomiseHistory history;
    // Without an entry there is nothing to move to, so both directions must refuse rather than
    // leave position -1.
    EXPECT_FALSE(history.Move(-1));
    EXPECT_FALSE(history.Move(+1));
    history.AddRolledState();
    EXPECT_EQ(history.Count(), 0) << "no roll is recorded outside randomise mode";

    history.Enter();
    history.AddRolledState();
    EXPECT_EQ(history.Label(), "Random Texture [2:2]");
    // A step of zero counts as no move, so a caller does not restore a state already shown.
    EXPECT_FALSE(history.Move(0));
    ASSERT_TRUE(history.Move(-1));
    // Position 0 has its own wording, and the test fixes the spelling exactly as the label gives
    // it.
    EXPECT_EQ(history.Label(), "Origional Texture [1:2]");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Move(-1));
    ASSERT_TRUE(history.Move(+1));
    EXPECT_EQ(history.Position(), 1);

    history.Leave();
    EXPECT_FALSE(history.IsActive());
    EXPECT_EQ(history.Count(), 0);
    EXPECT_EQ(history.Position(), -1);
}

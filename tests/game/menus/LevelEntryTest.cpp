// The level nodes of the map: their looks by the player's progress, their star marks and their tap
// handler; the organs' visibility and positions as the map asks for them.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/game/menus/MapFixture.h"

namespace {

// Checks the map's level nodes and organs by giving the player a progress, refreshing or
// reloading, and reading back sprites, active flags, texts and positions. The constructor loads
// the map with nothing completed, so each test sets its own progress before it looks. Node tests
// call RefreshUI on a node, while organ tests load the whole map again, since an organ's
// visibility is checked as the result of a load. Some tests edit the level data or the map's
// just-finished state, and they put these back before they go on.
class LevelEntryTest : public MapFixture {
protected:
    LevelEntryTest() {
        Complete(0);
        map->Load(body(0), false, true);
        Frames(2);
    }

    // Reads the image's own switch, so a hidden parent does not turn the answer to false.
    static bool Shows(const engine::Handle<engine::Image>& image) {
        return image->gameObject()->activeSelf();
    }
    bool Is(const engine::Handle<engine::Image>& image, const char* key) {
        return image->sprite() == SpriteReferencesManager::GetSprite(key);
    }
};

TEST_F(LevelEntryTest, ANodeLooksDoneNextOrLockedWithItsStarMarks) {
    // Level 7 has three goals, level 5 is the first organ's boss with two.
    struct Case {
        const char* name;
        // A level is next when it is one above the completed count and locked beyond that: with 6
        // completed, level 7 is next; with 4 completed, it is locked.
        int level;
        int completed;
        // Zero-based indices of the goals met: {0, 2} fills the first and third marks and leaves
        // the second empty.
        std::vector<int32_t> met;
        // Indices of goals to show as not yet met. With all three met and {2} hidden, three marks
        // still show but the third is not filled.
        std::optional<std::vector<int>> hidden;
        const char* background;
        // A locked node keeps the background of an open one, so the lock image and the missing
        // number are what tell them apart.
        bool locked;
        int marks;
        std::vector<bool> filled;
        // Height of the marks' holder: a boss node has it at 0, other nodes 20 lower.
        float holderY;
    };
    const Case cases[] = {
        {"next", 7, 6, {}, {}, "nextNode", false, 0, {false, false, false}, -20},
        {"done", 7, 7, {0, 2}, {}, "completedNode", false, 3, {true, false, true}, -20},
        {"done, a goal hidden",
         7,
         7,
         {0, 1, 2},
         std::vector<int>{2},
         "completedNode",
         false,
         3,
         {true, true, false},
         -20},
        {"locked", 7, 4, {}, {}, "nextNode", true, 0, {false, false, false}, -20},
        {"boss, done", 5, 5, {1}, {}, "bossNode", false, 2, {false, true, false}, 0},
        {"boss, locked", 5, 2, {}, {}, "bossNode", true, 0, {false, false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Complete(c.completed, c.met);
        LevelEntry* node = Node(c.level);
        node->RefreshUI(nullptr, 0, c.hidden);
        EXPECT_TRUE(Is(node->image, c.background));
        EXPECT_EQ(Shows(node->lockImage), c.locked);
        // The lock and the number exclude each other: exactly one of them is active in each case.
        EXPECT_EQ(node->levelText->gameObject()->activeSelf(), !c.locked);
        if (!c.locked) {
            EXPECT_EQ(node->levelText->text(), std::to_string(c.level));
        }
        int marks = 0;
        for (int i = 0; i < 3; ++i) {
            engine::Image* mark = node->IndexToStarImage(i);
            // The active flag counts as 0 or 1, so the sum is the number of visible marks.
            marks += mark->gameObject()->activeSelf();
            // The sprite is compared for hidden marks too, so a node that is next or locked must
            // not keep a filled star from an earlier case on the same node.
            EXPECT_EQ(mark->sprite() == SpriteReferencesManager::GetSprite("filledStar"), c.filled[i]) << i;
        }
        EXPECT_EQ(marks, c.marks);
        EXPECT_FLOAT_EQ(node->starsParent->transform.localPosition().y, c.holderY);
        EXPECT_FALSE(node->bossStar->gameObject()->activeSelf());
        EXPECT_FALSE(node->bossStarProgress->gameObject()->activeSelf());
    }
    // There are three marks, indices 0 to 2; an index past them gives null instead of a mark.
    EXPECT_EQ(Node(7)->IndexToStarImage(3), nullptr);
}

TEST_F(LevelEntryTest, AnEventLevelsNodeIsNeverLockedAndShowsItsFirstNumber) {
    LevelData* event = data().eventLevels.front();
    // This node is made straight from the prefab, outside an organ, so its level has to be set by
    // hand before the refresh. The progress is still the constructor's zero, which would lock a
    // campaign level this far from the start.
    LevelEntry* node = engine::Instantiate(map->levelEntryPrefab, canvas)->GetComponent<LevelEntry>();
    node->levelData = event;
    node->RefreshUI(nullptr, 0, std::nullopt);
    EXPECT_TRUE(Is(node->image, event->bossOrganStars >= 1 ? "bossNode" : "completedNode"));
    EXPECT_FALSE(Shows(node->lockImage));
    EXPECT_EQ(node->levelText->text(), std::to_string(event->eventLevelNums.front()));
}

TEST_F(LevelEntryTest, TheStarMarksFanOutByTheNumberOfGoals) {
    struct Case {
        int goals;
        std::vector<LevelEntry::StarPlace> places;
    };
    const Case cases[] = {
        {1, {LevelEntry::ONE_STAR}},
        {2, {LevelEntry::TWO_STARS[0], LevelEntry::TWO_STARS[1]}},
        {3, {LevelEntry::THREE_STARS[0], LevelEntry::THREE_STARS[1], LevelEntry::THREE_STARS[2]}},
        // More goals: the marks stay where the three-goal layout put them.
        {4, {LevelEntry::THREE_STARS[0], LevelEntry::THREE_STARS[1], LevelEntry::THREE_STARS[2]}},
    };
    LevelData* level = Level(7);
    // A copy, not a reference: the loop overwrites the level's own list, and the copy supplies
    // both the goal to repeat and the list to restore.
    const std::vector<StarData> goals = level->stars;
    // Four goals are met, enough for the largest case, so the number of goals alone changes
    // between the cases.
    Complete(7, {0, 1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goals);
        // The same goal is repeated, because the layout depends on how many goals there are and
        // not on what they ask.
        level->stars.assign(c.goals, goals.front());
        Node(7)->RefreshUI(nullptr, 0, std::nullopt);
        // Checks the marks that have a place in this layout: one mark for one goal, and still
        // three for four goals.
        for (size_t i = 0; i < c.places.size(); ++i) {
            engine::Image* mark = Node(7)->IndexToStarImage(static_cast<int>(i));
            EXPECT_TRUE(mark->gameObject()->activeSelf());
            EXPECT_NEAR(mark->transform().anchoredPosition().x, c.places[i].position.x, 1e-3f) << i;
            EXPECT_NEAR(mark->transform().anchoredPosition().y, c.places[i].position.y, 1e-3f) << i;
            EXPECT_NEAR(mark->transform().localEulerAngles().z, c.places[i].rotation, 1e-3f) << i;
        }
    }
    level->stars = goals;
    // A completed level without goals shows no mark.
    level->stars.clear();
    // The level still counts as completed here, so the marks are gone because of the empty list
    // and not because of the progress.
    Node(7)->RefreshUI(nullptr, 0, std::nullopt);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Node(7)->IndexToStarImage(i)->gameObject()->activeSelf());
    level->stars = goals;
}

TEST_F(LevelEntryTest, EveryRefreshLeavesOneTapHandler) {
    LevelEntry* node = Node(1);
    // These refreshes come on top of whatever the map's load did. Each must replace the handler,
    // since one that added its own would make a single tap act several times.
    for (int i = 0; i < 3; ++i) node->RefreshUI(nullptr, 0, std::nullopt);
    EXPECT_EQ(node->GetComponent<engine::Button>()->onClick.listenerCount(), 1);
}

TEST_F(LevelEntryTest, OrgansShowAsFarAsThePlayerHasCome) {
    // The second organ holds levels 6 to 10.
    struct Case {
        const char* name;
        int completed;
        // A first win of the level before: a newly reached organ hides until its reveal.
        bool justReached;
        bool active;
        bool picture;
        // Visible nodes among levels 6 to 10, up to and including the next level: 5 completed
        // shows level 6 alone, 7 completed shows 6, 7 and 8.
        int nodes;
    };
    const Case cases[] = {
        {"not reached", 3, false, false, false, 0},
        {"reached", 5, false, true, true, 1},
        {"just reached, hidden as new", 5, true, true, false, 0},
        {"reached earlier", 7, true, true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Complete(c.completed);
        // Must come before the load, which reads the just-finished level to decide whether the
        // organ is new. With level 5 just won the second organ is new and stays hidden; with level
        // 7 just won it was reached earlier and shows.
        if (c.justReached) Left(c.completed, true, true);
        map->Load(body(0), false, true);
        OrganEntry* organ = Organ(1);
        EXPECT_EQ(organ->gameObject()->activeSelf(), c.active);
        if (c.active) {
            EXPECT_EQ(organ->picture()->enabled(), c.picture);
        }
        int nodes = 0;
        // Counts by the whole hierarchy, so the nodes of an inactive organ count as 0 whatever
        // their own switches say.
        for (int slot = 0; slot < organ->slotCount(); ++slot)
            nodes += organ->EntryAt(slot)->gameObject()->activeInHierarchy();
        EXPECT_EQ(nodes, c.nodes);
        // Clears the finished level and its first-time flag, otherwise the next case would load as
        // if a level had just been won.
        map->justFinishedLevelData = nullptr;
        map->finishedLevelForFirstTime = false;
        Frames(1);
    }
}

TEST_F(LevelEntryTest, AnOrganKnowsItsPicturesAndWhereItsLevelsLie) {
    // With 6 completed the next level is 7. It is the second of the organ's levels 6 to 10, so its
    // place is child 1 of the locations.
    Complete(6);
    map->Load(body(0), false, true);
    // The first organ is cleared: healed from the moment it is loaded; the second is still sick.
    EXPECT_EQ(Organ(0)->picture()->sprite(), SpriteReferencesManager::GetSprite("organ_heart_healed"));
    EXPECT_EQ(Organ(1)->picture()->sprite(), engine::SpriteArt::Find("organ_kidney_sick"));
    // All five levels of the first organ are done, so it has no next level and answers with an
    // empty optional.
    EXPECT_FALSE(Organ(0)->GetPositionOfNextLevel());
    // Stops the test if there is no position, because the next check dereferences it.
    ASSERT_TRUE(Organ(1)->GetPositionOfNextLevel());
    EXPECT_EQ(*Organ(1)->GetPositionOfNextLevel(),
              Organ(1)->locationsParent->GetChild(1)->transform.position());
    EXPECT_EQ(*Organ(0)->GetPositionOfLevel(Level(3)),
              Organ(0)->locationsParent->GetChild(2)->transform.position());
    // Level 8 belongs to the second organ, so the first has no position for it.
    EXPECT_FALSE(Organ(0)->GetPositionOfLevel(Level(8)));
}

}  // namespace

/*
 * Tests the grid of friends by itself, placed straight on the pop-up layer. A test hands
 * showFriends a made-up list, reads the names back from the tiles on the page, and follows the
 * choice of friends through the event that the fixture stores in selected. Filtering, the limit on
 * the selection and scrolling are checked on lists of 5, 51 and 1000 friends.
 */
#include "FriendsTest.h"
#include "engine/ui/PopUpLayer.h"
#include "game/social/grid/FriendsDisplay.h"

namespace vevizir::social {
namespace {

class FriendGridTest : public FriendsTest {
protected:
    FriendGridTest() {
        enterLobby();
        PopUpLayer::addPopUp(grid);
        // The event carries the whole selection, so it replaces the stored list instead of adding
        // to it.
        grid->listen(*grid, FriendListEvent::SELECTED_FRIENDS_UPDATED,
                     [this](const Event& e) { selected = e[key::selectedFriends]; });
    }

    static FriendList named(const std::vector<std::string>& names) {
        FriendList list;
        for (const std::string& name : names) {
            // The id is the position in the list, 0 for the first, so friends stay distinct even
            // with equal names.
            list.push_back(std::make_shared<FriendVO>(FriendVO{.name = name, .fbId = std::to_string(list.size())}));
        }
        return list;
    }

    static FriendList numbered(int count) {
        std::vector<std::string> names;
        // Padding to four digits makes the order by name the order by number: 0009 comes before
        // 0010.
        for (int i = 0; i < count; ++i) names.push_back(fmt::format("Zoë {:04}", i));
        return named(names);
    }

    static std::vector<std::string> namesOnPage() {
        std::vector<std::string> names;
        for (const auto& part : drive::findParts("playerNameTxt")) names.push_back(*drive::textOf(*part.object));
        return names;
    }

    const std::shared_ptr<FriendsDisplay> grid = std::make_shared<FriendsDisplay>();
    FriendList selected;
};

TEST_F(FriendGridTest, ShowsOneKindSortedAndShortenedAndFiltersInAnyLetterCase) {
    const FriendList list = named({"Mike Smith", "ÉMILE ZOLA", "Anna Maria Katharina Smith", "bo émile", "A Player"});
    list.back()->playingGame = true;
    // The result counts the friends of the kind asked for: four do not play, and A Player is left
    // out. Middle names shrink to initials, letter case does not affect the order, and É sorts
    // after M.
    EXPECT_EQ(grid->showFriends(list, false), 4);
    EXPECT_THAT(namesOnPage(), ElementsAre("Anna M K Smith", "bo émile", "Mike Smith", "ÉMILE ZOLA"));

    tap("FriendItem[2]");
    grid->filterFriendsByName("Émi");
    EXPECT_THAT(namesOnPage(), ElementsAre("bo émile", "ÉMILE ZOLA"));
    tap("FriendItem[0]");
    // The selection keeps Mike, whom the filter hides, and comes in name order: bo émile was
    // picked second but stands first.
    EXPECT_THAT(selected, ElementsAre(list[3], list[0]));

    EXPECT_EQ(grid->showFriends(list, true), 4) << "without force the list stays";
    EXPECT_EQ(grid->showFriends(list, true, true), 1);
}

TEST_F(FriendGridTest, TakesNoMoreThanFiftyFriends) {
    grid->showFriends(numbered(51), false);
    const Sprite& holder = *find("FriendItem").parent();
    // Raising the click on the tiles directly also reaches those scrolled out of the window, which
    // a tap would miss. The 51st click is refused.
    for (const auto& tile : holder.children()) tile->raise(PointerEvent::CLICK);
    ASSERT_THAT(selected, SizeIs(50));

    // A second click takes a friend out again, which makes room for the one refused before.
    tap("FriendItem[0]");
    EXPECT_THAT(selected, SizeIs(49));
    holder.childAt(50).raise(PointerEvent::CLICK);
    EXPECT_EQ(selected.back()->name, "Zoë 0050");
}

TEST_F(FriendGridTest, EveryFriendOfALongListStaysWithinReach) {
    grid->showFriends(numbered(1000), false);
    const auto dragToEnd = [&] {
        const Point knob = find("scrollKnobMc").stageBounds().centre();
        drag(knob, {knob.x, 600});
    };
    const Rect rail = find("railMc").stageBounds();
    // A tap on the rail moves on by a page, not to the spot tapped: near the bottom of the rail it
    // brings up 0020, not the end of the list.
    tap(Point{rail.centre().x, rail.bottom() - 5});
    EXPECT_THAT(namesOnPage(), AllOf(Contains("Zoë 0020"), Not(Contains("Zoë 0000"))));

    dragToEnd();
    EXPECT_THAT(namesOnPage(), AllOf(SizeIs(14), Contains("Zoë 0999")));

    // Matches 0000 to 0099, a hundred friends, in either letter case, and takes the grid back to
    // the top.
    grid->filterFriendsByName("Ë 00");
    EXPECT_EQ(namesOnPage().at(0), "Zoë 0000");
    dragToEnd();
    EXPECT_THAT(namesOnPage(), AllOf(SizeIs(14), Contains("Zoë 0099")));

    // A single match fits on the page, so there is nothing to scroll.
    grid->filterFriendsByName("0500");
    EXPECT_THAT(namesOnPage(), ElementsAre("Zoë 0500"));
    EXPECT_FALSE(sees("scrollKnobMc"));
}

} // namespace
} // namespace vevizir::social

/*
 * Checks which parts of a stage are listed as visible, with what areas, and how a path picks parts
 * out of that list. The fixture builds a small tree of sprites on the stage's root, and the tests
 * compare lists as lines of text, in order. They change the mask, the alpha or the tree and look
 * again.
 */
#include "drive/Parts.h"
#include "engine/display/Bitmap.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace vevizir::drive {
namespace {

using testing::ElementsAre;

// A masked panel with a picture, a hidden drawer that reaches past the mask, and a box with a dot in it.
class PartsTest : public EngineTest {
protected:
    PartsTest() {
        panel->name = "panel";
        panel->moveTo(100, 100);
        // In the panel's own coordinates: on the stage it spans 100 to 300 both ways.
        panel->mask = Rect{0, 0, 200, 200};
        add(*panel, "face", {0, 0, 50, 50});
        const auto drawer = panel->add<Sprite>();
        drawer->visible = false;
        add(*drawer, "drawer", {0, 0, 300, 10});
        box->name = "box";
        box->moveTo(20, 20);
        add(*box, "dot", {0, 0, 10, 10});
    }

    static void add(Sprite& holder, const std::string& name, Rect area) {
        holder.add<Shape>(area, Colour{})->name = name;
    }

    // "name x y width height" for each named part.
    static std::vector<std::string> describe(const std::vector<VisiblePart>& parts) {
        std::vector<std::string> lines;
        for (const auto& [object, area, depth] : parts) {
            // Sprites and shapes without a name, such as the one that holds the drawer, are left
            // out.
            if (object->name.empty()) continue;
            lines.push_back(fmt::format("{} {} {} {} {}", object->name, area.x, area.y, area.width, area.height));
        }
        return lines;
    }

    // Must come before the box, whose initializer adds to it. Both exist before the constructor's
    // body runs, so the box is the panel's first child, ahead of the face.
    std::shared_ptr<Sprite> panel = root.add<Sprite>();
    std::shared_ptr<Sprite> box = panel->add<Sprite>();
};

TEST_F(PartsTest, AContainerHoldsItsHiddenChildrenAndALookWithinOneSeesWhatTheWholeScreenShowsOfIt) {
    // The drawer, hidden, still widens the panel, up to the panel's mask.
    const std::vector<std::string> screen = describe(visibleParts());
    EXPECT_THAT(screen,
                ElementsAre("panel 100 100 200 50", "box 120 120 10 10", "dot 120 120 10 10", "face 100 100 50 50"));
    EXPECT_EQ(describe(visibleParts(*panel)), screen);
    EXPECT_THAT(describe(visibleParts(*box)), ElementsAre("box 120 120 10 10", "dot 120 120 10 10"));

    panel->mask = Rect{0, 0, 25, 25};
    // The panel now ends at 125 and the box starts at 120, which leaves 5 of the dot's 10 pixels
    // each way.
    EXPECT_THAT(describe(visibleParts(*box)), ElementsAre("box 120 120 5 5", "dot 120 120 5 5"));
    panel->alpha = 0;
    EXPECT_THAT(visibleParts(*box), testing::IsEmpty());
}

TEST_F(PartsTest, APathFindsWhatTheWholeScreensListHoldsInItsOrder) {
    const auto inner = box->add<Sprite>();
    inner->name = "box";
    add(*inner, "dot", {2, 2, 4, 4});
    // The inner box has no offset, so its dot lands at 120 + 2 = 122.
    EXPECT_THAT(describe(findParts("box/dot")), ElementsAre("dot 120 120 10 10", "dot 122 122 4 4"));
    for (const std::string_view path : {"box", "box[1]", "panel/box/dot[1]", "dot", "face", "drawer", "Shape[2]"})
        EXPECT_EQ(describe(findParts(path)), describe(findParts(path, visibleParts()))) << path;
}

} // namespace
} // namespace vevizir::drive

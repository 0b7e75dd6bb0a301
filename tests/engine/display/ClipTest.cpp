/*
 * Builds a sign from clip definitions and plays it against the test clock, to pin how a timeline
 * moves nested parts and how that mixes with what code sets on them. The fixture registers both
 * clips in the application domain before it makes the sign, since the sign names the lamp's clip.
 * Tests then reach parts by path or name, let time pass and read frames, positions and the log.
 */
#include "engine/display/Clip.h"

#include "engine/display/ClipDefinition.h"
#include "support/EngineTest.h"

namespace vevizir {
namespace {

using testing::ElementsAre;
using Kind = FrameAction::Kind;

class Lamp final : public Clip {
public:
    using Clip::Clip;
};

// A sign that rests on frame 1; from "go" it slides a holder with a lamp in, lights the lamp and stops on frame 41.
class ClipTest : public EngineTest {
protected:
    ClipTest() {
        ClassDomain& classes = *ApplicationDomain::get();
        // Frame 1 holds the lamp still until something sends it to "lit"; frame 5 jumps back to 2,
        // so from then on it loops.
        classes.addClip("Lamp", {.timeline = Timeline{5, {{"lit", 2}}, {{1, Kind::stop}, {5, Kind::jump, 2}}}});

        const PartDefinition lamp{.name = "lampMc", .content = NestedClipDefinition{"Lamp"}, .shownOn = {{11, 41}}};
        const PartDefinition holder{.name = "holderMc",
                                    .content = ClipDefinition{{lamp}},
                                    .position = {5, 0},
                                    .tracks = {{Track::Property::x, {{11, 0}, {41, 300}}}}};
        const Timeline timeline{
            50, {{"go", 11}}, {{1, Kind::stop}, {26, Kind::play, 1, "lampMc", "lit"}, {41, Kind::stop}}};
        classes.addClip("Sign", {{holder}, timeline});
        sign = root.add<Clip>("Sign");
    }

    std::shared_ptr<Clip> sign;
};

TEST_F(ClipTest, PlaysThirtyFramesASecondThroughItsActions) {
    Clip& lamp = sign->bind<Lamp>("holderMc/lampMc");
    root.listen(*sign, DisplayEvent::TIMELINE_STOPPED, note("stopped"));
    EXPECT_FALSE(lamp.shown());

    sign->playFrom("go");
    wait(250ms);
    EXPECT_TRUE(lamp.shown());
    // 250 ms is 7.5 frames, and the track moves 10 a frame: 75, added to the holder's own 5. Whole
    // frames alone would give 75.
    EXPECT_NEAR(sign->part("holderMc").x, 80, 1e-6);
    EXPECT_FALSE(lamp.playing());

    wait(750ms);
    EXPECT_THAT(log, ElementsAre("stopped"));
    EXPECT_EQ(sign->currentFrame(), 41);
    EXPECT_EQ(sign->currentLabel(), "go");
    wait(1s);
    // The sign's frame 26 started the lamp, and the sign's own stop does not reach it.
    EXPECT_TRUE(lamp.playing());
    EXPECT_EQ(&sign->part("lampMc"), &lamp);
}

TEST_F(ClipTest, WhatCodeDidToAPartSurvivesAFrameChange) {
    sign->part("lampMc").visible = false;
    sign->part("holderMc").x = 77;
    // Frame 11 would by itself show the lamp and put the holder at 5.
    sign->stopAt("go");
    EXPECT_FALSE(sign->part("lampMc").shown());
    EXPECT_EQ(sign->part("holderMc").x, 77);
}

TEST_F(ClipTest, FailsForWhatItDoesNotHave) {
    EXPECT_THROW(sign->playFrom("gone"), Failure);
    EXPECT_THROW(sign->part("lampMc/holderMc"), Failure);
    EXPECT_THROW(sign->field("lampMc"), Failure);
    EXPECT_THROW(Clip("Nothing"), Failure);

    // The clip contains itself. Adding it is accepted; making one must fail, not recurse without
    // end.
    ApplicationDomain::get()->addClip("Circle", {{{.content = NestedClipDefinition{"Circle"}}}});
    EXPECT_THROW(Clip("Circle"), Failure);
}

} // namespace
} // namespace vevizir

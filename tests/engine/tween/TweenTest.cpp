/*
 * Moves time on step by step and checks where tweens leave a sprite's properties. Callbacks made
 * with note put their word into log, which so shows which tweens began or finished, and in what
 * order. A tween that is killed, or loses all it had to change, must leave no word of completion.
 */
#include "engine/tween/Tween.h"

#include "support/EngineTest.h"

namespace vevizir {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    std::shared_ptr<Sprite> box = root.add<Sprite>();
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
    tween(*box, 100ms).x(0.3).delay(50ms).ease(Ease::linear).onStart(note("start")).onComplete(note("end"));
    wait(40ms);
    box->x = 100.3;
    wait(60ms);
    // 100 ms have passed, less the 50 ms delay: half of the run from 100.3, set during the delay,
    // to 0.3.
    EXPECT_NEAR(box->x, 50.3, 1e-9);
    wait(1s);
    EXPECT_EQ(box->x, 0.3);
    EXPECT_THAT(log, ElementsAre("start", "end"));
}

TEST_F(TweenTest, ANewerTweenTakesOverOnlyItsOwnProperties) {
    tween(*box, 1s).x(100).y(100).onComplete(note("both"));
    tween(*box, 1s).alpha(0).onComplete(note("fade"));
    wait(100ms);
    tween(*box, 100ms).x(-5).alpha(1);
    wait(2s);
    EXPECT_EQ(box->x, -5);
    EXPECT_EQ(box->y, 100);
    EXPECT_EQ(box->alpha, 1);
    // The last tween takes x from the first, which still finishes for y, and alpha from the
    // second, which has nothing left and never completes.
    EXPECT_THAT(log, ElementsAre("both"));
}

TEST_F(TweenTest, EndsWithItsOwnerItsTargetOrAKill) {
    auto owner = std::make_shared<Owner>();
    auto target = std::make_shared<Sprite>();
    tween(*owner, *box, 1s).x(100).onComplete(note("ownerless"));
    tween(root, *target, 1s).x(100).onComplete(note("targetless"));
    tween(root, 1s).onComplete(note("killed"));
    wait(100ms);
    owner.reset();
    target.reset();
    killTweensOf(root);
    wait(2s);
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_EQ(loop.listenerCount(), 0U);
}

TEST_F(TweenTest, RunsBackwardAndWithoutEnd) {
    tween(*box, 100ms).alpha(0).reversed();
    EXPECT_EQ(box->alpha, 0);
    tween(*box, 100ms).y(100).ease(Ease::linear).endless();
    // Ten whole rounds of 100 ms and 25 ms of the next, so y is at a quarter of 100.
    wait(1025ms);
    EXPECT_EQ(box->alpha, 1);
    EXPECT_NEAR(box->y, 25, 1e-6);
}

TEST_F(TweenTest, ASequenceCarriesLeftoverTimeAndCanStopItself) {
    Sequence sequence(*box);
    Millis stoppedAt{};
    const auto stop = [&] {
        stoppedAt = loop.now();
        sequence.stop();
    };
    sequence.play({[&] { return tween(*box, 250ms).x(10); }, [&] { return tween(*box, 250ms).onComplete(stop); },
                   [&] { return tween(*box, 250ms).x(99); }},
                  note("complete"));
    wait(2s);
    // Two steps of 250 ms end at exactly 500 ms only if no time is lost between them.
    EXPECT_EQ(stoppedAt, 500ms);
    EXPECT_EQ(box->x, 10);
    EXPECT_THAT(log, testing::IsEmpty());
}

} // namespace
} // namespace vevizir

/*
 * Checks the base that the rest of the engine runs on: events, their listeners, timers, the loop
 * and text. A dispatcher hands an event to listeners that each belong to an owner, and both
 * listeners and timers fall silent when their owner ends. Time passes only when a test advances
 * the loop, so moments can be compared exactly. Most callbacks append to a string or a list, which
 * turns the order of calls into a value to compare.
 */
#include "engine/core/Loop.h"
#include "engine/core/Text.h"
#include "engine/core/Timer.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vevizir {
namespace {

using testing::ElementsAre;

struct TestEvent : EventClass<"TestEvent"> {
    static constexpr Type PING{"ping"};
};
// Assigning to a key makes an entry for an event's payload and leaves the key unchanged, which is
// why the keys can be constants.
constexpr Key<bool> flag{"flag"};
constexpr Key<int> count{"count"};

TEST(Event, TellsAnAbsentKeyFromFalseAndSharesItsPayload) {
    const Event event(TestEvent::PING, {flag = false});
    EXPECT_TRUE(event.has(flag));
    EXPECT_FALSE(event.has(count));
    EXPECT_THROW(event[count], Failure);

    // Works on a const event, because the entry goes into the payload that the event shares.
    event.with({count = 3});
    EXPECT_EQ(event[count], 3);
}

TEST(Event, KeepsAValueReadInItsPlaceWhileRelaysAddAndReplaceEntries) {
    constexpr Key<int> keys[] = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}};
    const Event event(TestEvent::PING, {keys[0] = 0, keys[1] = 1});
    // Holds the address of a value while six entries are added or replaced around it: a payload
    // that moved its entries as it grew would leave this pointer dangling.
    const int* first = event.find(keys[0]);
    for (int number = 2; number < 7; ++number) event.with({keys[number] = number});
    event.with({keys[1] = 10, keys[5] = 50});

    EXPECT_EQ(event.find(keys[0]), first);
    std::vector<int> values;
    for (const Key<int>& key : keys) values.push_back(event[key]);
    EXPECT_THAT(values, ElementsAre(0, 10, 2, 3, 4, 50, 6));
}

TEST(EventDispatcher, WalksTheListAsItWasByPriorityThenOrder) {
    EventDispatcher source;
    Owner first, second, late, urgent;
    std::string order;
    first.listen(source, TestEvent::PING, [&] {
        order += "1";
        // The round under way still follows the list as it was at its start: "2" is heard once
        // more and "L" not yet, which gives "U12" and then "U1L". Later rounds add `late` again,
        // but under the same key, so there is still one "L".
        second.unlisten(source);
        late.listen(source, TestEvent::PING, Handler::keyed(&late, [&] { order += "L"; }));
    });
    second.listen(source, TestEvent::PING, [&] { order += "2"; });
    urgent.listen(source, TestEvent::PING, Handler([&] { order += "U"; }), 1);

    for (int send = 0; send < 3; ++send) {
        source.raise(TestEvent::PING);
        order += " ";
    }
    EXPECT_EQ(order, "U12 U1L U1L ");
}

TEST(EventDispatcher, AddsEveryListenerButOneWithTheKeyOfAnother) {
    EventDispatcher source;
    Owner owner, other;
    std::string heard;
    for (const char* name : {"a", "b", "c"}) {
        owner.listen(source, TestEvent::PING, [&heard, name] { heard += name; });
        // All three handlers of this kind share one key, so only the first is added: "A" is heard,
        // "B" and "C" are not. Subtracting 32 makes an ASCII letter a capital.
        owner.listen(source, TestEvent::PING, Handler::keyed(&source, [&heard, name] { heard += name[0] - 32; }));
    }
    // The same key under another owner is no duplicate.
    other.listen(source, TestEvent::PING, Handler::keyed(&source, [&] { heard += "O"; }));

    source.raise(TestEvent::PING);
    EXPECT_EQ(heard, "aAbcO");
    // Takes away only the owner's handler with this key, so "A" goes while "a", "b", "c" and "O"
    // stay.
    source.removeListeners(owner, &TestEvent::PING, &source);
    source.raise(TestEvent::PING);
    EXPECT_EQ(heard, "aAbcO"
                     "abcO");
}

// As a loop with the clips of thousands of posters: each is heard in its place, those of ended owners never, and
// adding one does not walk all the others (100,000 took minutes so).
TEST(EventDispatcher, HoldsAHundredThousandListenersInOrderAndForgetsEndedOnes) {
    constexpr int LISTENERS = 100'000;
    EventDispatcher source;
    std::vector<std::shared_ptr<Owner>> owners;
    std::vector<int> heard;
    for (int made = 0; made < LISTENERS; ++made) {
        owners.push_back(std::make_shared<Owner>());
        owners.back()->listen(source, TestEvent::PING, [&heard, made] { heard.push_back(made); });
    }
    // Ends the even ones, which leaves 50,000 listeners with odd numbers, and the urgent one makes
    // 50,001.
    for (std::size_t ended = 0; ended < owners.size(); ended += 2) owners[ended].reset();
    Owner urgent;
    urgent.listen(source, TestEvent::PING, Handler([&heard] { heard.push_back(-1); }), 1);

    source.raise(TestEvent::PING);
    ASSERT_EQ(heard.size(), std::size_t{LISTENERS / 2 + 1});
    EXPECT_EQ(heard[0], -1);
    EXPECT_TRUE(std::ranges::is_sorted(heard));
    EXPECT_TRUE(std::ranges::all_of(heard.begin() + 1, heard.end(), [](int made) { return made % 2 == 1; }));
    EXPECT_EQ(source.listenerCount(), std::size_t{LISTENERS / 2 + 1});
}

TEST(Owner, OutlivesItsOwnCallbackAndHearsNothingAfterwards) {
    Loop loop;
    EventDispatcher source;
    auto owner = std::make_shared<Owner>();
    const std::weak_ptr<Owner> watch = owner;
    owner->listen(source, TestEvent::PING, [&] {
        // Drops the last reference held outside while the owner's own callback runs. The dispatch
        // has to keep the owner alive until the callback returns, yet skip its second listener and
        // its timer.
        owner.reset();
        EXPECT_FALSE(watch.expired());
    });
    owner->listen(source, TestEvent::PING, [] { ADD_FAILURE() << "heard by a dead owner"; });
    owner->after(1ms, [] { ADD_FAILURE() << "timer of a dead owner"; });

    source.raise(TestEvent::PING);
    loop.advanceTo(1s);
    EXPECT_TRUE(watch.expired());
}

TEST(Timer, TicksAtExactMomentsWhateverTheFramesAndCanRestartItself) {
    Loop loop;
    Owner owner;
    Timer timer(owner);
    std::vector<double> moments;
    const auto noteMoment = [&] { moments.push_back(loop.now().count()); };
    const auto tick = [&] {
        noteMoment();
        // At the third tick the timer already counts as stopped, so it can be started again from
        // inside its callback. The new delay runs from that tick, 37.5 + 100 = 137.5, although the
        // loop covers the whole hour in one step.
        if (!timer.running()) timer.start(100ms, noteMoment);
    };
    timer.repeat(12.5ms, tick, 3);

    loop.advanceTo(1h);
    EXPECT_THAT(moments, ElementsAre(12.5, 25, 37.5, 137.5));
}

TEST(Loop, GoesOnAfterAFailureAndIsNotHeldByTimersWithoutDelay) {
    Loop loop;
    std::vector<std::string> failures;
    loop.onFailure = [&](const std::string& message) { failures.push_back(message); };
    Owner owner;
    Timer restless(owner);
    owner.after(1ms, [] { fail("broken"); });
    // Fired again and again at the same moment, this timer would never let the clock pass 2 ms.
    // Over both advances it ticks once. That it starts at all shows that the loop went on after
    // the failure at 1 ms.
    owner.after(2ms, [&] { restless.repeat(0ms, [] {}); });

    loop.advanceTo(1s);
    loop.advanceTo(2s);
    EXPECT_THAT(failures, ElementsAre("broken"));
    EXPECT_EQ(restless.currentCount(), 1);
}

TEST(Text, CountsCharactersAndBearsBrokenSequences) {
    // Five characters but seven bytes, as "ë" and "Å" take two bytes each in UTF-8.
    EXPECT_EQ(firstCharacters("Zoë Ångström", 5), "Zoë Å");
    EXPECT_EQ(toUpper("Zoë Иван"), "ZOË ИВАН");
    // The two bytes begin a sequence of three that never ends, and together they become one
    // replacement character.
    EXPECT_EQ(decodeUtf8("a\xE2\x82"), U"a\uFFFD");
}

TEST(Text, ConvertsNumbers) {
    // Doubles of this size lie 16 apart, so the number is stored as the nearest one, which ends in
    // 128, and is written out in full without an exponent.
    EXPECT_EQ(numberToText(100001234567890123.0), "100001234567890128");
    EXPECT_EQ(numberToText(0.05), "0.05");
    EXPECT_EQ(textToNumber(" 7.5 "), 7.5);
    // Spaces around a number are allowed, but other text after it makes the whole not a number,
    // rather than 7.
    EXPECT_TRUE(std::isnan(textToNumber("7 coins")));
    // The fraction is cut off first, and 4294967295 then wraps around 2^32 to -1.
    EXPECT_EQ(toInt32(4294967295.9), -1);
    EXPECT_EQ(toUint32(-1), 4294967295U);
    EXPECT_EQ(toInt32(NAN), 0);
}

} // namespace
} // namespace vevizir

/*
 * Drives a whole context with buses, injector, mediators and commands, and checks the order in
 * which they act and what still runs after one of them has ended. A tap on a view raises an event,
 * its mediator relays it to the context bus, and a command mapped there runs the action that the
 * event carries. Nearly everything writes into one shared log, so each test compares that log with
 * an exact list. Creation and mediation wait for the end of the loop's turn, so tests call endTurn
 * or wait before they expect them.
 */
#include "engine/display/Bitmap.h"
#include "engine/framework/Command.h"
#include "engine/framework/Context.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/PopUpLayer.h"
#include "support/EngineTest.h"

namespace vevizir {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TestEvent : EventClass<"TestEvent"> {
    static constexpr Type GO{"go"};
    static constexpr Type TAPPED{"tapped"};
};
// Has the same name for its event as the class above, so that a test can tell matching by name
// from matching by class.
struct OtherEvent : EventClass<"OtherEvent"> {
    static constexpr Type GO{"go"};
};
constexpr Key<Callback> action{"action"};

using Log = std::vector<std::string>;

template <char Letter>
class Write final : public Command {
    Inject<Log> log{*this};
    void execute(const Event&) override { log->emplace_back(1, Letter); }
};

// Runs the event's action, and is then still whole.
class Perform final : public Command {
    Inject<Log> log{*this};
    void execute(const Event& event) override {
        event[action]();
        // The action may have ended the view, the service or the context. Writing through the
        // injected log shows that the command kept what it needs.
        log->emplace_back("survived");
    }
};

// Busy in every way that could call it back after its end.
class Service final : public Actor {
    Inject<Log> log{*this};
    void onInjected() override {
        after(1s, [this] { log->emplace_back("service timer"); });
        moduleBus.on(TestEvent::GO, [this] { log->emplace_back("service"); });
    }
};

class View : public Group {
public:
    View(Log& log, std::string name) : _log(log) {
        // The parameter hides the member of the same name, hence `this`.
        this->name = std::move(name);
        add<Shape>(Rect{0, 0, 100, 100}, Colour{});
    }
    Callback onTap;

private:
    void onAddedToStage() override { _log.push_back(name + " added"); }
    void onCreationComplete() override {
        _log.push_back(name + " created");
        // Would complete a second after creation; a view that ended earlier must not write this.
        tween(*this, 1s).alpha(0).onComplete([this] { _log.push_back("view tween"); });
        listen(*this, PointerEvent::CLICK, [this] {
            raise(TestEvent::TAPPED, {action = onTap});
            // Comes after an action that may have removed the view, and must then reach nobody.
            raise(TestEvent::GO);
        });
    }

    Log& _log;
};

class ViewMediator final : public Mediator<View> {
    Inject<Log> log{*this};
    Inject<Service> service{*this};
    void onRegister() override {
        log->push_back(view->name + " mediated");
        // Without this the view's events would not reach the context bus, where the commands are
        // mapped.
        relay(view, contextBus, {TestEvent::TAPPED, TestEvent::GO});
        after(1s, [this] { log->emplace_back("mediator timer"); });
    }
};

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        // Points at the fixture's log without owning it, so nothing is deleted when the injector
        // lets go. The log belongs to the base class and outlives the context.
        context->injector.mapValue(std::shared_ptr<Log>(std::shared_ptr<void>(), &log));
        context->injector.mapSingleton<Service>();
        context->mediatorMap.map<View, ViewMediator>();
        context->contextBus.map(row<Perform>(TestEvent::TAPPED));
    }

    std::shared_ptr<Context> context = std::make_shared<Context>(root);
};

TEST_F(FrameworkTest, CommandsAndListenersStandInOneOrderOnTheirOwnBus) {
    // The test expects commands and listeners to run in the order in which they were added,
    // whichever kind they are.
    const BusPort& bus = context->contextBus;
    bus.map(once<Write<'a'>>(TestEvent::GO));
    bus.on(TestEvent::GO, note("listener"));
    // The same row twice counts once, so only one "b" follows.
    bus.map({row<Write<'b'>>(TestEvent::GO), row<Write<'b'>>(TestEvent::GO)});
    context->moduleBus.map(row<Write<'m'>>(TestEvent::GO));

    bus.send(OtherEvent::GO);
    // Listeners go by the event's name alone, commands also by its class.
    EXPECT_THAT(takeLog(), ElementsAre("listener"));
    bus.send(TestEvent::GO);
    EXPECT_THAT(takeLog(), ElementsAre("a", "listener", "b"));
    // The row for "a" has already run and gone; taking it away again does no harm.
    bus.unmap({row<Write<'a'>>(TestEvent::GO), row<Write<'b'>>(TestEvent::GO)});
    bus.send(TestEvent::GO);
    EXPECT_THAT(takeLog(), ElementsAre("listener"));
}

TEST_F(FrameworkTest, AOneShotRowRunsOnceAlsoWhenSendsAreNested) {
    const BusPort& bus = context->contextBus;
    bus.on(TestEvent::GO, [&] {
        // The listener removes itself first, or its own send would call it without end. The inner
        // send runs the row, and the outer one, still under way, must not run it again.
        bus.off(TestEvent::GO);
        bus.send(TestEvent::GO);
    });
    bus.map(once<Write<'a'>>(TestEvent::GO));
    bus.send(TestEvent::GO);
    EXPECT_THAT(log, ElementsAre("a"));
}

TEST_F(FrameworkTest, AFailureInACommandReachesTheSender) {
    // The event carries no action for Perform to run.
    EXPECT_THROW(context->contextBus.send(TestEvent::TAPPED), Failure);
    context->injector.unmap<Log>();
    // The service needs a log, which is no longer mapped.
    EXPECT_THROW(context->injector.get<Service>(), Failure);
}

TEST_F(FrameworkTest, MediatorsStartAfterCreationChildrenFirstAndOnlyUnderTheRootByThemselves) {
    const auto outer = std::make_shared<View>(log, "outer");
    outer->add<View>(log, "inner");
    root.addChild(outer);
    PopUpLayer::addPopUp(std::make_shared<View>(log, "pop-up"));
    // Coming onto the stage is told at once, parents first. Creation waits for the end of the turn
    // and goes the other way.
    EXPECT_THAT(takeLog(), ElementsAre("outer added", "inner added", "pop-up added"));
    loop.endTurn();
    // The pop-up is created like the others but gets no mediator, since it does not stand under
    // the context's root.
    EXPECT_THAT(takeLog(),
                ElementsAre("inner created", "inner mediated", "outer created", "outer mediated", "pop-up created"));
}

TEST_F(FrameworkTest, AViewAVisitAndAContextCanEndInsideTheirOwnHandler) {
    context->contextBus.map(row<Write<'g'>>(TestEvent::GO));
    std::weak_ptr<View> view;
    const Callback endings[] = {
        [&] {
            view.lock()->removeFromParent();
            context->injector.unmap<Service>();
        },
        [&] {
            // Empties the fixture's pointer first, so the context dies within this line, while its
            // own command is running. This ending comes last because no context is left for
            // another round.
            std::exchange(context, nullptr)->shutdown();
            root.removeAllChildren();
        },
    };
    for (const Callback& ending : endings) {
        // The first ending unmapped the service, so each round maps it again.
        context->injector.mapSingleton<Service>();
        // Held weakly, so that the test itself does not keep the service alive.
        const std::weak_ptr<Service> service = context->injector.get<Service>();
        view = root.add<View>(log, "view");
        view.lock()->onTap = ending;
        loop.endTurn();
        takeLog();

        tap({50, 50});
        // Longer than the one-second timers and the tween, each of which would write if it had
        // survived.
        wait(2s);
        EXPECT_THAT(takeLog(), ElementsAre("survived"));
        EXPECT_TRUE(view.expired());
        EXPECT_TRUE(service.expired());
    }
}

TEST_F(FrameworkTest, AHeldSingletonOutlivesItsMappingButNotTheContext) {
    const auto service = context->injector.get<Service>();
    context->injector.unmap<Service>();
    loop.endTurn();
    // Still held here, the service keeps listening although it is no longer mapped.
    context->moduleBus.send(TestEvent::GO);
    EXPECT_THAT(takeLog(), ElementsAre("service"));

    context->shutdown();
    context.reset();
    // The service can still use its bus after the context is gone, but nothing hears it, and its
    // timer no longer fires either.
    service->moduleBus.send(TestEvent::GO);
    wait(2s);
    EXPECT_THAT(log, IsEmpty());
}

} // namespace
} // namespace vevizir

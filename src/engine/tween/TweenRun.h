#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Owner.h"

#include <vector>

namespace vevizir::inline engine {

// A running tween, behind the Tween that callers hold. The loop's listener list keeps it until it ends.
class TweenRun final : public Owner {
public:
    struct Property {
        const void* identity; // tells the properties of one target apart
        std::function<double()> read;
        std::function<void(double)> write;
        double end = 0;
        double start = 0;
    };

    static std::shared_ptr<TweenRun> launch(const Owner& owner, const Owner& target, Millis duration);
    static void killAllOf(const Owner& target);

    ~TweenRun() override;

    void kill();
    bool active() const { return !silenced() && owner.get() && target.get(); }

    OwnerRef owner;
    OwnerRef target;
    Millis duration{};
    Millis delay{};
    Ease ease = Ease::quadOut;
    bool endless = false;
    bool startValuesKnown = false;
    std::vector<Property> properties;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    Callback afterComplete; // for a sequence

private:
    void at(Millis moment, void (TweenRun::*step)());
    void perform(void (TweenRun::*step)());
    void awaitDelay();
    void begin();
    void update();
    void finish();
    void write(double progress);
    void replaceOlder();

    Millis _start{};
    bool _begun = false;
};

} // namespace vevizir::inline engine

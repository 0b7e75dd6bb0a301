#pragma once

#include "app/Options.h"
#include "engine/core/Failure.h"
#include "engine/core/Loop.h"
#include "engine/display/ClassDomain.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/package/Package.h"
#include "engine/storage/Files.h"
#include "fuzz/Target.h"

namespace vevizir::fuzz {

// A target that puts what it has read on a stage, with the built-in clips and fonts at hand.
class StageTarget : public Target {
protected:
    StageTarget() { openPackage(builtin, *ApplicationDomain::get()); }

    // Plays, draws and taps it, as the only thing on the stage.
    void show(const std::shared_ptr<DisplayObject>& object) {
        _stage.applicationLayer->addChild(object);
        _loop.guard([this] {
            // The second frame draws the pictures anew at the size at which they rest.
            for (const Millis pause : {0ms, 0ms, 700ms}) {
                _loop.advanceTo(_loop.now() + pause);
                _renderer.present(_stage.drawList());
            }
            _stage.input.targetAt({10, 10});
        });
        _stage.applicationLayer->removeAllChildren();
        _loop.endTurn();
    }

    const std::string builtin = readFile(app::shareFolder() / "builtin.pkg").value();

private:
    Loop _loop;
    ApplicationDomain _domain;
    Stage _stage;
    Renderer _renderer{Stage::WIDTH / 4, Stage::HEIGHT / 4}; // small, for more runs in the same time
};

} // namespace vevizir::fuzz

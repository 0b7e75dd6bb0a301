#pragma once

#include "engine/core/Loop.h"
#include "engine/display/ClassDomain.h"
#include "engine/display/Stage.h"

#include <gmock/gmock.h>

namespace vevizir {

// A loop and a stage without the game. The test fails on any failure that reaches the last guard unasked.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        loop.onFailure = [this](const std::string& message) { failures.push_back(message); };
    }
    ~EngineTest() override { EXPECT_THAT(failures, testing::IsEmpty()); }

    // In frames of 16 ms.
    void wait(Millis time) {
        const Millis end = loop.now() + time;
        loop.endTurn();
        do {
            loop.advanceTo(std::min(end, loop.now() + 16ms));
        } while (loop.now() < end);
    }

    void tap(Point point) {
        stage.input.press(point);
        stage.input.release(point);
    }

    // A callback that writes a word into the log.
    Callback note(std::string word) {
        return [this, word] { log.push_back(word); };
    }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    Loop loop;
    ApplicationDomain domain;
    Stage stage;
    Sprite& root = *stage.applicationLayer;
    std::vector<std::string> log;
    std::vector<std::string> failures;
};

} // namespace vevizir

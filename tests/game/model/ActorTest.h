#pragma once

#include "engine/core/Loop.h"
#include "engine/display/Stage.h"
#include "engine/framework/Context.h"

#include <gtest/gtest.h>

namespace vevizir {

// A model joined to a context of its own, so that it can send.
template <class Model>
class ActorTest : public testing::Test {
protected:
    Loop loop;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::shared_ptr<Context> context = std::make_shared<Context>(*stage);
    std::shared_ptr<Model> model = context->injector.make<Model>();
};

} // namespace vevizir

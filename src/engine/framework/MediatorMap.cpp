/*
 * Gives views their mediators and takes them away again, mostly driven by stage events. An added
 * view within the root gets one if its class is mapped as automatic; others get theirs through a
 * direct call of createMediator. A mediator is joined to the context before it is registered, and
 * registration waits for a group whose creation is not complete.
 */
#include "engine/framework/MediatorMap.h"

#include "engine/core/Loop.h"
#include "engine/display/Stage.h"
#include "engine/framework/Context.h"
#include "engine/ui/Group.h"

#include <algorithm>

namespace vevizir::inline engine {

MediatorMap& MediatorBase::mediatorMap() const {
    return context().mediatorMap;
}

MediatorMap::MediatorMap(Context& context, DisplayObject& root) : _context(context), _root(root) {
    Stage& stage = Stage::current();
    listen(stage, StageEvent::OBJECT_ADDED, [this](const Event& e) { onAdded(*e[StageEvent::object]); });
    listen(stage, StageEvent::OBJECT_REMOVED, [this](const Event& e) { removeMediator(*e[StageEvent::object]); });
}

void MediatorMap::createMediator(DisplayObject& view) {
    if (silenced() || hasMediator(view)) return;
    const Mapping* mapping = mappingFor(view);
    if (!mapping) fail("no mediator is mapped for {}", view.className());

    const std::shared_ptr<MediatorBase> mediator = mapping->make(view);
    _context.join(*mediator);
    // Entered before the start, so that whatever onRegister sets off already finds this view
    // served.
    _mediators.push_back({&view, mediator});

    // The raw pointer is enough because the waiting listener belongs to the mediator itself. The
    // flag limits onRegister to one run.
    const auto start = [raw = mediator.get()] {
        if (!std::exchange(raw->_registered, true)) raw->onRegister();
    };
    const auto* group = dynamic_cast<const Group*>(&view);
    if (group && !group->creationComplete()) mediator->listen(view, DisplayEvent::CREATION_COMPLETE, start);
    else start();
}

void MediatorMap::removeMediator(const DisplayObject& view) {
    const auto entry = std::ranges::find(_mediators, &view, &Entry::view);
    if (entry == _mediators.end()) return;
    MediatorBase& mediator = *entry->mediator;
    // The loop takes over the mediator, so the reference stays good after the entry is erased.
    // With the entry gone, a nested removal of the same view does nothing.
    Loop::current().releaseAtEndOfTurn(std::move(entry->mediator));
    _mediators.erase(entry);

    // A mediator whose view left before its creation was complete was never registered, and so
    // skips onRemove.
    if (mediator._registered) Loop::current().guard([&] { mediator.onRemove(); });
    mediator.silence();
}

bool MediatorMap::hasMediator(const DisplayObject& view) const {
    return std::ranges::count(_mediators, &view, &Entry::view) > 0;
}

void MediatorMap::clear() {
    // Silent first, so that no mediator is created while the list is emptied. The loop reads the
    // last entry afresh each time, since onRemove may remove others.
    silence();
    _mappings.clear();
    while (!_mediators.empty()) removeMediator(*_mediators.back().view);
}

void MediatorMap::map(const Mapping& mapping) {
    _mappings.insert_or_assign(*mapping.view, mapping);
}

void MediatorMap::unmap(const std::type_info& view) {
    _mappings.erase(view);
}

const MediatorMap::Mapping* MediatorMap::mappingFor(const DisplayObject& view) const {
    const auto found = _mappings.find(typeid(view));
    return found == _mappings.end() ? nullptr : &found->second;
}

void MediatorMap::onAdded(DisplayObject& view) {
    const Mapping* mapping = mappingFor(view);
    // The walk up to the root is made only for classes that have an automatic mapping.
    if (mapping && mapping->way == Way::automatic && view.isWithin(_root)) createMediator(view);
}

} // namespace vevizir::inline engine

#pragma once

#include "engine/framework/Mediator.h"

#include <typeindex>
#include <unordered_map>

namespace vevizir::inline engine {

// Which mediator serves which view class, and the mediators alive. A view has at most one, and loses it when it leaves
// the stage, however it got it.
class MediatorMap final : public Owner {
public:
    enum class Way {
        automatic, // made when the view enters the tree under the context's root; elsewhere by hand
        byHand
    };

    MediatorMap(Context& context, DisplayObject& root);

    // For objects of exactly this class.
    template <class View, class MediatorClass>
    void map(Way way = Way::automatic) {
        map({&typeid(View), way, [](DisplayObject& view) -> std::shared_ptr<MediatorBase> {
                 auto mediator = std::make_shared<MediatorClass>();
                 mediator->view = shared(static_cast<View&>(view));
                 return mediator;
             }});
    }
    // Mediators that exist stay until their views leave.
    template <class View>
    void unmap() {
        unmap(typeid(View));
    }

    // Fails for a view whose class is not mapped; does nothing for one that has its mediator.
    void createMediator(DisplayObject& view);
    void removeMediator(const DisplayObject& view);
    bool hasMediator(const DisplayObject& view) const;

    std::size_t size() const { return _mappings.size() + _mediators.size(); }
    void clear();

private:
    struct Mapping {
        const std::type_info* view;
        Way way;
        std::shared_ptr<MediatorBase> (*make)(DisplayObject&);
    };
    struct Entry {
        const DisplayObject* view; // held by its mediator
        std::shared_ptr<MediatorBase> mediator;
    };

    void map(const Mapping& mapping);
    void unmap(const std::type_info& view);
    const Mapping* mappingFor(const DisplayObject& view) const;
    void onAdded(DisplayObject& view);

    Context& _context;
    DisplayObject& _root;
    std::unordered_map<std::type_index, Mapping> _mappings; // looked up for every object that enters the stage
    std::vector<Entry> _mediators;
};

} // namespace vevizir::inline engine

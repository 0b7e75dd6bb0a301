#pragma once

#include "engine/framework/Context.h"
#include "game/model/game/Settings.h"

namespace vevizir::shell {

class Client;

// The one context of the game, from a launch or a restart to the next.
class ClientContext final : public Context {
public:
    ClientContext(Client& mainView, std::shared_ptr<Settings> settings);

    // Maps the models and the views that are always there, then sends the start-up event, inside which the commands of
    // config/ map everything else and request the configuration.
    void startup();

private:
    void mapModels();
    void mapModuleRecords();
    void createMediators();
    Event startupEvent() const;

    Client& _mainView;
    std::shared_ptr<Settings> _settings;
};

} // namespace vevizir::shell

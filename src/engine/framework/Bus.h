#pragma once

#include "engine/core/EventDispatcher.h"

#include <span>

namespace vevizir::inline engine {

class Bus;
class Command;

// One line of a command map: this event runs a fresh instance of that command.
struct Row {
    EventType type;
    const std::type_info* command;
    std::shared_ptr<Command> (*make)();
    bool oneShot;
};

template <class CommandClass>
constexpr Row row(const EventType& type) {
    return {type, &typeid(CommandClass), []() -> std::shared_ptr<Command> { return std::make_shared<CommandClass>(); },
            false};
}

// A row that is taken out when it first runs.
template <class CommandClass>
constexpr Row once(const EventType& type) {
    Row oneShot = row<CommandClass>(type);
    oneShot.oneShot = true;
    return oneShot;
}

// An actor's end of a bus. Commands and listeners of one event stand in one list: by priority, then as registered.
class BusPort {
public:
    explicit BusPort(Owner& owner) : _owner(owner) {}

    void send(const Event& event) const;
    void send(const EventType& type, std::initializer_list<PayloadEntry> payload) const { send(Event(type, payload)); }

    void on(const EventType& type, Handler handler, int priority = 0) const;
    void off(const EventType& type) const;

    // Rows belong to the context and outlive the actor that maps them. Mapping a row twice, and unmapping one that is
    // not there, are harmless. One table serves for both.
    void map(std::span<const Row> rows) const;
    void map(std::initializer_list<Row> rows) const { map(std::span(rows)); }
    void map(const Row& row) const { map({row}); }
    void unmap(std::span<const Row> rows) const;
    void unmap(std::initializer_list<Row> rows) const { unmap(std::span(rows)); }
    void unmap(const Row& row) const { unmap({row}); }
    bool isMapped(const Row& row) const;

    EventDispatcher& dispatcher() const;

private:
    friend class Context;

    Bus& bus() const;

    Owner& _owner;
    std::shared_ptr<Bus> _bus;
};

} // namespace vevizir::inline engine

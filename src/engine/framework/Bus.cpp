/*
 * Carries events over the context's buses and runs the commands mapped to them. A mapped row is a
 * listener that the bus keeps on itself, so commands and other handlers share one dispatch. When
 * the event comes, a fresh command is made, joined to the context and executed. Ports forward to
 * the bus that the context gave them; their listeners belong to the port's owner, while rows
 * belong to the bus.
 */
#include "engine/framework/Bus.h"

#include "engine/core/Loop.h"
#include "engine/framework/Command.h"
#include "engine/framework/Context.h"

#include <algorithm>

namespace vevizir::inline engine {

// One of the context's two buses, with its command map.
class Bus final : public EventDispatcher {
public:
    Bus(Context& context, Journal::Kind kind) : _context(context), _kind(kind) {}

    void map(const Row& row) {
        if (isMapped(row)) return;
        // The address of this object is the listener's key, by which unmap removes this row's
        // handler and no other.
        const auto mapped = std::make_shared<MappedRow>(MappedRow{row});
        addListener(*this, row.type,
                    Handler::keyed(mapped.get(), [this, mapped](const Event& event) { run(*mapped, event); }));
        _rows.push_back(mapped);
    }

    void unmap(const Row& row) {
        if (const std::shared_ptr<MappedRow> mapped = find(row)) {
            removeListeners(*this, &row.type, mapped.get());
            std::erase(_rows, mapped);
        }
    }

    bool isMapped(const Row& row) const { return find(row) != nullptr; }

private:
    struct MappedRow {
        Row row;
        bool spent = false;
    };

    void onRaise(const Event& event) override {
        if (!silenced()) Loop::current().record(_kind, event.type.value);
    }

    void run(MappedRow& mapped, const Event& event) {
        if (mapped.spent || event.type.eventClass != mapped.row.type.eventClass) return;
        if (mapped.row.oneShot) {
            // Marked before the command runs, so a command that raises its own event again does
            // not start this row a second time.
            mapped.spent = true;
            unmap(mapped.row);
        }
        const std::shared_ptr<Command> command = mapped.row.make();
        // Joining comes before execute, which may use the buses and injections. The local pointer
        // keeps the command alive meanwhile.
        _context.join(*command);
        command->execute(event);
    }

    std::shared_ptr<MappedRow> find(const Row& row) const {
        const auto found = std::ranges::find_if(_rows, [&](const auto& mapped) {
            return mapped->row.type == row.type && mapped->row.type.eventClass == row.type.eventClass &&
                   *mapped->row.command == *row.command;
        });
        return found == _rows.end() ? nullptr : *found;
    }

    Context& _context; // used only by rows, which fall silent before the context goes
    Journal::Kind _kind;
    std::vector<std::shared_ptr<MappedRow>> _rows;
};

std::shared_ptr<Bus> Context::makeBus(Journal::Kind kind) {
    auto bus = std::make_shared<Bus>(*this, kind);
    // As a member, the bus is silenced together with the context's actors.
    _members.emplace_back(*bus);
    return bus;
}

void BusPort::send(const Event& event) const {
    bus().raise(event);
}

void BusPort::on(const EventType& type, Handler handler, int priority) const {
    _owner.listen(bus(), type, std::move(handler), priority);
}

void BusPort::off(const EventType& type) const {
    _owner.unlisten(bus(), type);
}

void BusPort::map(std::span<const Row> rows) const {
    for (const Row& row : rows) bus().map(row);
}

void BusPort::unmap(std::span<const Row> rows) const {
    for (const Row& row : rows) bus().unmap(row);
}

bool BusPort::isMapped(const Row& row) const {
    return bus().isMapped(row);
}

EventDispatcher& BusPort::dispatcher() const {
    return bus();
}

Bus& BusPort::bus() const {
    return require(_bus, "the bus of an actor that has not joined a context");
}

} // namespace vevizir::inline engine

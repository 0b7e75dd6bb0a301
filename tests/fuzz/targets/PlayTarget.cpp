#include "engine/core/Failure.h"
#include "fuzz/targets/Journey.h"
#include "fuzz/targets/JsonChange.h"

namespace vevizir::fuzz {
namespace {

// Finds what an answer that has been read does to the screens. The input lists new values by endpoint and place:
//     {"/slot/spin": {"/SpinResult/freeSpins": 4294967295}}
class PlayTarget final : public Target {
public:
    std::vector<std::string> seeds() override { return {"{}"}; }

    void run(const std::string& input) override {
        const Document changes = documentOf(input);
        if (!changes.is_object()) return;
        const auto obstacles = playJourney([&](const std::string& path, std::string& body) {
            if (!changes.contains(path)) return;
            Document answer = documentOf(body);
            for (const auto& change : changes[path].items()) replace(answer, change.key(), change.value());
            body = textOf(answer);
        });
        if (!obstacles.empty()) fail("{}", obstacles.front());
    }

    // A journey is slow, so each one tries many new values.
    bool mutate(std::string& input, Chance& chance) override {
        constexpr int CHANGES = 25;
        const Answers& answers = realAnswers();
        Document changes = Document::object();
        for (int count = 0; count < CHANGES; ++count) {
            const auto& [path, body] = *std::next(answers.begin(), static_cast<long>(chance() % answers.size()));
            const Document answer = documentOf(body);
            const auto place = anyPlaceIn(answer, chance);
            if (!answer.at(place).is_primitive() && chance() % 8 != 0) continue; // as a rule that ends the journey
            changes[path][place.to_string()] = anyValueFor(answer, place, chance);
        }
        input = textOf(changes);
        return true;
    }

private:
    static void replace(Document& answer, const std::string& place, const Document& value) {
        try {
            answer.at(Document::json_pointer(place)) = value;
        } catch (const Document::exception&) {
            // This answer has no such place.
        }
    }
};

} // namespace

std::unique_ptr<Target> playTarget() {
    return std::make_unique<PlayTarget>();
}

} // namespace vevizir::fuzz

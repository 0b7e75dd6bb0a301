#include "app/Game.h"
#include "engine/core/Failure.h"
#include "fuzz/targets/Journey.h"
#include "fuzz/targets/JsonChange.h"

#include <algorithm>

namespace vevizir::fuzz {
namespace {

// Finds what an answer that has been read does to the screens. The input names the stage of the journey to play after
// the arrival, and lists new values by endpoint and place:
//     spin
//     {"/slot/spin": {"/SpinResult/freeSpins": 4294967295}}
class PlayTarget final : public Target {
    // Every run makes a game, and the runs share the packages and pictures read, as the games of one player do not.
    const std::shared_ptr<app::Shared> _shared = std::make_shared<app::Shared>(PACKAGES_KEPT);

public:
    static constexpr std::size_t PACKAGES_KEPT = 8;

    std::vector<std::string> seeds() override {
        std::vector<std::string> inputs;
        for (const std::string_view stage : journeyStages()) inputs.push_back(std::string(stage) + "\n{}");
        return inputs;
    }

    void run(const std::string& input) override {
        const std::string stage = input.substr(0, input.find('\n'));
        const Document changes = documentOf(input.substr(std::min(input.size(), stage.size() + 1)));
        const std::vector<std::string_view> stages = journeyStages();
        if (std::ranges::find(stages, stage) == stages.end() || !changes.is_object()) return;
        const Trip trip = playJourney(
            _shared,
            [&](const std::string& path, std::string& body) {
                if (!changes.contains(path)) return;
                Document answer = documentOf(body);
                for (const auto& change : changes[path].items()) replace(answer, change.key(), change.value());
                body = textOf(answer);
            },
            stage);
        // The game guards every request against what an answer may hold.
        if (!trip.failures.empty()) throw std::logic_error("unguarded: " + trip.failures.front());
        // A player who cannot find its way in a game that such answers have changed ends the run.
        if (!trip.obstacles.empty()) fail("{}", trip.obstacles.front());
    }

    // A journey is slow, so each one tries many new values.
    bool mutate(std::string& input, Chance& chance) override {
        constexpr int CHANGES = 25;
        const std::vector<std::string_view> stages = journeyStages();
        const std::vector<std::pair<std::string, Document>>& answers = readAnswers();
        Document changes = Document::object();
        for (int count = 0; count < CHANGES; ++count) {
            const auto& [path, answer] = answers[chance() % answers.size()];
            const auto place = anyPlaceIn(answer, chance);
            if (!answer.at(place).is_primitive() && chance() % 8 != 0) continue; // as a rule that ends the journey
            changes[path][place.to_string()] = anyValueFor(answer, place, chance);
        }
        input = std::string(stages[chance() % stages.size()]) + "\n" + textOf(changes);
        return true;
    }

private:
    // The journey's answers, read once rather than for every change.
    static const std::vector<std::pair<std::string, Document>>& readAnswers() {
        static const std::vector<std::pair<std::string, Document>> answers = [] {
            std::vector<std::pair<std::string, Document>> read;
            for (const auto& [path, body] : realAnswers()) read.emplace_back(path, documentOf(body));
            return read;
        }();
        return answers;
    }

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

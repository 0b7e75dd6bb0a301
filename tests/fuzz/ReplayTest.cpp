/*
 * Runs each target in TARGETS without a fuzzer, on its own seeds and on the inputs kept under its
 * name in FOUND_FOLDER.
 */
#include "engine/storage/Files.h"
#include "fuzz/Target.h"

#include <gmock/gmock.h>

namespace vevizir::fuzz {
namespace {

class Replay : public testing::TestWithParam<std::string_view> {};

// A target whose seeds are refused would fuzz nothing but the refusal.
TEST_P(Replay, SeedsAreAcceptedAndWhatWasFoundStaysHarmless) {
    constexpr std::size_t SEEDS_TRIED = 100;
    const auto target = makeTarget(GetParam());
    std::vector<std::string> seeds = target->seeds();
    ASSERT_THAT(seeds, testing::Not(testing::IsEmpty()));
    seeds.resize(std::min(seeds.size(), SEEDS_TRIED));
    // Run directly and not through accepts, so that even a Failure fails the test.
    for (const std::string& seed : seeds) EXPECT_NO_THROW(target->run(seed)) << seed.substr(0, 200);

    // Takes the error when the target has no such folder; the loop then has nothing to go through.
    std::error_code nothingFound;
    for (const auto& file :
         std::filesystem::directory_iterator(FOUND_FOLDER / std::filesystem::path(GetParam()), nothingFound))
        EXPECT_NO_THROW(accepts(*target, readFile(file).value())) << file;
}

std::vector<std::string_view> targetNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, make] : TARGETS) names.push_back(name);
    return names;
}

// GoogleTest allows only letters, digits and underscores here, which binds the names in TARGETS.
INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(targetNames()),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
} // namespace vevizir::fuzz

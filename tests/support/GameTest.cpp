/*
 * Lets the games of a test process share what they read, starts each with the same seed and date,
 * and fails a test that ends with failures it has not taken.
 */
#include "support/GameTest.h"

namespace vevizir {

const std::shared_ptr<app::Shared>& sharedByTests() {
    // Made on the first call and kept until the process ends.
    static const auto shared = std::make_shared<app::Shared>(8);
    return shared;
}

GameTest::GameTest(std::shared_ptr<app::Shared> shared) : Player({.seed = 1}, FIXED_DATE, std::move(shared)) {}

GameTest::~GameTest() {
    EXPECT_THAT(takeFailures(), testing::IsEmpty());
}

std::vector<server::ReceivedRequest> GameTest::requestsTo(std::string_view path) {
    std::vector<server::ReceivedRequest> requests = server().requests();
    // The text may stand anywhere in the path, so an empty one keeps every request.
    std::erase_if(requests, [&](const auto& request) { return request.path.find(path) == std::string::npos; });
    return requests;
}

std::vector<std::string> GameTest::textsOf(const std::vector<Journal::Entry>& entries) {
    std::vector<std::string> texts;
    for (const Journal::Entry& entry : entries) texts.push_back(entry.text);
    return texts;
}

} // namespace vevizir

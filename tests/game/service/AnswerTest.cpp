/*
 * Checks which answers count as a refusal and what reason is drawn from them, for `refusalOf` on
 * parsed JSON and `readAnswer` on the raw text alike.
 */
#include "game/service/http/HTTPServiceAbstract.h"

#include <gtest/gtest.h>

namespace vevizir {
namespace {

TEST(Answer, IsARefusalOnlyWithAnErrorThatCountsAsTrueAndGivesItsReasonInEitherForm) {
    const std::pair<const char*, std::optional<std::string>> answers[] = {
        {R"({"error": {"message": "You are not logged in."}})", "You are not logged in."},
        {R"({"error": "This bet is not offered."})", "This bet is not offered."},
        {R"({"error": {"code": 7}})", ""},
        {R"({"error": 1})", "1"},
        {R"({"error": null, "SpinResult": {}})", std::nullopt},
        {R"({"error": false})", std::nullopt},
        {R"({"error": 0})", std::nullopt},
        {R"({"error": ""})", std::nullopt},
        {R"({"UserData": {}})", std::nullopt},
    };
    for (const auto& [answer, reason] : answers) {
        EXPECT_EQ(refusalOf(Json::parse(answer)), reason) << answer;
        // An empty reason is still a refusal: `{"code": 7}` gives `""`, which is a value and so
        // must throw, unlike `nullopt`.
        if (reason) EXPECT_THROW(readAnswer(answer), ServerRefusal) << answer;
        else EXPECT_NO_THROW(readAnswer(answer)) << answer;
    }
}

} // namespace
} // namespace vevizir

/*
 * Pins how JSON values convert, compare, fail and print. Each test parses a short text or builds a
 * value and then reads it in several ways; no state passes between tests. Scalars convert loosely
 * and do not throw, while reading inside something absent or null does, and so does text that is
 * not JSON.
 */
#include "engine/json/Json.h"
#include "engine/core/Failure.h"

#include <cmath>
#include <gmock/gmock.h>

namespace vevizir {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Json, ConvertsEveryKindOfValueLoosely) {
    struct Row {
        // The members of an object as raw text, put between braces before parsing.
        const char* member;
        double number;
        std::int32_t integer;
        bool flag;
        std::optional<std::string> text;
    };
    // An absent value is NaN as a number, a null one 0, and neither has a text. Integers cut
    // towards zero and wrap at 32 bits: 100001234567890 less 23,283 times 2^32 is 1511015122. Text
    // must be a number as a whole, so "7 coins" is NaN, and text that is not empty is true, even
    // "false". Lists join with commas, null leaving a gap, and the last of two equal names wins.
    const Row rows[] = {
        {R"("other": 1)", NAN, 0, false, std::nullopt},
        {R"("v": null)", 0, 0, false, std::nullopt},
        {R"("v": true)", 1, 1, true, "true"},
        {R"("v": 0)", 0, 0, false, "0"},
        {R"("v": -2.9)", -2.9, -2, true, "-2.9"},
        {R"("v": 500.0)", 500, 500, true, "500"},
        {R"("v": 100001234567890)", 100001234567890, 1511015122, true, "100001234567890"},
        {R"("v": 2147483648)", 2147483648, INT32_MIN, true, "2147483648"},
        {R"("v": "")", 0, 0, false, ""},
        {R"("v": " 7.5 ")", 7.5, 7, true, " 7.5 "},
        {R"("v": "7 coins")", NAN, 0, true, "7 coins"},
        {R"("v": "false")", NAN, 0, true, "false"},
        {R"("v": [1, null, "b"])", NAN, 0, true, "1,,b"},
        {R"("v": 1, "v": 2)", 2, 2, true, "2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.member);
        const Json value = Json::parse(std::string("{") + row.member + "}")["v"];
        // NaN equals nothing, itself included, so a plain comparison would fail on those rows.
        EXPECT_THAT(value.number(), testing::NanSensitiveDoubleEq(row.number));
        EXPECT_EQ(value.integer(), row.integer);
        EXPECT_EQ(value.flag(), row.flag);
        EXPECT_EQ(value.optionalText(), row.text);
    }
    EXPECT_EQ(Json(-1).unsignedInteger(), 4294967295u);
    // So large a double is a multiple of 2^32, which wraps to 0.
    EXPECT_EQ(Json(1e300).integer(), 0);
}

TEST(Json, OnlyReadingInsideAnAbsentOrNullValueFails) {
    const Json data = Json::parse(R"({"none": null, "error": "refused", "list": [4]})");
    for (const char* key : {"none", "missing"}) {
        EXPECT_THROW(data[key]["id"], Failure);
        EXPECT_THROW(data[key][0], Failure);
        EXPECT_THROW(data[key].size(), Failure);
        EXPECT_THROW(data.required(key), Failure);
        // The exception among these readers: no list gives no texts.
        EXPECT_TRUE(data[key].texts().empty());
    }
    // Reading inside a string, or past the end of a list, gives an absent value and does not fail.
    EXPECT_TRUE(data["error"]["message"].isAbsent());
    EXPECT_TRUE(data["list"][1].isAbsent());
}

TEST(Json, APartOutlivesItsDocument) {
    std::vector<int> ids;
    // The document is a temporary that may be gone once the loop starts, so the part has to keep
    // alive what it points into.
    for (const Json& gift : Json::parse(R"({"gifts": [{"id": 3}, {"id": "4"}]})")["gifts"]) {
        ids.push_back(gift["id"].integer());
    }
    EXPECT_THAT(ids, ElementsAre(3, 4));
}

TEST(Json, EqualityIsLoose) {
    EXPECT_TRUE(Json("7") == 7);
    // Different kinds meet as numbers, here both 0.
    EXPECT_TRUE(Json(false) == "0");
    EXPECT_TRUE(Json() == nullptr);
    // Two strings are compared as text, so "7" and "7.0" differ.
    EXPECT_FALSE(Json("7") == "7.0");
    // Null equals only null or absent, though it converts to 0.
    EXPECT_FALSE(Json(nullptr) == 0);
    EXPECT_TRUE(Json::parse(R"({"a": [1], "b": 2})") == Json::parse(R"({"b": 2, "a": [1]})"));
    EXPECT_FALSE(Json::parse(R"({"a": [1]})") == Json::parse(R"({"a": [1], "b": 2})"));
}

TEST(Json, RefusesWhatIsNotJsonWithoutQuotingIt) {
    // Nesting this deep could exhaust the stack of a parser that calls itself for each level.
    const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string(), std::string("<html>"), std::string("{} x"), tooDeep}) {
        EXPECT_THROW(Json::parse(text), Failure);
    }
    // A message may end up in a log, so it must not repeat the input.
    EXPECT_THAT([] { Json::parse(R"({"token": "secret)"); }, testing::ThrowsMessage<Failure>(Not(HasSubstr("secret"))));
}

TEST(Json, DumpsWhatWasBuilt) {
    const Json built = Json::object({{"name", "Zoë \"Z\""},
                                     {"gone", Json()},
                                     {"ids", Json::listOf(std::vector{1, 2})},
                                     {"more", Json::list({0.05, true, NAN, Json::object()})}});
    // An absent member is left out, NaN becomes null, and members keep the order in which they
    // were given.
    EXPECT_EQ(built.dump(), R"({"name":"Zoë \"Z\"","ids":[1,2],"more":[0.05,true,null,{}]})");
    EXPECT_EQ(Json::parse(built.dump()).dump(), built.dump());
}

} // namespace
} // namespace vevizir

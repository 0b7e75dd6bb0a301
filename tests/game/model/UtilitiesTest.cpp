/*
 * Pins down the helpers for rounding, shortening names, sorting and building addresses by
 * comparing their results with literal values. No game is started, and each test can run alone.
 * The one order to keep is in the last test, where an image fetcher is constructed before its
 * static address function is called.
 */
#include "game/model/util/AssetAddress.h"
#include "game/model/util/MathUtil.h"
#include "game/model/util/NotANumber.h"
#include "game/model/util/ProfileImageFetcher.h"
#include "game/model/util/SortVector.h"
#include "game/model/util/TextFormatter.h"

#include <gmock/gmock.h>

namespace vevizir {
namespace {

TEST(MathUtil, CutsToItsStepWithoutLosingOneToFloatingPoint) {
    const struct {
        double value;
        unsigned digits;
        double expected;
    } cases[] = {{0.99, 2, 0.95}, {-1.27, 2, -1.25},    {0.7 * 3, 2, 2.1}, {-0.7 * 3, 2, -2.1}, {2.0999, 2, 2.05},
                 {0.02, 2, 0},    {NOT_A_NUMBER, 2, 0}, {1.27, 1, 1.2},    {2.5, 0, 3},         {-2.5, 0, -2}};
    for (const auto& [value, digits, expected] : cases)
        EXPECT_EQ(MathUtil::RoundDecimal(value, digits), expected) << value;
}

TEST(TextFormatter, ShortensByCharactersNotBytes) {
    EXPECT_EQ(TextFormatter::FormatName("Zoë Lee Ångström"), "Zoë Å.");
    EXPECT_EQ(TextFormatter::FormatName("Cher"), "Cher C.");
    // The name has 13 characters but 15 bytes in UTF-8. At 13 it fits; at 11 the middle name
    // shrinks to its initial, which makes exactly 11; at 10 only the first name and the last
    // initial remain.
    EXPECT_EQ(TextFormatter::ShortFullName("Zoë Éva Smith", 13), "Zoë Éva Smith");
    EXPECT_EQ(TextFormatter::ShortFullName("Zoë Éva Smith", 11), "Zoë É Smith");
    EXPECT_EQ(TextFormatter::ShortFullName("Zoë Éva Smith", 10), "Zoë S.");
    EXPECT_EQ(TextFormatter::ShortFullName("Bartholomew"), "Bartholomew B.");
}

TEST(SortVector, OrdersByTheOptions) {
    struct Entry {
        std::string name;
        double xp;
    };
    // As text "10" < "2" < "9", which gives B, c, a; as numbers 2 < 9 < 10 gives c, a, B. The
    // entry that is not a number comes last both ways.
    const std::vector<Entry> entries{{"a", 9}, {"d", NOT_A_NUMBER}, {"B", 10}, {"c", 2}};
    const auto order = [&](auto field, unsigned options) {
        std::string names;
        for (const Entry& entry : SortVector::Sort(entries, field, options)) names += entry.name;
        return names;
    };
    EXPECT_EQ(order(&Entry::xp, 0), "Bcad");
    EXPECT_EQ(order(&Entry::xp, SortVector::NUMERIC), "caBd");
    EXPECT_EQ(order(&Entry::name, 0), "Bacd");
    EXPECT_EQ(order(&Entry::name, SortVector::CASE_INSENSITIVE | SortVector::DESCENDING), "dcBa");
}

TEST(Addresses, OfPackagesAndPictures) {
    EXPECT_EQ(packageVariant("/city_assets.pkg?v=12", "_mobile_android"), "/city_assets_mobile_android.pkg?v=12");
    EXPECT_EQ(packageVariant("/a.pkg?from=b.pkg", "_android"), "/a_android.pkg?from=b");
    EXPECT_EQ(packageVariant("/bonus", "_android"), "/bonus");

    // The static calls below take their base from this constructor, so it has to run first. An
    // empty id becomes "null", and the id is escaped so that its slash and question mark cannot
    // alter the path.
    const ProfileImageFetcher portraits("http://host/social");
    EXPECT_EQ(ProfileImageFetcher::GetImageUrl("17", "large"), "http://host/social/17/picture?type=large");
    EXPECT_EQ(ProfileImageFetcher::GetImageUrl(""), "http://host/social/null/picture");
    EXPECT_EQ(ProfileImageFetcher::GetImageUrl("../spin?"), "http://host/social/..%2Fspin%3F/picture");
}

} // namespace
} // namespace vevizir

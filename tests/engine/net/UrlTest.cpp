/*
 * Compares address building, splitting and the check for this machine with exact results on
 * literal strings; no case depends on another.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace vevizir {
namespace {

TEST(Url, FieldsAreEncodedJoinedAndReadBack) {
    const FormFields fields = {{"token", "a+b&c=d/é 100%"}, {"empty", ""}};
    EXPECT_EQ(url::withQuery("http://h/p", {}), "http://h/p");
    EXPECT_EQ(url::withQuery("http://h/p", fields), "http://h/p?token=a%2Bb%26c%3Dd%2F%C3%A9%20100%25&empty=");
    // A query is already there, so the field joins it with & and lands before the fragment.
    EXPECT_EQ(url::withQuery("http://h/p?v=1#top", {{"a", "2"}}), "http://h/p?v=1&a=2#top");
    EXPECT_EQ(url::query(url::withQuery("http://h/p#top", fields)), fields);
    // Neither "%+o" nor the cut-off "%4" has two hex digits after its percent sign, so both signs
    // stay, while the plus still becomes a space.
    EXPECT_EQ(url::decode("50%+off%4"), "50% off%4");
}

TEST(Url, AddressesAreTakenApart) {
    EXPECT_EQ(url::lastSegment("http://h/a/paris.pkg?v=3"), "paris.pkg?v=3");
    EXPECT_EQ(url::lastSegment("http://h/a/"), "");
    EXPECT_EQ(url::scheme("MARKET://details"), "market");
    EXPECT_EQ(url::scheme("/page?next=http://h"), "");
    EXPECT_EQ(url::resolve("http://h/a/b.html?id=1", "c.html"), "http://h/a/c.html");
    EXPECT_EQ(url::resolve("http://h/a/b.html", "market://details?id=x"), "market://details?id=x");
    EXPECT_EQ(url::withoutSecrets("https://me:secret@h:81/a@b?token=secret"), "https://h:81/a@b");
}

TEST(Url, OnlyThisMachineIsLoopback) {
    for (const char* address : {"http://127.0.0.1:80/a", "http://localhost", "https://[::1]:8/"}) {
        EXPECT_TRUE(url::isLoopback(address)) << address;
    }
    for (const char* address :
         {"http://127.0.0.1.example.com/", "http://localhost@example.com/", "http://10.0.0.1", ""}) {
        EXPECT_FALSE(url::isLoopback(address)) << address;
    }
}

} // namespace
} // namespace vevizir

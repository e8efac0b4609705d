#include "platform/UrlOpener.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BrowserLink, StoreLinksGoToTheStoresWebPages) {
    struct Case {
        const char* url;
        const char* expected;
    };
    const Case cases[] = {
        {"market://search?q=pub:Velloq", "https://play.google.com/store/search?q=pub:Velloq"},
        {"market://details?id=com.velloq.heartmend", "https://play.google.com/store/apps/details?id=com.velloq.heartmend"},
        {"MARKET:details?id=x", "https://play.google.com/store/apps/details?id=x"},
        {"https://example.org/a?b=c", "https://example.org/a?b=c"},
        {"http://example.org", "http://example.org"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::platform::browserLink(c.url), c.expected) << c.url;
}

struct UrlCase {
    const char* name;
    std::string url;
    bool openable;
};

class OpenableUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(OpenableUrl, OnlyWebAndStoreLinksWithoutControlCharacters) {
    EXPECT_EQ(engine::platform::isOpenableUrl(GetParam().url), GetParam().openable) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Links, OpenableUrl,
    ::testing::Values(UrlCase{"Https", "https://example.com/a?b=1", true},
                      UrlCase{"HttpUpperCase", "HTTP://example.com/", true},
                      UrlCase{"Market", "market://details?id=com.example", true},
                      UrlCase{"File", "file:///etc/passwd", false}, UrlCase{"Javascript", "javascript:alert(1)", false},
                      UrlCase{"Empty", "", false},
                      UrlCase{"LineBreak", "https://example.com/\nerror: forged", false},
                      UrlCase{"CarriageReturn", "https://example.com/\r", false},
                      UrlCase{"Tab", "https://example.com/\tx", false},
                      UrlCase{"Nul", std::string("https://example.com/\0x", 21), false},
                      UrlCase{"Escape", "https://example.com/\x1b[2J", false},
                      UrlCase{"Delete", "https://example.com/\x7f", false},
                      // Text beyond ASCII is no control character.
                      UrlCase{"Utf8", "https://example.com/caf\xC3\xA9", true}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace

#include "platform/UrlOpener.hpp"

#include <gtest/gtest.h>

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

} // namespace

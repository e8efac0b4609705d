/*
 * Checks how links leave the game: starting an opener program for a URL, rewriting store links for
 * a browser, and deciding which URLs may be opened. The opener runs as a separate process, so its
 * test starts it, then polls until it has been collected and looks at the reported failures. The
 * other tests compare plain functions against tables of URLs.
 */
#include "platform/UrlOpener.hpp"

#include "engine/settings/ScratchDir.hpp"
#include "engine/settings/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::platform::UrlOpener;

// The opener is a stand-in program: `true` opens everything, `false` has no handler for it.
TEST(UrlOpener, ALinkNothingOpensReachesTheFailureHandlerOnce) {
    // A program that starts and then fails differs from one that cannot start: open() returns true
    // for "false" and false for the missing name, yet both must report the link as failed.
    struct Case {
        const char* program;
        bool opened;
        bool started;
    } cases[] = {{"true", true, true}, {"false", false, true}, {"no-such-opener-here", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        ScratchDir dir;
        TraceCapture trace(dir / "trace.jsonl");
        UrlOpener opener(c.program);
        std::vector<std::string> failed;
        opener.onFailure = [&](const std::string& url) { failed.push_back(url); };
        EXPECT_EQ(opener.open("market://search?q=pub:Sample"), c.started);
        // Waits at most about 2.5 seconds (500 rounds of 5 ms), so an opener that is never
        // collected fails the test instead of hanging it. A child's exit is noticed through
        // reap(), hence the call in each round.
        for (int i = 0; i < 500 && opener.running() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            opener.reap();
        }
        ASSERT_EQ(opener.running(), 0u) << "the opener was collected";
        // Comparing the whole list also catches a link reported twice.
        EXPECT_EQ(failed,
                  c.opened ? std::vector<std::string>{} : std::vector<std::string>{"market://search?q=pub:Sample"});
        // A failure leaves one error in the trace as well as reaching the handler.
        EXPECT_EQ(trace.errors().size(), c.opened ? 0u : 1u);
    }
}

TEST(BrowserLink, StoreLinksGoToTheStoresWebPages) {
    struct Case {
        const char* url;
        const char* expected;
    };
    // The scheme matches in any case and without the two slashes, as the MARKET: row shows; web
    // links come back unchanged.
    const Case cases[] = {
        {"market://search?q=pub:Velloq", "https://play.google.com/store/search?q=pub:Velloq"},
        {"market://details?id=com.velloq.heartmend",
         "https://play.google.com/store/apps/details?id=com.velloq.heartmend"},
        {"MARKET:details?id=x", "https://play.google.com/store/apps/details?id=x"},
        {"https://example.org/a?b=c", "https://example.org/a?b=c"},
        {"http://example.org", "http://example.org"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::platform::browserLink(c.url), c.expected) << c.url;
}

struct UrlCase {
    const char* name;
    // A std::string rather than a char pointer, so that a URL can contain a NUL.
    std::string url;
    bool openable;
};

class OpenableUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(OpenableUrl, OnlyWebAndStoreLinksWithoutControlCharacters) {
    EXPECT_EQ(engine::platform::isOpenableUrl(GetParam().url), GetParam().openable) << GetParam().url;
}

// The Nul row's length of 21 covers the 20 characters up to the last slash plus the NUL, leaving
// out the x. Row names become part of the test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Links, OpenableUrl,
                         ::testing::Values(UrlCase{"Https", "https://example.com/a?b=1", true},
                                           UrlCase{"HttpUpperCase", "HTTP://example.com/", true},
                                           UrlCase{"Market", "market://details?id=com.example", true},
                                           UrlCase{"File", "file:///etc/passwd", false},
                                           UrlCase{"Javascript", "javascript:alert(1)", false},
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

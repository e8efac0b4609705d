#include "engine/Host.hpp"

#include "engine/settings/ScratchDir.hpp"
#include "engine/settings/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <jansson.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace host = engine::host;
using Texts = std::vector<std::string>;

namespace {

// Leaves the bridge as a fresh process has it: no handlers, nothing queued.
void resetBridge() {
    host::setReceiver([](const std::string&) {});
    host::pump();
    host::setReceiver(nullptr);
    host::setDesktopHost(nullptr);
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { resetBridge(); }
    void TearDown() override { resetBridge(); }

    void recordSends() {
        host::setDesktopHost([this](const std::string& text) { sent.push_back(text); });
    }
    void recordReceived() {
        host::setReceiver([this](const std::string& text) { received.push_back(text); });
    }
    static void postAll(const Texts& texts) {
        for (const auto& t : texts) host::post(t);
    }

    Texts sent;
    Texts received;
};

std::string textOf(const TraceCapture::Event& event) {
    const char* text = event ? json_string_value(json_object_get(event.get(), "text")) : nullptr;
    return text ? text : "<no text>";
}

} // namespace

TEST_F(HostTest, SendOutsideAJvmGoesToTheDesktopHostOrNowhere) {
    EXPECT_FALSE(host::inJvm());
    host::send("dropped, no host yet");
    recordSends();
    host::send("a");
    host::send("b");
    host::setDesktopHost(nullptr);
    host::send("dropped, host removed");
    EXPECT_EQ(sent, (Texts{"a", "b"}));
}

TEST_F(HostTest, AThrowingDesktopHostDoesNotEscapeSend) {
    ScratchDir dir;
    TraceCapture trace(dir / "trace.jsonl");
    host::setDesktopHost([](const std::string&) { throw std::runtime_error("inbox broke"); });
    EXPECT_NO_THROW(host::send("x"));
    ASSERT_EQ(trace.errors().size(), 1u);
    EXPECT_NE(trace.errors()[0].find("inbox broke"), std::string::npos);
}

TEST_F(HostTest, SendAndDeliveryAreTracedWithTheExactText) {
    ScratchDir dir;
    TraceCapture trace(dir / "trace.jsonl");
    ASSERT_TRUE(trace.opened());
    const std::string out = R"({"calling_method_name":"showAd"})";
    const std::string in = R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"30"}})";
    host::send(out);
    recordReceived();
    host::post(in);
    host::pump();
    auto sends = trace.events("send");
    auto recvs = trace.events("recv");
    ASSERT_EQ(sends.size(), 1u);
    ASSERT_EQ(recvs.size(), 1u);
    EXPECT_EQ(textOf(sends[0]), out);
    EXPECT_EQ(textOf(recvs[0]), in);
}

TEST_F(HostTest, PumpDeliversWhatWasPostedInArrivalOrderOnce) {
    recordReceived();
    postAll({"a", "b", "c"});
    EXPECT_TRUE(received.empty()) << "post must not deliver by itself";
    host::pump();
    host::pump();
    EXPECT_EQ(received, (Texts{"a", "b", "c"}));
}

TEST_F(HostTest, MessagesWaitForAReceiver) {
    postAll({"early", "later"});
    host::pump();
    recordReceived();
    host::post("last");
    host::pump();
    EXPECT_EQ(received, (Texts{"early", "later", "last"}));
}

// What the receiver does while a batch is being delivered, and what must come out.
struct DuringDelivery {
    const char* name;
    Texts posted;
    Texts afterFirstPump;
    Texts afterSecondPump;
};

void PrintTo(const DuringDelivery& c, std::ostream* os) { *os << c.name; }

class HostReentryTest : public HostTest, public ::testing::WithParamInterface<DuringDelivery> {};

TEST_P(HostReentryTest, KeepsOrder) {
    const std::string name = GetParam().name;
    host::setReceiver([this, name](const std::string& text) {
        received.push_back(text);
        if (text != "a") return;
        if (name == "post") host::post("a2");
        if (name == "nestedPump") {
            host::post("a2");
            host::pump();
        }
        if (name == "removeReceiver") host::setReceiver(nullptr);
    });
    postAll(GetParam().posted);
    host::pump();
    EXPECT_EQ(received, GetParam().afterFirstPump);
    if (name == "removeReceiver") {
        host::post("d");
        recordReceived();
    }
    host::pump();
    EXPECT_EQ(received, GetParam().afterSecondPump);
}

INSTANTIATE_TEST_SUITE_P(Host, HostReentryTest,
    ::testing::Values(
        DuringDelivery{"post", {"a", "b"}, {"a", "b"}, {"a", "b", "a2"}},
        DuringDelivery{"nestedPump", {"a", "b"}, {"a", "b"}, {"a", "b", "a2"}},
        DuringDelivery{"removeReceiver", {"a", "b", "c"}, {"a"}, {"a", "b", "c", "d"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, AReceiverMaySendWhileItIsCalled) {
    recordSends();
    host::setReceiver([](const std::string& text) { host::send("echo " + text); });
    postAll({"1", "2"});
    host::pump();
    EXPECT_EQ(sent, (Texts{"echo 1", "echo 2"}));
}

TEST_F(HostTest, AReplacedReceiverTakesTheRestOfTheBatch) {
    Texts second;
    host::setReceiver([&](const std::string& text) {
        received.push_back(text);
        host::setReceiver([&](const std::string& t) { second.push_back(t); });
    });
    postAll({"a", "b", "c"});
    host::pump();
    EXPECT_EQ(received, (Texts{"a"}));
    EXPECT_EQ(second, (Texts{"b", "c"}));
}

TEST_F(HostTest, AThrowingReceiverLosesOnlyThatMessage) {
    ScratchDir dir;
    TraceCapture trace(dir / "trace.jsonl");
    host::setReceiver([this](const std::string& text) {
        if (text == "bad") throw std::runtime_error("cannot handle");
        received.push_back(text);
    });
    postAll({"a", "bad", "b"});
    EXPECT_NO_THROW(host::pump());
    EXPECT_EQ(received, (Texts{"a", "b"}));
    EXPECT_EQ(trace.errors().size(), 1u);
}

// Posters on many threads while the main thread keeps pumping: nothing lost or duplicated,
// and each poster's messages stay in its order.
TEST_F(HostTest, PostsFromManyThreadsArriveWholeAndInEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kEach = 10000;
    std::vector<std::vector<int>> seen(kThreads);
    std::size_t total = 0;
    host::setReceiver([&](const std::string& text) {
        const auto colon = text.find(':');
        seen.at(std::stoi(text.substr(0, colon))).push_back(std::stoi(text.substr(colon + 1)));
        ++total;
    });
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) host::post(std::to_string(t) + ":" + std::to_string(i));
        });
    for (int rounds = 0; rounds < 100; ++rounds) host::pump();
    for (auto& p : posters) p.join();
    host::pump();
    ASSERT_EQ(total, std::size_t(kThreads) * kEach);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), std::size_t(kEach)) << "thread " << t;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

/*
 * Checks the bridge between the game and its host. Outgoing text goes from send straight to the
 * desktop host, while incoming text is queued by post and handed to the receiver by pump, in
 * arrival order and in bounded batches. The queue itself is limited in messages and bytes, and
 * refusals are reported in the trace. Handlers and queue are shared by the whole process, so the
 * fixture resets them around each test. Handlers that throw, or call back into the bridge, must
 * not lose or reorder other messages.
 */
#include "engine/Host.hpp"
#include "host/MessageQueue.hpp"

#include "engine/settings/ScratchDir.hpp"
#include "engine/settings/TraceCapture.hpp"

#include <gtest/gtest.h>

#include <jansson.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace host = engine::host;
using Texts = std::vector<std::string>;

namespace {

// Leaves the bridge as a fresh process has it: no handlers, nothing queued.
void resetBridge() {
    // Messages wait while there is no receiver, so one that ignores its text must be in place
    // before pump can empty anything.
    host::setReceiver([](const std::string&) {});
    host::pump();
    host::setReceiver(nullptr);
    host::setDesktopHost(nullptr);
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { resetBridge(); }
    // The handlers set by the fixture point at it, so they have to be taken out before it is
    // destroyed.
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
    // jansson gives null for a missing key or a value that isn't a string, and the placeholder
    // then makes the comparison fail readably. The pointer belongs to the event, so the text is
    // copied out.
    const char* text = event ? json_string_value(json_object_get(event.get(), "text")) : nullptr;
    return text ? text : "<no text>";
}

} // namespace

TEST_F(HostTest, SendOutsideAJvmGoesToTheDesktopHostOrNowhere) {
    EXPECT_FALSE(host::inJvm());
    // Text sent without a host is dropped, not kept: setting a host afterwards doesn't bring it
    // back, and sent holds just a and b.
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
    // The exception ends inside send and turns into one traced error that carries its message.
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
    // The second pump finds nothing left, which shows that each message is delivered once.
    host::pump();
    EXPECT_EQ(received, (Texts{"a", "b", "c"}));
}

TEST_F(HostTest, MessagesWaitForAReceiver) {
    postAll({"early", "later"});
    // Without a receiver this takes nothing out, so both messages are still ahead of "last".
    host::pump();
    recordReceived();
    host::post("last");
    host::pump();
    EXPECT_EQ(received, (Texts{"early", "later", "last"}));
}

// What the receiver does while a batch is being delivered, and what must come out.
struct DuringDelivery {
    // Selects the branch in the receiver below and is also the suffix of the test's name, so it
    // may hold only letters, digits and underscores.
    const char* name;
    Texts posted;
    Texts afterFirstPump;
    Texts afterSecondPump;
};

// GoogleTest finds this by argument lookup and prints the row's name in reports instead of its raw
// bytes.
void PrintTo(const DuringDelivery& c, std::ostream* os) { *os << c.name; }

class HostReentryTest : public HostTest, public ::testing::WithParamInterface<DuringDelivery> {};

TEST_P(HostReentryTest, KeepsOrder) {
    const std::string name = GetParam().name;
    host::setReceiver([this, name](const std::string& text) {
        received.push_back(text);
        // Only the first message triggers the action, so it happens in the middle of a batch with
        // "b" still to come.
        if (text != "a") return;
        if (name == "post") host::post("a2");
        if (name == "nestedPump") {
            host::post("a2");
            // A pump inside a delivery must not overtake the running one: "a2" arrives neither
            // before "b" nor in this batch, but with the next outer pump.
            host::pump();
        }
        if (name == "removeReceiver") host::setReceiver(nullptr);
    });
    postAll(GetParam().posted);
    host::pump();
    EXPECT_EQ(received, GetParam().afterFirstPump);
    // "b" and "c" went back to the queue when the receiver vanished, so they must come out ahead
    // of the newer "d".
    if (name == "removeReceiver") {
        host::post("d");
        recordReceived();
    }
    host::pump();
    EXPECT_EQ(received, GetParam().afterSecondPump);
}

INSTANTIATE_TEST_SUITE_P(Host, HostReentryTest,
                         ::testing::Values(DuringDelivery{"post", {"a", "b"}, {"a", "b"}, {"a", "b", "a2"}},
                                           DuringDelivery{"nestedPump", {"a", "b"}, {"a", "b"}, {"a", "b", "a2"}},
                                           DuringDelivery{
                                               "removeReceiver", {"a", "b", "c"}, {"a"}, {"a", "b", "c", "d"}}),
                         [](const auto& row) { return std::string(row.param.name); });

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
        // Takes effect for the very next message: the receiver is chosen per message, not once per
        // pump, so "b" and "c" go to the new one.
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
        // The failing message counts as delivered and is not tried again; "b" still follows in the
        // same pump.
        if (text == "bad") throw std::runtime_error("cannot handle");
        received.push_back(text);
    });
    postAll({"a", "bad", "b"});
    EXPECT_NO_THROW(host::pump());
    EXPECT_EQ(received, (Texts{"a", "b"}));
    EXPECT_EQ(trace.errors().size(), 1u);
}

TEST_F(HostTest, OneFrameDeliversABoundedBatchAndTheRestLaterInOrder) {
    recordReceived();
    Texts posted;
    // Three full batches and five more, so the fourth pump brings a short one.
    for (std::size_t i = 0; i < host::kMaxDeliveredPerPump * 3 + 5; ++i) posted.push_back(std::to_string(i));
    postAll(posted);
    for (std::size_t pumps = 1; pumps <= 4; ++pumps) {
        host::pump();
        const std::size_t expected = std::min(posted.size(), pumps * host::kMaxDeliveredPerPump);
        ASSERT_EQ(received, Texts(posted.begin(), posted.begin() + long(expected))) << "after pump " << pumps;
    }
}

TEST_F(HostTest, OneFrameDeliversABoundedAmountOfTextButAlwaysTheOldestMessage) {
    recordReceived();
    // Rounded down, so three of these fit into one pump but leave too little for the five bytes of
    // "after". With a limit of 100 they take 99.
    const std::string third(host::kMaxDeliveredBytesPerPump / 3, 't');
    // Larger than one pump's allowance. It still goes out, alone, because the oldest message is
    // always delivered; otherwise it would block the queue for good.
    const std::string whole(host::kMaxDeliveredBytesPerPump + 1, 'w');
    postAll({third, third, third, "after", whole, "last"});
    std::vector<std::size_t> perPump;
    for (std::size_t before = 0; received.size() < 6; before = received.size()) {
        host::pump();
        perPump.push_back(received.size() - before);
    }
    EXPECT_EQ(perPump, (std::vector<std::size_t>{3, 1, 1, 1})) << "the text of three thirds fills a frame";
    std::vector<std::size_t> sizes;
    for (const auto& text : received) sizes.push_back(text.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{third.size(), third.size(), third.size(), 5, whole.size(), 4}));
}

// Delivers until the queue is empty; how many messages that took.
static std::size_t drain() {
    std::size_t delivered = 0;
    host::setReceiver([&](const std::string&) { ++delivered; });
    // Starts at the largest value so that the first pump always runs. Each pump is bounded, so the
    // loop goes on until one delivers nothing.
    for (std::size_t before = ~std::size_t(0); before != delivered;) {
        before = delivered;
        host::pump();
    }
    // The receiver points at a local counter, so it must be removed before returning.
    host::setReceiver(nullptr);
    return delivered;
}

TEST_F(HostTest, AFullQueueRefusesUntilItHasDrainedToHalfWithOneLinePerBurst) {
    ScratchDir dir;
    TraceCapture trace(dir / "trace.jsonl");
    for (int burst = 1; burst <= 2; ++burst) {
        SCOPED_TRACE("burst " + std::to_string(burst));
        for (std::size_t i = 0; i < host::kMaxQueuedMessages; ++i) ASSERT_TRUE(host::post("m")) << i;
        // A thousand refusals, yet the count after the pump below grows by just one line per
        // burst.
        for (int i = 0; i < 1000; ++i) EXPECT_FALSE(host::post("refused"));
        recordReceived();
        host::pump();
        EXPECT_EQ(trace.errors().size(), std::size_t(burst));
        // Room for a few, but not yet drained to half: still refused.
        EXPECT_FALSE(host::post("refused"));
        while (received.size() < host::kMaxQueuedMessages / 2) host::pump();
        EXPECT_TRUE(host::post("taken again"));
        host::setReceiver(nullptr);
        // Half the queue plus "taken again". This relies on whole pumps adding up to exactly half,
        // so the batch size must divide it.
        EXPECT_EQ(drain(), host::kMaxQueuedMessages / 2 + 1);
        EXPECT_EQ(std::count(received.begin(), received.end(), "refused"), 0);
        received.clear();
    }
    ASSERT_EQ(trace.errors().size(), 2u);
    EXPECT_NE(trace.errors()[0].find("incoming queue is full"), std::string::npos) << trace.errors()[0];
}

TEST_F(HostTest, TheQueueHoldsABoundedNumberOfBytes) {
    ScratchDir dir;
    TraceCapture trace(dir / "trace.jsonl");
    const std::string half(host::kMaxQueuedBytes / 2, 'h');
    EXPECT_FALSE(host::post(std::string(host::kMaxQueuedBytes + 1, 'x'))) << "longer than the whole queue";
    EXPECT_TRUE(host::post("small")) << "an empty queue takes in again at once";
    EXPECT_TRUE(host::post(half));
    EXPECT_FALSE(host::post(half)) << "one byte over";
    // Four bytes would fit by size, but the refusal just before closed the queue until no more
    // than half of it is held.
    EXPECT_FALSE(host::post("tiny")) << "not drained to half yet";
    EXPECT_EQ(drain(), 2u);
    ASSERT_EQ(trace.errors().size(), 2u) << "what one frame saw refused is one line, and one for the too long";
    EXPECT_NE(trace.errors()[0].find("the incoming queue is full"), std::string::npos) << trace.errors()[0];
    EXPECT_NE(trace.errors()[1].find("dropped 1 incoming message longer than the whole queue"), std::string::npos)
        << trace.errors()[1];
    EXPECT_TRUE(host::post(half));
    // The byte limit is inclusive: the two add up to exactly kMaxQueuedBytes and both are taken.
    EXPECT_TRUE(host::post(std::string(host::kMaxQueuedBytes - half.size(), 'r'))) << "exactly full";
    EXPECT_EQ(drain(), 2u);
    EXPECT_EQ(trace.errors().size(), 2u);
}

TEST_F(HostTest, AMessageLongerThanTheQueueIsSaidApartAndDoesNotCloseTheQueue) {
    ScratchDir dir;
    TraceCapture trace(dir / "trace.jsonl");
    const std::string most(host::kMaxQueuedBytes * 3 / 4, 'm');
    EXPECT_TRUE(host::post(most));
    EXPECT_FALSE(host::post(std::string(host::kMaxQueuedBytes + 1, 'x')));
    // Counts one more message as too long without handing over its text, which is why the line
    // below speaks of 2.
    host::refuseOversized();
    // Would be refused if the oversized message had closed the queue, since more than half of it
    // is held.
    EXPECT_TRUE(host::post("next")) << "a queue three quarters full still has room for a short one";
    EXPECT_EQ(drain(), 2u);
    ASSERT_EQ(trace.errors().size(), 1u);
    EXPECT_NE(trace.errors()[0].find("dropped 2 incoming messages longer than the whole queue"), std::string::npos)
        << trace.errors()[0];
}

// Messages put back after a frame while posts arrived can hold the queue above its byte limit
// for a while: it refuses until it has drained, and never takes a message bigger than itself.
TEST(MessageQueue, PutBackAboveTheLimitRefusesPosts) {
    // The second limit is 100 bytes: 60 are taken out, 90 come in, and putting the 60 back makes
    // 150.
    engine::host::MessageQueue queue({10, 100});
    ASSERT_TRUE(queue.post(std::string(60, 'a')));
    std::deque<std::string> taken = queue.take(10, 1000);
    ASSERT_EQ(taken.size(), 1u);
    ASSERT_TRUE(queue.post(std::string(90, 'b')));
    queue.putBack(std::move(taken));
    // With unsigned sizes, working out the room as 100 - 150 would wrap to a huge number and let
    // this in.
    EXPECT_FALSE(queue.post(std::string(1000000, 'c'))) << "bigger than the whole queue";
    EXPECT_FALSE(queue.post("d")) << "150 bytes held of 100";
    const std::deque<std::string> all = queue.take(10, 1000);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].size(), 60u) << "the put-back message stays first";
    EXPECT_TRUE(queue.post("e")) << "drained";
}

// Posters on many threads while the main thread keeps pumping: nothing taken in is lost or
// duplicated, and each poster's messages stay in its order. Posters wait while it is full.
TEST_F(HostTest, PostsFromManyThreadsArriveWholeAndInEachThreadsOrder) {
    constexpr int kThreads = 8;
    constexpr int kEach = 10000;
    std::vector<std::vector<int>> seen(kThreads);
    std::size_t total = 0;
    // Runs inside pump on this thread, so seen and total need no lock. The text "3:42" adds 42 to
    // the list of thread 3.
    host::setReceiver([&](const std::string& text) {
        const auto colon = text.find(':');
        seen.at(std::stoi(text.substr(0, colon))).push_back(std::stoi(text.substr(colon + 1)));
        ++total;
    });
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([t] {
            for (int i = 0; i < kEach; ++i)
                while (!host::post(std::to_string(t) + ":" + std::to_string(i))) std::this_thread::yield();
        });
    // Bounded only so that a lost message fails the test instead of hanging it.
    for (long rounds = 0; total < std::size_t(kThreads) * kEach && rounds < 100'000'000; ++rounds) host::pump();
    for (auto& p : posters) p.join();
    // With every poster joined nothing new can arrive, so a message delivered here would be a
    // surplus one and push total past the expected count.
    host::pump();
    ASSERT_EQ(total, std::size_t(kThreads) * kEach);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), std::size_t(kEach)) << "thread " << t;
        // Matching every position against its number rules out gaps, repeats and swaps within one
        // poster's messages.
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

#pragma once

#include "game/story/StoryTest.hpp"

#include "scenes/breakup/GamePlayScenceBreakUp.hpp"

#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/Timeline.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace breakuptest {

using storytest::TimedSound;

// An animation expected to start on a timeline at a time after some moment of the play.
struct TimedAnimation {
    std::string timeline;
    std::string name;
    double at;
};

// The breakup scene running on its own, with the moves of a player who knows the chain.
class BreakUpTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        open();
    }

public:
    // Public so that tables of cases can name the steps.
    void open() {
        director().reset();
        director().runWithScene(GamePlayScenceBreakUp::createScene());
        scene = static_cast<GamePlayScenceBreakUp*>(director().runningScene()->children().front());
        root = find("BreakUp", scene);
        ASSERT_NE(root, nullptr);
        watched = {{"room", scene->roomTimeline()},
                   {"filling", scene->fillingHints()},
                   {"glasses", scene->glassesHints()},
                   {"card", scene->cardHints()},
                   {"flower", scene->flowerHints()},
                   {"girl", scene->girlCast().storyTimeline},
                   {"boy", scene->boyCast().storyTimeline},
                   {"guest", scene->guestCast().storyTimeline},
                   {"secondGirl", scene->secondGirlCast().storyTimeline}};
        seen.clear();
        for (auto& [name, t] : watched) seen[name] = t->currentAnimation();
        started.clear();
        explosion = nullptr;
        for (engine::Node* n : scene->children()) {
            auto* p = dynamic_cast<engine::ParticleSystem*>(n);
            if (p && p->file() == "particles/explosion_0.plist") explosion = p;
        }
        ASSERT_NE(explosion, nullptr);
        bursting = explosion->isActive();
    }

    // --- the room ---
    engine::Node* room(const std::string& name) const { return root->getChildByName(name); }
    engine::Node* part(const std::string& panel, const std::string& name) const {
        return room(panel)->getChildByName(name);
    }
    engine::Node* taskButton(int i) const { return room("btn" + std::to_string(i)); }
    engine::Node* handle() const { return part("FillingBg", "handle"); }
    engine::Node* glassesItem(int i) const { return part("glassesMakingBg", "item" + std::to_string(i)); }
    engine::Node* glassesShadow(int i) const { return part("glassesMakingBg", "Shadow" + std::to_string(i)); }
    engine::Node* cardItem(int i) const { return part("CardMakingBg", "btn" + std::to_string(i)); }
    engine::Node* cardShadow(int i) const { return part("CardMakingBg", "Shadow" + std::to_string(i)); }
    engine::Node* drawing() const { return part("CardMakingBg", "item0")->getChildByName("item2"); }
    engine::Node* flowerItem(int i) const { return part("flowerMakingBg", "btn" + std::to_string(i)); }
    engine::Node* flowerShadow(int i) const { return part("flowerMakingBg", "shadow" + std::to_string(i)); }
    engine::Node* popcorn() const { return taskButton(3); }
    engine::Node* popcornTarget() const { return room("dummypopCorn"); }

    void tapNode(engine::Node* n) { tap(centreOf(n)); }

    // --- time, watching every timeline the chain plays on ---
    // Runs frames, noting when each watched timeline starts an animation of another name.
    void run(double seconds) {
        const int n = int(seconds * 30 + 0.5);
        for (int i = 0; i < n; ++i) {
            frame();
            note();
        }
    }
    void note() {
        // A burst lasts a quarter of a second, shorter than the gap between any two.
        if (explosion->isActive() && !bursting) started.push_back({"burst", "burst", now()});
        bursting = explosion->isActive();
        for (auto& [name, t] : watched) {
            const std::string& now_ = t->currentAnimation();
            if (now_ == seen[name]) continue;
            seen[name] = now_;
            started.push_back({name, now_, now()});
        }
    }
    // The animations started since `from` (a time) are `expected`, each within one frame of
    // `start` + its time; starts of other animations are ignored. Starts in one frame have no
    // order between timelines, so both lists are compared frame by frame.
    void expectAnimationsAt(double from, double start, std::vector<TimedAnimation> expected) const {
        std::vector<TimedAnimation> got;
        for (const TimedAnimation& s : started) {
            if (s.at < from - 1e-6) continue;
            for (const TimedAnimation& e : expected) {
                if (e.timeline == s.timeline && e.name == s.name) {
                    got.push_back({s.timeline, s.name, s.at - start});
                    break;
                }
            }
        }
        auto byFrame = [](const TimedAnimation& a, const TimedAnimation& b) {
            const long fa = std::lround(a.at * 30), fb = std::lround(b.at * 30);
            return fa != fb ? fa < fb : a.timeline + " " + a.name < b.timeline + " " + b.name;
        };
        std::stable_sort(got.begin(), got.end(), byFrame);
        std::stable_sort(expected.begin(), expected.end(), byFrame);
        std::string all = "\n  got:";
        for (const TimedAnimation& g : got) all += "\n    " + g.timeline + " " + g.name + " +" + std::to_string(g.at);
        ASSERT_EQ(got.size(), expected.size()) << all;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(got[i].timeline + " " + got[i].name, expected[i].timeline + " " + expected[i].name) << all;
            EXPECT_NEAR(got[i].at, expected[i].at, storytest::kOneFrame)
                << expected[i].timeline << " " << expected[i].name << all;
        }
    }

    // --- gestures, with the watching ---
    void tapAt(engine::Node* n) {
        tapNode(n);
        note();
    }
    // Returns the time of the frame in which the item was dropped (hidden), or -1.
    double dragTo(engine::Node* item, engine::Node* target, int steps = 10) {
        const engine::Vec2 from = centreOf(item), to = centreOf(target);
        double dropped = -1;
        down(from);
        note();
        for (int i = 1; i <= steps; ++i) {
            const bool shown = item->isVisible();
            move(from + (to - from) * (float(i) / float(steps)));
            note();
            if (shown && !item->isVisible() && dropped < 0) dropped = now();
        }
        up(to);
        note();
        return dropped;
    }
    // The pencil picked up and rubbed over the card: `moves` moves inside the drawing area.
    void rub(int moves) {
        const engine::Vec2 at = centreOf(cardShadow(2));
        down(centreOf(cardItem(2)));
        note();
        for (int i = 0; i < moves; ++i) {
            move(at + engine::Vec2{i % 2 == 0 ? 4.f : -4.f, 0.f});
            note();
        }
        up(at);
        note();
    }

    // --- the chain, step by step; each leaves the next task hinted ---
    void passIntro() { run(3.1); }
    void fillBottles() {
        tapAt(taskButton(0));
        run(4.6);
        tapAt(handle());
        run(9.9);
        tapAt(handle());
        run(11.9);
    }
    void openGlasses() {
        tapAt(taskButton(1));
        run(2.6);
    }
    void dropGlasses(int i) {
        dragTo(glassesItem(i), glassesShadow(i));
        run(i == 4 ? 6.0 : 1.4);
    }
    void makeGlasses() {
        openGlasses();
        for (int i = 0; i < 5; ++i) dropGlasses(i);
    }
    void openCard() {
        tapAt(taskButton(2));
        run(2.6);
    }
    void dropCard(int i) {
        dragTo(cardItem(i), cardShadow(i));
        run(3.1);
    }
    void makeCard() {
        openCard();
        dropCard(0);
        dropCard(1);
        rub(241);
        run(4.6);
    }
    void feedPopcorn() {
        dragTo(popcorn(), popcornTarget());
        run(3.9);
    }
    void openFlower() {
        tapAt(taskButton(4));
        run(2.6);
    }
    void dropFlower(int i) {
        dragTo(flowerItem(i), flowerShadow(i));
        if (i < 4) run(1.4);
    }
    // Up to the last piece's drop; the ending starts 1.3333 s later.
    void makeFlower() {
        openFlower();
        for (int i = 0; i < 5; ++i) dropFlower(i);
    }

    GamePlayScenceBreakUp* scene = nullptr;
    engine::Node* root = nullptr;
    std::map<std::string, engine::Timeline*> watched;
    std::map<std::string, std::string> seen;
    std::vector<TimedAnimation> started;
    engine::ParticleSystem* explosion = nullptr;
    bool bursting = false;
};

} // namespace breakuptest

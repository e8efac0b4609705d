/*
 * Makes the cues that scene tables are written with. Each is a closure that does nothing until it
 * is applied with a StoryScene. Node, timeline and chain pointers or references are captured
 * without ownership, so what they point to must still exist when the cue runs. shifted and joined
 * rework whole tables before they are run.
 */
#include "story/Cues.hpp"

#include "story/DragChain.hpp"
#include "story/StoryScene.hpp"

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "engine/Timeline.hpp"

#include <algorithm>
#include <cstdlib>

namespace {
// A remainder by 5 gives 0 to 4, the numbers in the file names.
constexpr int kVariants = 5;

// Takes a vector because the array behind an initializer_list is gone once the call that made the
// cue is over, well before the cue runs.
void playOn(std::vector<engine::Timeline*> timelines, std::string animation, bool looped, Cue& out) {
    out.apply = [timelines = std::move(timelines), animation = std::move(animation), looped](StoryScene&) {
        for (engine::Timeline* t : timelines) t->play(animation, looped);
    };
}

Cue onNode(engine::Node* node, std::function<void(engine::Node*)> fn) {
    return {[node, fn = std::move(fn)](StoryScene&) { fn(node); }};
}
} // namespace

CueTable shifted(CueTable table, double by) {
    for (CueStep& s : table) s.at += by;
    return table;
}

CueTable joined(std::initializer_list<CueTable> tables) {
    CueTable out;
    for (const CueTable& t : tables) out.insert(out.end(), t.begin(), t.end());
    // A stable sort keeps cues of the same moment in the order their tables were given. Equal
    // moments stay separate steps.
    std::stable_sort(out.begin(), out.end(), [](const CueStep& a, const CueStep& b) { return a.at < b.at; });
    return out;
}

std::string randomVariant(const std::string& folder) {
    return folder + std::to_string(std::rand() % kVariants) + ".mp3";
}

namespace cue {

// The braces select the initializer_list overload; without them the function would call itself
// forever.
Cue play(engine::Timeline* timeline, std::string animation) { return play({timeline}, std::move(animation)); }
Cue loop(engine::Timeline* timeline, std::string animation) { return loop({timeline}, std::move(animation)); }

Cue play(std::initializer_list<engine::Timeline*> timelines, std::string animation) {
    Cue c;
    playOn(timelines, std::move(animation), false, c);
    return c;
}

Cue loop(std::initializer_list<engine::Timeline*> timelines, std::string animation) {
    Cue c;
    playOn(timelines, std::move(animation), true, c);
    return c;
}

Cue stop(engine::Timeline* timeline) {
    return {[timeline](StoryScene&) { timeline->stop(); }};
}

Cue sound(std::string file) {
    return {[file = std::move(file)](StoryScene& s) { s.playEffect(file, false); }};
}

Cue soundLoop(std::string file) {
    return {[file = std::move(file)](StoryScene& s) { s.playEffect(file, true); }};
}

Cue randomSound(std::string folder) {
    // The variant is drawn when the cue runs, not when it is made, so a cue that runs twice may
    // play two different files.
    return {[folder = std::move(folder)](StoryScene& s) { s.playEffect(randomVariant(folder), false); }};
}

Cue stopEffects() {
    return {[](StoryScene& s) { s.stopAllEffect(); }};
}

Cue burst() {
    return {[](StoryScene& s) { s.burst(); }};
}

Cue show(engine::Node* node) {
    return onNode(node, [](engine::Node* n) { n->setVisible(true); });
}

Cue hide(engine::Node* node) {
    return onNode(node, [](engine::Node* n) { n->setVisible(false); });
}

Cue fadeIn(engine::Node* node, double seconds) {
    // Only starts the action, as the other timed cues do. The table does not wait for it, so a cue
    // that needs the end must be placed that many seconds later.
    return onNode(node, [seconds](engine::Node* n) { n->runAction(engine::FadeIn::create(seconds)); });
}

Cue fadeOut(engine::Node* node, double seconds) {
    return onNode(node, [seconds](engine::Node* n) { n->runAction(engine::FadeOut::create(seconds)); });
}

Cue fadeTo(engine::Node* node, double seconds, std::uint8_t opacity) {
    return onNode(node,
                  [seconds, opacity](engine::Node* n) { n->runAction(engine::FadeTo::create(seconds, opacity)); });
}

Cue scale(engine::Node* node, double seconds, float scale) {
    return onNode(node, [seconds, scale](engine::Node* n) {
        // With no duration the scale is set directly, so cues later in the same moment already see
        // it.
        if (seconds <= 0) {
            n->setScale(scale);
        } else {
            n->runAction(engine::ScaleTo::create(seconds, scale));
        }
    });
}

Cue hint(DragChain& chain, int k) {
    // The index is used only when the cue runs, so a table can name an entry that is added after
    // the table is made.
    return {[&chain, k](StoryScene&) { chain.hint(k); }};
}

Cue call(std::function<void()> fn) {
    return {[fn = std::move(fn)](StoryScene&) { fn(); }};
}

} // namespace cue

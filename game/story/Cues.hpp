#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Node;
class Timeline;
} // namespace engine

class DragChain;
class StoryScene;

// One thing a timed sequence does at its moment: an animation, a sound, a node shown or faded.
// Made by the functions in `cue`, so a scene's sequences read as the tables they come from.
struct Cue {
    std::function<void(StoryScene&)> apply;
};

// The cues of one moment, `at` seconds after the sequence starts.
struct CueStep {
    double at;
    std::vector<Cue> cues;
};
using CueTable = std::vector<CueStep>;

// Whether a sequence holds the scene busy: touches are refused from its start until its last
// moment, whose cues then run with the scene free again.
enum class Hold { Free, Busy };

// The same table with every moment moved by `by` seconds (a dialogue line placed in an intro).
CueTable shifted(CueTable table, double by);
// Tables joined into one, moments kept in time order.
CueTable joined(std::initializer_list<CueTable> tables);

namespace cue {

// Timelines play once unless looped; a new animation replaces the running one.
Cue play(engine::Timeline* timeline, std::string animation);
Cue loop(engine::Timeline* timeline, std::string animation);
// The cast call: one animation on several timelines at once.
Cue play(std::initializer_list<engine::Timeline*> timelines, std::string animation);
Cue loop(std::initializer_list<engine::Timeline*> timelines, std::string animation);
Cue stop(engine::Timeline* timeline);

Cue sound(std::string file);
Cue soundLoop(std::string file);
// One of the five variants "<folder>0.mp3" ... "<folder>4.mp3", picked by the C library's rand().
Cue randomSound(std::string folder);
Cue stopEffects();
// The scene's finished-step burst.
Cue burst();

Cue show(engine::Node* node);
Cue hide(engine::Node* node);
Cue fadeIn(engine::Node* node, double seconds);
Cue fadeOut(engine::Node* node, double seconds);
Cue fadeTo(engine::Node* node, double seconds, std::uint8_t opacity);
// To `scale` over `seconds`; at once when seconds is 0.
Cue scale(engine::Node* node, double seconds, float scale);

// The next task: entry k of the chain becomes pickable and its hint loops.
Cue hint(DragChain& chain, int k);
// What no cue says: the truly special steps of one scene.
Cue call(std::function<void()> fn);

} // namespace cue

// The random variant name `cue::randomSound` plays.
std::string randomVariant(const std::string& folder);

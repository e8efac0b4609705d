#pragma once

#include "story/Cues.hpp"

#include <string>

namespace engine {
class Timeline;
}

// One spoken line of an intro: the bubble comes in with the speaker's popup pose, the lips move
// while the voice plays, then the speaker settles and the bubble goes out.
struct DialogueLine {
    static constexpr const char* kLips = "liping";

    engine::Timeline* popup = nullptr; // the bubble's timeline; not owned
    std::string popupIn, popupOut;
    engine::Timeline* speaker = nullptr; // the speaking character's timeline; not owned
    std::string speakerIn, speakerOut;   // "" for none
    std::string voice;
    double speaks = 3;       // from the voice to the bubble going out
    double voiceAfter = 0.5; // from the bubble coming in to the voice
    std::string lips = kLips;
};

// The line as three moments of a cue table, the first at `at` seconds.
CueTable dialogue(const DialogueLine& line, double at);

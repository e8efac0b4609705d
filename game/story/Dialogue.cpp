/*
 * Lays a spoken line out as three cue moments: bubble in, voice with moving lips, bubble out.
 */
#include "story/Dialogue.hpp"

CueTable dialogue(const DialogueLine& line, double at) {
    CueStep in{at, {cue::play(line.popup, line.popupIn)}};
    // speaks counts from the voice: by default a line at 2 is voiced at 2.5 and ends at 5.5.
    CueStep out{at + line.voiceAfter + line.speaks, {}};
    if (!line.speakerIn.empty()) in.cues.push_back(cue::play(line.speaker, line.speakerIn));
    if (!line.speakerOut.empty()) out.cues.push_back(cue::play(line.speaker, line.speakerOut));
    out.cues.push_back(cue::play(line.popup, line.popupOut));
    return {std::move(in),
            {at + line.voiceAfter, {cue::loop(line.speaker, line.lips), cue::sound(line.voice)}},
            std::move(out)};
}

#pragma once

#include "content/SceneDef.hpp"

namespace engine::content {

// A track's value at a (fractional) frame: eased between keyframes, held before the first
// and after the last; visible and picture hold until the next keyframe.
struct TrackValue {
    float v[3] = {0, 0, 0};
    bool flag = false;
    const std::string* picture = nullptr;
};

TrackValue sampleTrack(const TrackDef& track, double frame);

// True when the track has a keyframe in [start, end].
bool keyedWithin(const TrackDef& track, int start, int end);

} // namespace engine::content

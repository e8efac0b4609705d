/*
 * Computes a track's value at a frame by binary search over its keyframes, which must be sorted by
 * frame. Numbers are blended between two keys; flags and pictures are taken from the earlier one.
 */
#include "content/TrackSample.hpp"

#include <algorithm>

namespace engine::content {
namespace {

bool eased(Property p) { return p != Property::Visible && p != Property::Picture; }

TrackValue valueOf(const KeyFrame& k) {
    TrackValue out;
    std::copy(std::begin(k.v), std::end(k.v), out.v);
    out.flag = k.flag;
    // Points into the keyframe, so the value must not outlive the track.
    out.picture = &k.picture;
    return out;
}

} // namespace

TrackValue sampleTrack(const TrackDef& track, double frame) {
    const auto& frames = track.frames;
    if (frames.empty()) return {};
    // The first keyframe after `frame`; the one before it is where the segment starts.
    auto next = std::upper_bound(frames.begin(), frames.end(), frame,
                                 [](double f, const KeyFrame& k) { return f < double(k.frame); });
    if (next == frames.begin()) return valueOf(frames.front());
    if (next == frames.end()) return valueOf(frames.back());
    const KeyFrame& from = *(next - 1);
    const KeyFrame& to = *next;
    TrackValue out = valueOf(from);
    if (!eased(track.property)) return out;
    // The search leaves from.frame <= frame < to.frame, so the divisor is above zero even when two
    // keys share a frame. Keys at 10 and 20 give t = 0.5 at frame 15.
    const float t = float((frame - from.frame) / double(to.frame - from.frame));
    const float e = ease(from.ease, t);
    for (int i = 0; i < 3; ++i) out.v[i] = from.v[i] + (to.v[i] - from.v[i]) * e;
    return out;
}

bool keyedWithin(const TrackDef& track, int start, int end) {
    auto first = std::lower_bound(track.frames.begin(), track.frames.end(), start,
                                  [](const KeyFrame& k, int f) { return k.frame < f; });
    return first != track.frames.end() && first->frame <= end;
}

} // namespace engine::content

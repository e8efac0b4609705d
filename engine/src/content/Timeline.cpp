/*
 * Plays the keyframed animations of a scene file on the nodes below its owner. bind looks up each
 * track's node once, when the component is added; play, gotoFrameAndPause and update then move
 * frame_ and push sampled values out through apply and applyTrack. bindings_ runs parallel to the
 * definition's tracks and keyed_ to its animations, so an index into one is valid for the other.
 */
#include "engine/Timeline.hpp"

#include "content/LookupLog.hpp"
#include "content/NodePath.hpp"
#include "content/ReportOnce.hpp"
#include "content/SceneDef.hpp"
#include "content/TrackSample.hpp"
#include "engine/Files.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

using content::Property;
using content::ReportOnce;

struct Timeline::Binding {
    Node* node = nullptr;                    // null: not found, or gone from the tree
    std::vector<Node*> chain;                // from below the owner down to node
    Sprite* sprite = nullptr;                // picture tracks
    std::vector<const std::string*> missing; // pictures of the track that are not there
};

namespace {

// Rounds, then clamps, then narrows: 254.6 gives 255 and -3 gives 0 rather than wrapping round.
std::uint8_t toByte(float v) { return std::uint8_t(std::clamp(std::lround(v), 0l, 255l)); }

const content::TimelineDef& emptyDef() {
    static const content::TimelineDef def;
    return def;
}

} // namespace

// A null `def` is replaced by the shared empty one, so def_ can be used without a check. The
// deleter does nothing because that object is static.
Timeline::Timeline(std::shared_ptr<const content::TimelineDef> def, std::string file)
    : def_(def ? std::move(def) : std::shared_ptr<const content::TimelineDef>(&emptyDef(), [](auto*) {})),
      file_(std::move(file)) {
    const auto& tracks = def_->tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) allTracks_.push_back(i);
    // Notes for each animation the tracks keyed within its range. Playing it touches only those,
    // so other nodes keep the state they have.
    for (const content::AnimationDef& a : def_->animations) {
        std::vector<std::size_t> keyed;
        for (std::size_t i = 0; i < tracks.size(); ++i)
            if (content::keyedWithin(tracks[i], a.start, a.end)) keyed.push_back(i);
        keyed_.push_back(std::move(keyed));
    }
}

// Defined here because destroying the bindings needs the complete Binding type.
Timeline::~Timeline() = default;

void Timeline::onAdd(Node* owner) {
    Component::onAdd(owner);
    bind();
    // Played or posed before it had a node: show that now.
    if (posed_) apply(frame_, current_ >= 0 ? keyed_[std::size_t(current_)] : allTracks_);
}

// A track that can't be bound keeps a null node, and applyTrack passes over it.
void Timeline::bind() {
    const auto& tracks = def_->tracks;
    bindings_.assign(tracks.size(), Binding{});
    const std::string lead = "timeline of scene file '" + file_ + "': ";
    std::vector<std::string> names;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const content::TrackDef& track = tracks[i];
        Binding& b = bindings_[i];
        if (!content::splitPath(track.node, names)) {
            ReportOnce::instance().report(lead + "bad node path '" + track.node + "'");
            continue;
        }
        b.node = content::followPath(owner_, names, &b.chain);
        if (!b.node) {
            ReportOnce::instance().report(lead + "no node '" + track.node + "' under '" + owner_->name() + "'");
            continue;
        }
        if (track.property != Property::Picture) continue;
        b.sprite = dynamic_cast<Sprite*>(b.node);
        if (!b.sprite) {
            ReportOnce::instance().report(lead + "node '" + track.node + "' shows no picture to change");
            // Cleared so that applyTrack never gets to the picture case with a null sprite.
            b.node = nullptr;
            continue;
        }
        for (const content::KeyFrame& k : track.frames) {
            if (Files::instance().exists(k.picture)) continue;
            // Points into the keyframe held by def_, so it stays valid as long as the timeline
            // does.
            b.missing.push_back(&k.picture);
            const std::string key = "missing picture '" + k.picture + "'";
            ReportOnce::instance().report(
                key, std::string(lead).append("node '").append(track.node).append("': ").append(key));
        }
    }
}

// Gives the index into animations and keyed_, or -1. Every call is logged, including those made by
// hasAnimation and duration.
int Timeline::findAnimation(std::string_view name) const {
    content::LookupLog::instance().animation(file_, name);
    const auto& anims = def_->animations;
    for (std::size_t i = 0; i < anims.size(); ++i)
        if (anims[i].name == name) return int(i);
    return -1;
}

bool Timeline::hasAnimation(std::string_view name) const { return findAnimation(name) >= 0; }

float Timeline::fps() const { return def_->fps; }

double Timeline::duration(std::string_view name) const {
    const int i = findAnimation(name);
    if (i < 0) {
        ReportOnce::instance().report("timeline of scene file '" + file_ + "': no animation '" + std::string(name) +
                                      "'");
        return 0.0;
    }
    const content::AnimationDef& a = def_->animations[std::size_t(i)];
    // Counts the steps between the frames: 0 to 30 at 60 fps lasts 0.5 seconds.
    return double(a.end - a.start) / def_->fps;
}

const std::string& Timeline::currentAnimation() const {
    static const std::string kNone;
    return current_ >= 0 ? def_->animations[std::size_t(current_)].name : kNone;
}

// The small addition makes up for rounding in summed steps, so 2.9999999999 counts as frame 3.
int Timeline::currentFrame() const { return int(std::floor(frame_ + 1e-9)); }

// Starts over from the first frame even if the same animation is running, and shows it at once
// instead of at the next update. An unknown name stops playback and leaves the nodes as they are.
void Timeline::play(std::string_view name, bool loop) {
    const int i = findAnimation(name);
    if (i < 0) {
        ReportOnce::instance().report("timeline of scene file '" + file_ + "': no animation '" + std::string(name) +
                                      "'");
        current_ = -1;
        playing_ = false;
        return;
    }
    current_ = i;
    posed_ = true;
    loop_ = loop;
    playing_ = true;
    frame_ = def_->animations[std::size_t(i)].start;
    apply(frame_, keyed_[std::size_t(i)]);
}

// Belongs to no animation, so all tracks are applied. A negative frame counts as 0.
void Timeline::gotoFrameAndPause(int frame) {
    current_ = -1;
    posed_ = true;
    playing_ = false;
    frame_ = std::max(frame, 0);
    apply(frame_, allTracks_);
}

void Timeline::stop() { playing_ = false; }

void Timeline::update(float dt) {
    // Written as !(dt > 0) so that NaN is refused too; it would otherwise stay in frame_ for good.
    if (!playing_ || current_ < 0 || !(dt > 0.f) || !std::isfinite(dt)) return;
    const content::AnimationDef& a = def_->animations[std::size_t(current_)];
    frame_ += double(dt) * def_->fps;
    if (frame_ > a.end) {
        // When looping from 10 to 20, a frame_ of 23 becomes 10 + fmod(13, 10) = 13. A length of 0
        // is handled apart, since fmod by zero gives NaN.
        const double length = a.end - a.start;
        if (!loop_) {
            frame_ = a.end;
            playing_ = false;
        } else {
            // Time carries across the wrap: the end frame and the first are one moment.
            frame_ = length > 0 ? a.start + std::fmod(frame_ - a.start, length) : a.start;
        }
    }
    // Also runs on the step that ends playback, so the exact end frame is shown.
    apply(frame_, keyed_[std::size_t(current_)]);
}

void Timeline::apply(double frame, const std::vector<std::size_t>& tracks) {
    // Without an owner there is nothing to bind to yet; onAdd applies the remembered frame later.
    if (!owner_) return;
    for (std::size_t i : tracks) applyTrack(i, frame);
}

void Timeline::applyTrack(std::size_t index, double frame) {
    Binding& b = bindings_[index];
    if (!b.node) return;
    const content::TrackDef& track = def_->tracks[index];
    // The node pointer is not owned, so the way down from the owner is checked before each use.
    // Once it is broken the track stays off until the next bind, even if the node comes back.
    if (!content::chainIntact(owner_, b.chain)) {
        ReportOnce::instance().report("timeline of scene file '" + file_ + "': node '" + track.node +
                                      "' left the tree; its track stops");
        b.node = nullptr;
        return;
    }
    const content::TrackValue v = content::sampleTrack(track, frame);
    Node* n = b.node;
    switch (track.property) {
    case Property::Position: n->setPosition(v.v[0], v.v[1]); break;
    case Property::Scale: n->setScale(v.v[0], v.v[1]); break;
    case Property::Rotation: n->setRotation(v.v[0]); break;
    case Property::Opacity: n->setOpacity(toByte(v.v[0])); break;
    case Property::Color: n->setColor({toByte(v.v[0]), toByte(v.v[1]), toByte(v.v[2])}); break;
    case Property::Visible: n->setVisible(v.flag); break;
    case Property::Picture:
        // Leaves the texture alone while the picture stays the same from frame to frame.
        if (!v.picture || b.sprite->pictureFile() == *v.picture) break;
        // Compares addresses, not text, with the pointers that bind stored.
        if (std::find(b.missing.begin(), b.missing.end(), v.picture) != b.missing.end())
            b.sprite->setTexture(nullptr, *v.picture);
        else b.sprite->setTexture(*v.picture);
        break;
    }
}

} // namespace engine

#pragma once

#include "engine/Node.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace content {
struct TimelineDef;
}

// The keyframe animations of a scene file, played on the node tree built from it. The node
// it is added to owns it and advances it every frame while running; its track paths are
// resolved against that node's subtree when it is added. Several timelines may run on one
// node; each sets only the tracks keyed inside its current animation.
class Timeline final : public Component {
public:
    // Usually made by SceneReader; `file` names it in error lines.
    Timeline(std::shared_ptr<const content::TimelineDef> def, std::string file);
    ~Timeline() override;

    void onAdd(Node* owner) override;
    void update(float dt) override;

    // Starts the named animation at its first frame, which applies at once; replaces the
    // current one. A name the file lacks is reported once and plays nothing.
    void play(std::string_view name, bool loop);
    // Applies every track at `frame` and stops there.
    void gotoFrameAndPause(int frame);
    // Stops where it is.
    void stop();

    bool isPlaying() const { return playing_; }
    // The frame shown (whole frames; time between them is kept).
    int currentFrame() const;
    // The animation last started by play, or empty.
    const std::string& currentAnimation() const;
    bool hasAnimation(std::string_view name) const;
    // Seconds the named animation takes once through; 0 (reported once) when there is none.
    double duration(std::string_view name) const;
    float fps() const;
    const std::string& file() const { return file_; }

private:
    struct Binding;
    int findAnimation(std::string_view name) const;
    void bind();
    void apply(double frame, const std::vector<std::size_t>& tracks);
    void applyTrack(std::size_t index, double frame);

    std::shared_ptr<const content::TimelineDef> def_;
    std::string file_;
    std::vector<Binding> bindings_;               // one per track, once added to a node
    std::vector<std::vector<std::size_t>> keyed_; // per animation: tracks with a keyframe inside it
    std::vector<std::size_t> allTracks_;
    int current_ = -1;
    double frame_ = 0.0;
    bool playing_ = false;
    bool loop_ = false;
    bool posed_ = false; // played or sent to a frame at least once
};

} // namespace engine

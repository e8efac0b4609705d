#pragma once

#include "frame/Names.hpp"
#include "story/RubTool.hpp"
#include "story/StoryScene.hpp"

#include "engine/Types.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Timeline;
} // namespace engine

class StoryScene;

// A node shown or hidden when an entry is picked, dropped, released or back at home.
struct Toggle {
    enum class Who { Item, Target, Node };
    Who who;
    bool visible;
    engine::Node* node = nullptr; // for Who::Node; not owned
};
inline Toggle showItem() { return {Toggle::Who::Item, true}; }
inline Toggle hideItem() { return {Toggle::Who::Item, false}; }
inline Toggle showTarget() { return {Toggle::Who::Target, true}; }
inline Toggle hideTarget() { return {Toggle::Who::Target, false}; }
inline Toggle showNode(engine::Node* n) { return {Toggle::Who::Node, true, n}; }
inline Toggle hideNode(engine::Node* n) { return {Toggle::Who::Node, false, n}; }

// One step of a chain: a task button tapped, or an item (a panel piece, a tool) picked up and
// dropped on, or rubbed over, its target.
struct DragEntry {
    enum class Kind {
        Tap,  // the touch itself is the step
        Drop, // done the moment it meets its target
        Rub,  // every move over the target rubs; done when the rub passes its threshold
    };
    enum class Test { Overlap, TargetContainsPoint };

    engine::Node* item = nullptr;   // not owned
    engine::Node* target = nullptr; // not owned; none for a tap
    Kind kind = Kind::Drop;
    Test test = Test::Overlap;

    engine::Timeline* timeline = nullptr; // where the animations below play; not owned
    std::string hint;                     // looped while the entry waits
    std::string pick;                     // the hint stops when it is picked (the timeline is stopped first)
    std::string drop;                     // on the drop
    std::string pickSound;                // "" for none
    std::string dropSound;

    std::vector<Toggle> onPick, onDrop;
    std::vector<Toggle> onRelease; // at the release, while it flies home
    std::vector<Toggle> onRestore; // back home, when its hint returns
    std::optional<int> pickZ;      // local z-order while in hand
    double restoreAfter = 0.5;     // from the release to the hint's return; busy meanwhile

    RubTool rub;                          // Kind::Rub
    engine::Node* rubbingShows = nullptr; // not owned: shown while the item is over what it rubs
    bool busyWhileRubbing = false;        // no new touch while the item is on its target, until lifted or done

    engine::Node* alsoTouched = nullptr; // not owned: a second node a touch may hit (the key in a lock)
    engine::Node* badge = nullptr;       // not owned: shown once the task is done (a task button's tick)

    std::function<void()> step;     // after a tap, a drop or a finished rub
    std::function<void()> picked;   // what a pick does beyond the above
    std::function<void()> restored; // what the return home does beyond the above

    // State.
    engine::Vec2 home; // where it was when added
    bool enabled = false;
    bool dragging = false;
    bool taken = false; // tapped, dropped or rubbed in
};

// The items of a scene's task chain, in order. Only a hinted entry answers the finger; a
// released item flies home and shows its hint again; a dropped or finished one is done for good.
class DragChain {
public:
    // Made with its scene, the chain joins it and answers its touches by default.
    explicit DragChain(StoryScene* scene = nullptr);
    DragChain(const DragChain&) = delete;
    DragChain& operator=(const DragChain&) = delete;
    ~DragChain();
    void attach(StoryScene* scene);

    // Adds an entry; its home is the item's position now. Returns its index.
    int add(DragEntry entry);
    // The names of a numbered family of entries in a name table: items "<item>0" ..., targets
    // "<target>0" ..., animations "<hint>0" ... ("" or null for none), all in one file.
    struct Numbered {
        const char* item;
        const char* target; // null for taps
        std::string hint, pick, drop;
    };
    struct NumberedNames {
        NumberedNames(const content::SceneFile& file, int count, const Numbered& prefixes);
        content::NodeSeries items;
        std::optional<content::NodeSeries> targets;
        std::optional<content::AnimationSeries> hints, picks, drops;
    };
    // An entry for each name, `parent` being the root of their file; everything else as in `like`.
    void addNumbered(engine::Node* parent, engine::Timeline* timeline, const NumberedNames& names,
                     const DragEntry& like = {});

    // Entry i becomes pickable and its hint loops.
    void hint(int i);
    // The same with another animation of the timeline looping as its hint.
    void hint(int i, const std::string& animation);
    // Entry i answers the finger again with no animation (the scene pulses it its own way).
    void offer(int i);
    // Each entry's step, for pieces placed one after another: `after` seconds later (the scene
    // busy meanwhile) the next entry is hinted, and after the last one `last` runs instead.
    void hintInTurn(double after, const std::function<void()>& last);

    enum class Touched { None, Tapped, Picked };
    // The first enabled entry under the point: a tap runs its step, an item is picked up.
    Touched touch(engine::Vec2 point);
    // The item in hand follows the point; a drop or a rub happens when it meets its target.
    void move(engine::Vec2 point);
    // An item still in hand flies home. True when there was one.
    bool release();
    // Whether the touch going on picked an item of this chain: its moves and release come here.
    bool holdsTouch() const { return holdsTouch_; }

    // The badges of the entries taken so far pop up: their tasks are done. Hinting the next
    // entry does this by itself; the end of a chain calls it for the last one.
    void showBadges();

    // The entry being dragged, or -1.
    int dragged() const;
    DragEntry& entry(int i) { return entries_[checked(i)]; }
    const DragEntry& entry(int i) const { return entries_[checked(i)]; }
    int count() const { return int(entries_.size()); }

private:
    std::size_t checked(int i) const;
    bool meets(const DragEntry& e, engine::Vec2 point) const;
    void waits(const DragEntry& e) const;
    void finished(DragEntry& e);
    void apply(const std::vector<Toggle>& toggles, const DragEntry& e) const;
    void dropped(DragEntry& e);
    void rubbed(DragEntry& e);
    void rubEach(DragEntry& e);

    StoryScene* scene_ = nullptr;                   // not owned: the scene that holds the chain
    std::weak_ptr<std::vector<DragChain*>> joined_; // the scene's chains, left when the chain goes
    std::vector<DragEntry> entries_;
    int picked_ = -1;
    bool holdsTouch_ = false;
    BusyHold rubbing_; // busyWhileRubbing: while the item is on its target
};

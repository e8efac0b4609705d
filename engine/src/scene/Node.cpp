/*
 * Implements the scene tree: who owns a node, the order of siblings, their placement, and how they
 * enter and leave the stage. A node from create() waits in the autorelease pool until addChild
 * takes it over; removeChild hands it back, and the pool frees it at the end of the frame unless
 * it is claimed or retained. onEnter and onExit run down the tree and keep running_ in step.
 * Siblings are sorted late, when children() is read after a change. Actions and timers sit in
 * shared managers under the node's pointer, so the destructor has to sign off there.
 */
#include "engine/Node.hpp"

#include "action/ActionManager.hpp"
#include "action/Scheduler.hpp"
#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Scene.hpp"
#include "scene/AutoreleasePool.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>
#include <numbers>

namespace engine {
namespace {

// Arrival counter: keeps equal local z in the order children were added.
std::uint64_t gArrival = 0;

// The control character in front keeps this key apart from a plain "update" that a caller may pass
// to schedule().
constexpr std::string_view kUpdateKey = "\x01update";

#if defined(HEARTMEND_POISON_NODES)
// Freed node memory waits here, filled with 0xDD, before it goes back to the heap: a stale
// pointer then finds a dead mark and a broken vtable rather than a newer node.
constexpr std::size_t kQuarantined = 4096;
std::deque<void*>& quarantine() {
    static auto* q = new std::deque<void*>(); // never destroyed: nodes are freed during exit
    return *q;
}
#endif

} // namespace

void* Node::operator new(std::size_t size) { return ::operator new(size); }

void Node::operator delete(void* p, std::size_t size) noexcept {
#if defined(HEARTMEND_POISON_NODES)
    if (!p) return;
    std::memset(p, 0xDD, size);
    auto& q = quarantine();
    q.push_back(p);
    // The 4097th freed block pushes the oldest one out to the heap, so at most 4096 wait here
    // between calls.
    if (q.size() > kQuarantined) {
        ::operator delete(q.front());
        q.pop_front();
    }
#else
    (void)size;
    ::operator delete(p);
#endif
}

// Null passes, because callers such as addChild report it themselves and carry on; a dead node
// ends the program.
void requireAlive(const Node* node, const char* what) {
    if (!node || node->isAlive()) return;
    logError("%s: a node was used after it was freed (a node that has no parent at the end of "
             "its frame is freed; retain() keeps it)",
             what);
    std::abort();
}

Node::Node() = default;

Node* Node::create() {
    Node* node = new Node();
    autorelease(node);
    return node;
}

// The parent and the shared managers let go of the pointer first, and only then are the children
// dealt with. Only nodes with components were registered as component owners, so the others skip
// that call.
Node::~Node() {
    if (parent_) parent_->detachChild(this);
    ActionManager::instance().removeAll(this);
    Scheduler::instance().unscheduleAll(this);
    if (!components_.empty()) Scheduler::instance().removeComponentOwner(this);
    Director::instance().eventDispatcher().removeListenersForNode(this);
    AutoreleasePool::instance().release(this);
    std::vector<Node*> children;
    // The list is emptied before any child is freed, so hooks and destructors that run below find
    // no half-removed children here. With parent_ cleared, a child's own destructor does not come
    // back to detach itself.
    children.swap(children_);
    for (Node* child : children) {
        child->parent_ = nullptr;
        // A kept child outlives its parent, off the stage.
        if (child->retainCount() > 0 && child->running_) child->onExit();
        // An unheld child is deleted on the spot, which takes its own subtree the same way; a
        // retained one moves to the pool.
        letGo(child);
    }
    alive_ = 0;
}

void Node::release() {
    if (holds_ <= 0) {
        logError("release: node '%s' is not retained", name_.c_str());
        return;
    }
    // Nothing else to do: a node without a parent is in the pool, which frees it once unheld.
    --holds_;
}

// --- tree ---

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ, int tag) {
    addChild(child, localZ);
    // Checked again because the add may have been refused, or the child's onEnter may have moved
    // it. The tag is set after onEnter has run, so that hook still sees the old one.
    if (child && child->parent_ == this) child->tag_ = tag;
}

void Node::addChild(Node* child, int localZ, std::string_view name) {
    addChild(child, localZ);
    if (child && child->parent_ == this) child->name_ = name;
}

void Node::addChild(Node* child, int localZ) {
    requireAlive(this, "addChild");
    requireAlive(child, "addChild");
    if (!child) {
        logError("addChild: null child for node '%s'", name_.c_str());
        return;
    }
    if (child == this || child->parent_) {
        logError("addChild: node '%s' already has a parent", child->name_.c_str());
        return;
    }
    // The child has no parent at this point, so it can turn up on this walk only as the root of
    // the tree that holds this node.
    for (const Node* p = this; p; p = p->parent_) {
        if (p == child) {
            logError("addChild: node '%s' would become its own ancestor", child->name_.c_str());
            return;
        }
    }
    // Ownership passes from the pool to this node here.
    AutoreleasePool::instance().release(child);
    child->parent_ = this;
    child->localZ_ = localZ;
    child->arrival_ = ++gArrival;
    children_.push_back(child);
    childrenDirty_ = true;
    // Under a running parent the child enters at once. Otherwise it waits for the parent's own
    // onEnter, which walks the children.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Only undoes the link: no hooks run and nothing is freed, so the caller has to see to both.
void Node::detachChild(Node* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    // onExit runs while the child is still attached, so the hook can reach its parent and scene.
    if (child->running_) child->onExit();
    // onExit may already have moved it elsewhere.
    if (child->parent_ != this) return;
    detachChild(child);
    // Pooled rather than deleted, so the caller can still use the child or add it elsewhere within
    // the frame.
    autorelease(child);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back());
}

// The reference is to the live list, which adding or removing a child changes; code that may do so
// while looping needs a copy, as forEachChild makes.
const std::vector<Node*>& Node::children() const {
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    // Lower z comes first, and equal z goes by arrival. Arrivals 5, 6 and 7 with z 0, -1 and 0 end
    // up as 6, 5, 7.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* child : children())
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children())
        if (child->tag_ == tag) return child;
    return nullptr;
}

// Null when the topmost node is not a Scene, as in a subtree that has been taken off the tree.
Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    // A new arrival number puts the node last among equals even when z stays the same: with A and
    // B both at 0, setting A to 0 again gives B, A.
    arrival_ = ++gArrival;
    if (parent_) parent_->childrenDirty_ = true;
}

// --- geometry ---

Affine Node::nodeToParentTransform() const {
    // The pivot is the point that lands on position_ and that scaling and rotation turn about.
    // With size 100 x 50, anchor 0.5, 0.5 and position 200, 100, the pivot is 50, 25 and the
    // unscaled node's corner falls at 150, 75. When the anchor is ignored, adding the pivot back
    // puts that corner at 200, 100.
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    Vec2 p = position_;
    if (ignoreAnchor_) p = p + pivot;
    // Clockwise in a y-up space.
    const float rad = rotation_ * std::numbers::pi_v<float> / 180.f;
    const float cs = rotation_ == 0.f ? 1.f : std::cos(rad);
    const float sn = rotation_ == 0.f ? 0.f : std::sin(rad);
    Affine t;
    t.a = scaleX_ * cs;
    // At 90 degrees a is 0 and b is -1, so the node's x axis points down, which is the clockwise
    // turn.
    t.b = -scaleX_ * sn;
    t.c = scaleY_ * sn;
    t.d = scaleY_ * cs;
    t.tx = p.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = p.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor goes on the left, so a point passes through the node's own transform first and
    // the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// The box is in the parent's space and covers the node's own size only, not its children. All four
// corners are needed because of rotation: 100 x 50 turned by 90 degrees gives a box 50 wide and
// 100 tall.
Rect Node::boundingBox() const {
    const Affine t = nodeToParentTransform();
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({size_.width, 0}), t.apply({size_.width, size_.height}),
                             t.apply({0, size_.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// --- actions and timers ---

Action* Node::runAction(ActionPtr action) {
    requireAlive(this, "runAction");
    if (!action) {
        logError("runAction: null action on node '%s'", name_.c_str());
        return nullptr;
    }
    return ActionManager::instance().add(this, std::move(action));
}

void Node::stopAllActions() { ActionManager::instance().removeAll(this); }

void Node::stopAction(Action* action) { ActionManager::instance().remove(this, action); }

void Node::stopActionByTag(int tag) { ActionManager::instance().removeByTag(this, tag); }

int Node::numberOfRunningActions() const { return ActionManager::instance().count(this); }

void Node::schedule(std::function<void(float)> fn, float interval, std::string_view key) {
    if (!fn) {
        logError("schedule: empty callback for key '%.*s'", int(key.size()), key.data());
        return;
    }
    Scheduler::instance().schedule(this, std::move(fn), interval, key);
}

void Node::unschedule(std::string_view key) { Scheduler::instance().unschedule(this, key); }

bool Node::isScheduled(std::string_view key) const { return Scheduler::instance().isScheduled(this, key); }

// The callback holds a bare this, so it must not outlast the node; onExit and the destructor both
// unschedule for that reason.
void Node::scheduleUpdate() {
    Scheduler::instance().schedule(
        this, [this](float dt) { update(dt); }, 0.f, kUpdateKey);
}

void Node::unscheduleUpdate() { Scheduler::instance().unschedule(this, kUpdateKey); }

Component* Node::addComponent(std::unique_ptr<Component> component) {
    if (!component) {
        logError("addComponent: null component on node '%s'", name_.c_str());
        return nullptr;
    }
    Component* raw = component.get();
    // onAdd runs before the component joins the list, so it does not find itself among the node's
    // components yet.
    raw->onAdd(this);
    components_.push_back(std::move(component));
    Scheduler::instance().addComponentOwner(this);
    return raw;
}

void Node::updateComponents(float dt) {
    // By index: a component may add another, which then waits for the next frame.
    const std::size_t end = components_.size();
    // running_ is read again each round, so a component that takes the node off the stage stops
    // the ones after it.
    for (std::size_t i = 0; i < end && running_; ++i) components_[i]->update(dt);
}

// --- physics ---

void Node::setPhysicsBody(std::unique_ptr<PhysicsBody> body) {
    // The old body loses its link before the assignment destroys it. A null body just removes the
    // old one.
    if (body_) body_->node_ = nullptr;
    body_ = std::move(body);
    if (body_) body_->node_ = this;
}

// --- stage hooks ---

namespace {

// The hooks may change the tree, so they walk a copy of it.
template <class F>
void forEachChild(const std::vector<Node*>& children, F f) {
    // The copy can list a child that a hook has since moved, which is why callers check parent_
    // and running_ before each call.
    std::vector<Node*> copy = children;
    for (Node* child : copy) f(child);
}

} // namespace

void Node::onEnter() {
    // Set before the walk, so a child added by a hook is entered by addChild itself; the running_
    // check then keeps the walk from entering it twice.
    running_ = true;
    forEachChild(children(), [this](Node* c) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChild(children(), [this](Node* c) {
        if (c->parent_ == this && c->running_) c->onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    // Cleared first, so a child added during the exit is not entered.
    running_ = false;
    Scheduler::instance().unscheduleAll(this);
    forEachChild(children(), [this](Node* c) {
        if (c->parent_ == this && c->running_) c->onExit();
    });
}

void Node::draw(RenderQueue&, const Affine&, std::uint8_t, Color3B) {}

const std::string& Node::pictureFile() const {
    static const std::string kNone;
    return kNone;
}

} // namespace engine

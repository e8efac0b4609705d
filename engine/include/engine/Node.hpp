#pragma once

#include "engine/Types.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Component;
class PhysicsBody;
class RenderQueue;
class Scene;

using ActionPtr = std::unique_ptr<Action>;

// A node of the scene graph. The graph owns its nodes: a parent owns its children, the
// director owns the running scene, and a node that has no parent yet (just made by a
// factory, or just removed) is held by the autorelease pool and freed at the end of the
// frame unless it is added somewhere first. A node built one frame and added on a later one
// must be kept with retain() (or a Retained handle) meanwhile. Everything else holds plain,
// non-owning pointers.
class Node {
public:
    static Node* create();
    virtual ~Node();

    // Debug builds poison the memory of freed nodes and hold it back a while, so that a node
    // used after the pool freed it fails loudly instead of reading a newer node.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Called by factories after construction; false means the object is deleted.
    virtual bool init() { return true; }

    // --- keeping a node across frames ---
    // While retained, a node is freed neither by the pool nor with its parent (it just loses
    // the parent). Every retain() needs its release(); a released node that then has no
    // parent is freed at the end of the frame.
    void retain() { ++holds_; }
    void release();
    int retainCount() const { return holds_; }
    // False once the node was destroyed (meaningful only while its memory is poisoned).
    bool isAlive() const { return alive_ == kAliveMark; }

    // --- tree ---
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, std::string_view name);
    void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    Node* parent() const { return parent_; }
    // Children in drawing order (local z, then insertion order).
    const std::vector<Node*>& children() const;
    Node* getChildByName(std::string_view name) const;
    Node* getChildByTag(int tag) const;
    // The scene this node is in, or null.
    Scene* scene() const;

    // --- properties ---
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int localZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    // Drawing order across the whole tree: higher draws later; equal values keep tree order.
    float globalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }

    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    // Normalised: (0,0) bottom left, (0.5,0.5) centre of the content.
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size s) { size_ = s; }
    // Layers and scenes place their bottom-left corner at the position whatever the anchor;
    // the anchor still is the pivot for scale and rotation.
    bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setIgnoreAnchorForPosition(bool v) { ignoreAnchor_ = v; }

    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Uniform scale; reads the x scale.
    float scale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Opacity and colour multiply down the tree.
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    // A group is drawn whole into a layer of its own while partly transparent, and the layer at
    // its opacity: a panel fades as one picture, not as a stack of see-through pieces.
    bool isOpacityGroup() const { return opacityGroup_; }
    void setOpacityGroup(bool group) { opacityGroup_ = group; }
    Color3B color() const { return color_; }
    void setColor(Color3B c) { color_ = c; }

    // --- geometry ---
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Axis-aligned box of the content rectangle in the parent's space.
    Rect boundingBox() const;

    // --- actions and timers ---
    // Starts on the next frame; the returned pointer stays valid until the action ends or is stopped.
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    int numberOfRunningActions() const;

    // Calls fn(elapsed) every interval seconds (0: every frame) while the node is running,
    // until unscheduled or the node leaves the stage. A second schedule under a key replaces the first.
    void schedule(std::function<void(float)> fn, float interval, std::string_view key);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    // Calls update(dt) every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // Components (timelines) are owned by the node and updated every frame while it runs.
    Component* addComponent(std::unique_ptr<Component> component);

    // --- physics ---
    void setPhysicsBody(std::unique_ptr<PhysicsBody> body);
    PhysicsBody* physicsBody() const { return body_.get(); }

    // --- stage hooks ---
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();

    // Appends this node's drawables; children are visited by the renderer.
    virtual void draw(RenderQueue& queue, const Affine& world, std::uint8_t opacity, Color3B color);
    // The picture a sprite shows (for traces and node paths), or empty.
    virtual const std::string& pictureFile() const;

protected:
    Node();

private:
    friend class Director;
    friend class Scheduler;
    static constexpr std::uint32_t kAliveMark = 0x4e6f6465; // "Node"
    std::uint32_t alive_ = kAliveMark;
    int holds_ = 0;

    void sortChildren() const;
    void updateComponents(float dt);
    void detachChild(Node* child);
    void setParent(Node* p) { parent_ = p; }

    std::string name_;
    int tag_ = -1;
    int localZ_ = 0;
    float globalZ_ = 0.f;
    std::uint64_t arrival_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    bool opacityGroup_ = false;
    Color3B color_ = kWhite;
    bool running_ = false;

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_; // owned
    mutable bool childrenDirty_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<PhysicsBody> body_;
};

// Hands a freshly made node to the autorelease pool (what factories do).
void autorelease(Node* node);

// Ends the run with a clear line when a node is used after it was freed.
void requireAlive(const Node* node, const char* what);

// Keeps a node alive for as long as the handle holds it (a retain that the handle's end
// releases). Converts to the plain pointer, so it passes wherever a node does.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(T* node) : node_(node) {
        if (node_) node_->retain();
    }
    Retained(const Retained& other) : Retained(other.node_) {}
    Retained(Retained&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
    Retained& operator=(const Retained& other) {
        if (this != &other) *this = other.node_;
        return *this;
    }
    Retained& operator=(Retained&& other) noexcept {
        if (this != &other) {
            reset();
            node_ = other.node_;
            other.node_ = nullptr;
        }
        return *this;
    }
    Retained& operator=(T* node) {
        if (node) node->retain();
        reset();
        node_ = node;
        return *this;
    }
    ~Retained() { reset(); }

    void reset() {
        if (T* n = node_) {
            node_ = nullptr;
            n->release();
        }
    }
    T* get() const { return node_; }
    T* operator->() const { return node_; }
    operator T*() const { return node_; }

private:
    T* node_ = nullptr;
};

// The usual factory body: construct, init, autorelease; delete and return null on failure.
template <class T, class... Args>
T* makeNode(Args&&... args) {
    T* node = new T();
    if (!node->init(std::forward<Args>(args)...)) {
        delete node;
        return nullptr;
    }
    autorelease(node);
    return node;
}

// Something a node owns and updates every frame while running (a timeline, for one).
class Component {
public:
    virtual ~Component() = default;
    virtual void onAdd(Node* owner) { owner_ = owner; }
    virtual void update(float dt) = 0;
    Node* owner() const { return owner_; }

protected:
    Node* owner_ = nullptr;
};

} // namespace engine

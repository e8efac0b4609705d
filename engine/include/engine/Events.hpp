#pragma once

#include "engine/Types.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

// One finger. Locations are in view pixels (origin top left), as the platform reports them;
// location() gives the point in world (design) coordinates.
class Touch {
public:
    Touch(int id, Vec2 viewPoint, Vec2 startViewPoint) : id_(id), view_(viewPoint), start_(startViewPoint) {}
    int id() const { return id_; }
    Vec2 locationInView() const { return view_; }
    Vec2 startLocationInView() const { return start_; }
    Vec2 location() const;

private:
    int id_;
    Vec2 view_;
    Vec2 start_;
};

// Key codes as the game sees them; the back key shares its code with escape.
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Escape = 6,
    Backspace = 7,
    Other = 1000,
};

struct Acceleration {
    double x = 0, y = 0, z = 0, timestamp = 0;
};

class PhysicsContact;

class EventListener {
public:
    enum class Type { Touch, Keyboard, Acceleration, Contact };
    virtual ~EventListener() = default;
    Type type() const { return type_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }

protected:
    explicit EventListener(Type t) : type_(t) {}

private:
    Type type_;
    bool enabled_ = true;
};

class TouchListener final : public EventListener {
public:
    static std::unique_ptr<TouchListener> create() { return std::unique_ptr<TouchListener>(new TouchListener()); }
    // A claimed touch is not offered to the listeners after this one.
    bool swallowTouches = false;
    // Returns whether the touch is claimed; only a claiming listener gets moved, ended and cancelled.
    std::function<bool(Touch&)> onTouchBegan;
    std::function<void(Touch&)> onTouchMoved;
    std::function<void(Touch&)> onTouchEnded;
    std::function<void(Touch&)> onTouchCancelled;

private:
    TouchListener() : EventListener(Type::Touch) {}
};

class KeyboardListener final : public EventListener {
public:
    static std::unique_ptr<KeyboardListener> create() {
        return std::unique_ptr<KeyboardListener>(new KeyboardListener());
    }
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;

private:
    KeyboardListener() : EventListener(Type::Keyboard) {}
};

class AccelerationListener final : public EventListener {
public:
    static std::unique_ptr<AccelerationListener> create(std::function<void(const Acceleration&)> fn) {
        auto l = std::unique_ptr<AccelerationListener>(new AccelerationListener());
        l->onAcceleration = std::move(fn);
        return l;
    }
    std::function<void(const Acceleration&)> onAcceleration;

private:
    AccelerationListener() : EventListener(Type::Acceleration) {}
};

class ContactListener final : public EventListener {
public:
    static std::unique_ptr<ContactListener> create() { return std::unique_ptr<ContactListener>(new ContactListener()); }
    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<bool(PhysicsContact&)> onContactPreSolve;
    std::function<void(PhysicsContact&)> onContactPostSolve;

private:
    ContactListener() : EventListener(Type::Contact) {}
};

// Owns every listener. Listeners bound to a node are asked in drawing order, the node drawn
// on top first, and only while the node is on the stage; fixed-priority listeners are asked
// by priority (below 0 before the node-bound ones, above 0 after them). A fixed-priority
// listener may have an owner node: it then hears only while the owner is on the stage and
// goes when the owner is freed, so its captures never outlive what they point at.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    EventListener* addListenerWithSceneGraphPriority(std::unique_ptr<EventListener> listener, Node* node);
    EventListener* addListenerWithFixedPriority(std::unique_ptr<EventListener> listener, int priority,
                                                Node* owner = nullptr);
    void removeListener(EventListener* listener);
    void removeListenersForNode(Node* node);
    void removeAllListeners();
    std::size_t listenerCount() const;

    // While disabled (during a scene fade) nothing is delivered.
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }

    // Called by the platform with view-pixel points.
    void touchBegan(Vec2 viewPoint);
    void touchMoved(Vec2 viewPoint);
    void touchEnded(Vec2 viewPoint);
    void touchCancelled(Vec2 viewPoint);
    void keyPressed(KeyCode code);
    void keyReleased(KeyCode code);
    void acceleration(const Acceleration& a);
    void setAccelerometerEnabled(bool e) { accelerometer_ = e; }

    // Asked before every listener, even during a fade, with the world point of a new touch;
    // a touch it takes (true) goes nowhere else, moves and end included. It outlives
    // removeAllListeners: the host's own screens sit above whatever the game does.
    void setTouchInterceptor(std::function<bool(Vec2 worldPoint)> interceptor) {
        interceptor_ = std::move(interceptor);
    }
    bool isAccelerometerEnabled() const { return accelerometer_; }
    // The touch under way went to the interceptor.
    bool touchIntercepted() const { return intercepted_; }

private:
    struct Entry;
    enum class Phase { Moved, Ended, Cancelled };
    EventListener* add(std::unique_ptr<EventListener> listener, Node* node, int priority, Node* owner);
    // Live listeners of a type in asking order: fixed below 0, node-bound top-most first, fixed above.
    std::vector<Entry*> orderFor(EventListener::Type type);
    bool deliverable(const Entry* e) const;
    Entry* entryOf(const EventListener* listener);
    void finishTouch(Phase phase, Vec2 viewPoint);
    void purge();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<TouchListener*> claimed_;
    Vec2 touchStart_;
    std::function<bool(Vec2)> interceptor_;
    bool intercepted_ = false;
    bool enabled_ = true;
    bool accelerometer_ = false;
    int dispatching_ = 0;
    std::uint64_t order_ = 0;
};

} // namespace engine

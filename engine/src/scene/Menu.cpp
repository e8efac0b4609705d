#include "engine/Menu.hpp"

#include "engine/Director.hpp"
#include "engine/Events.hpp"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItemImage*> items) { return create(std::vector<MenuItemImage*>(items)); }

Menu* Menu::create(const std::vector<MenuItemImage*>& items) { return makeNode<Menu>(items); }

bool Menu::init(const std::vector<MenuItemImage*>& items) {
    // Full screen and placed by its corner, so item positions read as positions in the parent.
    setContentSize(Director::instance().visibleSize());
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    for (MenuItemImage* item : items)
        if (item) addChild(item);
    return true;
}

// The node's own teardown takes its listener.
Menu::~Menu() = default;

bool Menu::visibleInTree() const {
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    const auto& kids = children();
    // Top-most first: later children draw over earlier ones.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const Vec2 local = item->convertToNodeSpace(worldPoint);
        const Size s = item->contentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::forgetLostSelection() {
    // The pressed item may have been taken out of the menu (and freed) since the touch began.
    if (!selected_) return;
    for (Node* child : children())
        if (child == selected_) return;
    selected_ = nullptr;
}

void Menu::onEnter() {
    Node::onEnter();
    if (listener_) return;
    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](Touch& touch) {
        if (!isRunning() || !enabled_ || !visibleInTree()) return false;
        selected_ = itemAt(touch.location());
        if (!selected_) return false;
        selected_->select();
        return true;
    };
    listener->onTouchMoved = [this](Touch& touch) {
        forgetLostSelection();
        MenuItemImage* now = itemAt(touch.location());
        if (now == selected_) return;
        if (selected_) selected_->unselect();
        selected_ = now;
        if (selected_) selected_->select();
    };
    listener->onTouchEnded = [this](Touch& touch) {
        forgetLostSelection();
        MenuItemImage* item = selected_;
        selected_ = nullptr;
        if (!item) return;
        item->unselect();
        if (itemAt(touch.location()) == item && enabled_) item->activate();
    };
    listener->onTouchCancelled = [this](Touch&) {
        forgetLostSelection();
        if (selected_) selected_->unselect();
        selected_ = nullptr;
    };
    listener_ = Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(std::move(listener), this);
}

void Menu::onExit() {
    // By node, not by pointer: a removeAllListeners since entry may have freed ours, and
    // a newer listener may live at its address.
    if (listener_) Director::instance().eventDispatcher().removeListenersForNode(this);
    listener_ = nullptr;
    selected_ = nullptr;
    Node::onExit();
}

} // namespace engine

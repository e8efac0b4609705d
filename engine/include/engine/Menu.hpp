#pragma once

#include "engine/Node.hpp"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class Sprite;
class EventListener;

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage*)>;

    static MenuItemImage* create(const std::string& normalFile, const std::string& pressedFile, Callback callback);
    bool init(const std::string& normalFile, const std::string& pressedFile, Callback callback);
    bool init() override { return true; }

    // The item takes the sprite into its tree; the old one is removed.
    void setNormalImage(Sprite* sprite);
    void setPressedImage(Sprite* sprite);
    Sprite* normalImage() const { return normal_; }
    Sprite* pressedImage() const { return pressed_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }

    void select();
    void unselect();
    void activate();
    const std::string& pictureFile() const override;

private:
    void showPressed(bool pressed);

    Sprite* normal_ = nullptr;  // child
    Sprite* pressed_ = nullptr; // child
    Callback callback_;
    bool enabled_ = true;
};

// Holds image items and claims a touch that starts on a visible, enabled item; a hidden or
// disabled menu lets every touch through. It covers the design area from its position (its
// bottom-left corner, (0, 0) at first), so item positions read as positions in its parent.
class Menu : public Node {
public:
    static Menu* create(std::initializer_list<MenuItemImage*> items);
    static Menu* create(const std::vector<MenuItemImage*>& items);
    bool init(const std::vector<MenuItemImage*>& items);
    bool init() override { return init(std::vector<MenuItemImage*>{}); }
    ~Menu() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }

    void onEnter() override;
    void onExit() override;

private:
    MenuItemImage* itemAt(Vec2 worldPoint) const;
    bool visibleInTree() const;
    void forgetLostSelection();

    bool enabled_ = true;
    MenuItemImage* selected_ = nullptr;
    EventListener* listener_ = nullptr; // owned by the dispatcher
};

} // namespace engine

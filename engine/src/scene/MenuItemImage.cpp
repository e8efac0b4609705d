/*
 * Builds a button from one or two child sprites laid over each other, one seen at rest and one
 * while pressed, and runs a callback when activated. Menu drives it: select and unselect follow
 * the finger and only switch which sprite is visible, while activate runs the callback. The item
 * takes its size from the normal picture, and Menu tests touches against that size.
 */
#include "engine/Menu.hpp"
#include "engine/Sprite.hpp"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile, Callback callback) {
    return makeNode<MenuItemImage>(normalFile, pressedFile, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& pressedFile, Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    setNormalImage(Sprite::create(normalFile));
    setPressedImage(pressedFile.empty() ? nullptr : Sprite::create(pressedFile));
    return true;
}

namespace {

void placeImage(Sprite* sprite) {
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
}

} // namespace

void MenuItemImage::setNormalImage(Sprite* sprite) {
    if (sprite == normal_) return;
    if (normal_) normal_->removeFromParent();
    normal_ = sprite;
    if (!normal_) {
        setContentSize({});
        return;
    }
    placeImage(normal_);
    addChild(normal_);
    setContentSize(normal_->contentSize());
    // The new sprite arrives visible or not as its maker left it, so both pictures are set back to
    // the resting state.
    showPressed(false);
}

void MenuItemImage::setPressedImage(Sprite* sprite) {
    if (sprite == pressed_) return;
    if (pressed_) pressed_->removeFromParent();
    pressed_ = sprite;
    // Null leaves the item with its normal picture only, which showPressed then keeps up even
    // while pressed.
    if (!pressed_) return;
    placeImage(pressed_);
    addChild(pressed_);
    showPressed(false);
}

void MenuItemImage::showPressed(bool pressed) {
    // Without a pressed picture the normal one stays up.
    const bool swap = pressed && pressed_;
    if (normal_) normal_->setVisible(!swap);
    if (pressed_) pressed_->setVisible(swap);
}

void MenuItemImage::select() { showPressed(true); }

void MenuItemImage::unselect() { showPressed(false); }

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    // Copied: the callback may replace itself (setCallback) while it runs.
    Callback cb = callback_;
    cb(this);
}

const std::string& MenuItemImage::pictureFile() const { return normal_ ? normal_->pictureFile() : Node::pictureFile(); }

} // namespace engine

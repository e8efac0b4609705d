#include "story/Character.hpp"

#include "frame/Content.hpp"

#include "engine/Timeline.hpp"

Character Character::load(engine::Node* parent, const char* childName, const std::string& file) {
    Character c;
    c.node = content::child(parent, childName);
    c.idleTimeline = content::timeline(c.node, file);
    c.idleTimeline->gotoFrameAndPause(0);
    c.storyTimeline = content::timeline(c.node, file);
    c.storyTimeline->gotoFrameAndPause(0);
    c.idleTimeline->play("Breathing", true);
    return c;
}

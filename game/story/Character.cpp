#include "story/Character.hpp"

#include "frame/Content.hpp"
#include "story/Panel.hpp"

#include "engine/Timeline.hpp"

Character Character::load(engine::Node* parent, const char* childName, const std::string& file) {
    Character c;
    c.node = content::child(parent, childName);
    c.idleTimeline = pausedTimeline(c.node, file);
    c.storyTimeline = pausedTimeline(c.node, file);
    c.idleTimeline->play("Breathing", true);
    return c;
}

Character Character::load(engine::Node* parent, const CastName& cast) {
    Character c;
    c.node = content::child(parent, cast.node);
    c.idleTimeline = pausedTimeline(c.node, cast.file());
    c.storyTimeline = pausedTimeline(c.node, cast.file());
    c.idleTimeline->play(cast.breathing, true);
    return c;
}

/*
 * Loads a character with two timelines from the same file, so breathing can loop on one while the
 * other changes animations.
 */
#include "story/Character.hpp"

#include "frame/Content.hpp"
#include "story/Panel.hpp"

#include "engine/Timeline.hpp"

Character Character::load(engine::Node* parent, const CastName& cast) {
    Character c;
    c.node = content::child(parent, cast.node);
    c.idleTimeline = pausedTimeline(c.node, cast.file());
    c.storyTimeline = pausedTimeline(c.node, cast.file());
    c.idleTimeline->play(cast.breathing, true);
    return c;
}

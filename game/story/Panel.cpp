#include "story/Panel.hpp"

#include "frame/Content.hpp"

#include "engine/Timeline.hpp"

engine::Timeline* pausedTimeline(engine::Node* node, const std::string& file) {
    engine::Timeline* t = content::timeline(node, file);
    t->gotoFrameAndPause(0);
    return t;
}

Panel Panel::load(engine::Node* parent, const content::Embedded& panel) {
    Panel p;
    p.node = content::child(parent, panel.node);
    // It fades in and out as one picture: its pieces lie over its own back.
    p.node->setOpacityGroup(true);
    p.timeline = pausedTimeline(p.node, panel.file());
    return p;
}

/*
 * Turns times into the waits between them: 0.5, 0.5, 2 becomes wait 0.5, call, call, wait 1.5,
 * call.
 */
#include "story/Steps.hpp"

#include "engine/Action.hpp"
#include "engine/Node.hpp"

#include <vector>

void runTimed(engine::Node* node, std::initializer_list<TimedStep> steps) { runTimed(node, std::vector<TimedStep>(steps)); }

void runTimed(engine::Node* node, const std::vector<TimedStep>& steps) {
    std::vector<engine::ActionPtr> actions;
    double now = 0;
    for (const TimedStep& step : steps) {
        // A time earlier than the previous one adds no wait, so its callback follows at once.
        if (step.at > now) actions.push_back(engine::DelayTime::create(step.at - now));
        now = step.at > now ? step.at : now;
        actions.push_back(engine::CallFunc::create(step.action));
    }
    if (!actions.empty()) node->runAction(engine::Sequence::create(std::move(actions)));
}

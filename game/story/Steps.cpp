/*
 * Turns moments counted from the start into one sequence of waits and callbacks on a node.
 */
#include "story/Steps.hpp"

#include "engine/Action.hpp"
#include "engine/Check.hpp"
#include "engine/Log.hpp"
#include "engine/Node.hpp"

#include <vector>

void runTimed(engine::Node* node, std::initializer_list<TimedStep> steps) {
    runTimed(node, std::vector<TimedStep>(steps));
}

// Moments at 0.5, 0.5 and 2 become a wait of 0.5, two callbacks in listed order, a wait of 1.5 and
// the last callback.
void runTimed(engine::Node* node, const std::vector<TimedStep>& steps) {
    std::vector<engine::ActionPtr> actions;
    double now = 0;
    for (const TimedStep& step : steps) {
        if (step.at < now) {
            // Listing order would win over the times, and a held table would free the scene early.
            HEARTMEND_CHECK(false, "a timed sequence goes back in time: list its moments in time order");
            engine::logError("timed sequence: %.3f s listed after %.3f s, run at once", step.at, now);
        }
        if (step.at > now) actions.push_back(engine::DelayTime::create(step.at - now));
        // Kept from going back, so the waits after a misplaced moment still end on time.
        now = step.at > now ? step.at : now;
        actions.push_back(engine::CallFunc::create(step.action));
    }
    if (!actions.empty()) node->runAction(engine::Sequence::create(std::move(actions)));
}

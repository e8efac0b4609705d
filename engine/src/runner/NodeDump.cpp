/*
 * Reports a node or a stored setting as one trace event, reading state and changing nothing in it.
 * A missing node or setting still gives an event, so whoever reads the trace can tell absence from
 * silence.
 */
#include "runner/NodeDump.hpp"

#include "engine/Node.hpp"
#include "engine/Settings.hpp"
#include "engine/Trace.hpp"

#include <cmath>

namespace engine::runner {
namespace {

// Positions and scales are floats; three decimals keep 0.1f reading as 0.1.
double rounded(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

} // namespace

void traceNode(const std::string& path, const Node* node) {
    if (!node) {
        trace::event("node", {{"path", path}, {"found", false}});
        return;
    }
    const std::string& picture = node->pictureFile();
    // Opacity is widened to long long so it is traced as a number. An empty picture name becomes
    // null rather than an empty string.
    trace::event("node", {{"path", path},
                          {"found", true},
                          {"visible", node->isVisible()},
                          {"opacity", static_cast<long long>(node->opacity())},
                          {"x", rounded(node->position().x)},
                          {"y", rounded(node->position().y)},
                          {"scale_x", rounded(node->scaleX())},
                          {"scale_y", rounded(node->scaleY())},
                          {"picture", picture.empty() ? trace::Value(nullptr) : trace::Value(picture)}});
}

void traceSetting(const std::string& key) {
    // Null stays in place when nothing is stored. A value that is neither bool nor int must be a
    // string, as std::get throws for any other type.
    trace::Value value = nullptr;
    if (auto stored = Settings::instance().get(key)) {
        if (auto* b = std::get_if<bool>(&*stored)) value = *b;
        else if (auto* i = std::get_if<int>(&*stored)) value = static_cast<long long>(*i);
        else value = std::get<std::string>(*stored);
    }
    trace::event("setting", {{"key", key}, {"value", value}});
}

} // namespace engine::runner

/*
 * Logs a text under its key the first time and stays silent until the keys are cleared.
 */
#include "content/ReportOnce.hpp"

#include "engine/Log.hpp"

namespace engine::content {

ReportOnce& ReportOnce::instance() {
    static ReportOnce once;
    return once;
}

bool ReportOnce::report(const std::string& key, const std::string& text) {
    if (!keys_.insert(key).second) return false;
    logError("%s", text.c_str());
    return true;
}

} // namespace engine::content

/*
 * Keeps one process-wide list of required content; the function-local static is built on first
 * use, so code running during static initialisation can already call require().
 */
#include "engine/ContentCheck.hpp"

namespace engine::content {
namespace {

std::vector<Requirement>& registry() {
    static std::vector<Requirement> list;
    return list;
}

} // namespace

void require(std::string file, std::vector<std::string> nodes, std::vector<std::string> animations) {
    registry().push_back({std::move(file), std::move(nodes), std::move(animations)});
}

const std::vector<Requirement>& requirements() { return registry(); }

void clearRequirements() { registry().clear(); }

} // namespace engine::content

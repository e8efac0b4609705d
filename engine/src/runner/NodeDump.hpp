#pragma once

#include <string>

namespace engine {
class Node;
}

namespace engine::runner {

// The `node` trace event: the node's own state, or found=false for null.
void traceNode(const std::string& path, const Node* node);
// The `setting` trace event: the stored value, null when the key was never written.
void traceSetting(const std::string& key);

} // namespace engine::runner

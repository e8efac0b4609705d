/*
 * Records name lookups and writes them out as tab-separated lines. Nothing is kept until start()
 * is called; after that the sets drop repeats and give write() its sorted order.
 */
#include "content/LookupLog.hpp"

#include "content/SourceFile.hpp"

#include <fstream>
#include <vector>

namespace engine::content {

LookupLog& LookupLog::instance() {
    static LookupLog log;
    return log;
}

void LookupLog::node(const Node* parent, std::string_view name) {
    if (!on_ || !parent) return;
    const std::string* file = SourceFile::of(parent);
    std::vector<const Node*> chain;
    // Stops at the node whose parent belongs to another file, leaving that root out of the path:
    // "Ok" asked for under the root's child "Panel" is logged as "Panel/Ok", and under the root
    // itself as "Ok".
    for (const Node* n = parent; n && SourceFile::of(n) == file && SourceFile::of(n->parent()) == file; n = n->parent())
        chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (*it)->name() + "/";
    nodes_.emplace(file ? *file : std::string(), path.append(name));
}

void LookupLog::animation(const std::string& file, std::string_view name) {
    if (on_) animations_.emplace(file, std::string(name));
}

bool LookupLog::write(const std::string& path) const {
    std::ofstream out(path);
    for (const auto& [file, name] : nodes_) out << "node\t" << file << '\t' << name << '\n';
    for (const auto& [file, name] : animations_) out << "animation\t" << file << '\t' << name << '\n';
    // Closing flushes the buffer, so a write that fails only then still shows in the result.
    out.close();
    return bool(out);
}

} // namespace engine::content

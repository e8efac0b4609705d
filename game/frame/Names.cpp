/*
 * Collects the node paths and animation names that screens look up, grouped by scene file, so that
 * require() can put them to the content check in one pass. Constructing a name object is what
 * declares it: its constructor calls the SceneFile, which appends to that file's entry in the
 * NameTable. The SceneFile must therefore be built before its names.
 */
#include "frame/Names.hpp"

#include "engine/Check.hpp"
#include "engine/ContentCheck.hpp"

namespace content {

void NameTable::require() const {
    for (const File& f : files_) engine::content::require(f.name, f.nodes, f.animations);
}

// The index is taken before the push, so the first file gets 0. It stays valid when the vector
// grows and moves its entries; a pointer would not.
SceneFile::SceneFile(NameTable& table, std::string file)
    : table_(table), index_(table.files_.size()), file_(std::move(file)) {
    table_.files_.push_back({file_, {}, {}});
}

void SceneFile::declareNode(const std::string& path) const { table_.files_[index_].nodes.push_back(path); }

void SceneFile::declareAnimation(const std::string& name) const { table_.files_[index_].animations.push_back(name); }

// Declares the member, because the parameter has been moved from.
NodeName::NodeName(const SceneFile& file, std::string path) : path_(std::move(path)) { file.declareNode(path_); }

AnimationName::AnimationName(const SceneFile& file, std::string name) : name_(std::move(name)) {
    file.declareAnimation(name_);
}

AnimationName::AnimationName(std::initializer_list<const SceneFile*> files, std::string name) : name_(std::move(name)) {
    for (const SceneFile* file : files) file->declareAnimation(name_);
}

Series::Series(std::string prefix, int count, std::string suffix, int first)
    : prefix_(std::move(prefix)), suffix_(std::move(suffix)), count_(count), first_(first) {}

// With first 1 and count 3, numbers 1 to 3 pass and 0 and 4 fail the check.
std::string Series::operator[](int i) const {
    HEARTMEND_CHECK(i >= first_ && i < first_ + count_,
                    "no such number in this series of names: widen the series in the scene's name table");
    return any(i);
}

NodeSeries::NodeSeries(const SceneFile& file, std::string prefix, int count, std::string suffix, int first)
    : Series(std::move(prefix), count, std::move(suffix), first) {
    for (int i = first_; i < first_ + count_; ++i) file.declareNode((*this)[i]);
}

AnimationSeries::AnimationSeries(const SceneFile& file, std::string prefix, int count, int first)
    : Series(std::move(prefix), count, "", first) {
    for (int i = first_; i < first_ + count_; ++i) file.declareAnimation((*this)[i]);
}

// `path` is declared in the outer file `in`; names built on this object go to the entry of its own
// file.
Embedded::Embedded(NameTable& table, const SceneFile& in, const std::string& path, std::string file)
    : SceneFile(table, std::move(file)), node(in, path) {}

} // namespace content

#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

namespace content {

// What a screen loads from a scene file by name: node paths below the file's root ("btn0",
// "Panel/item0") and animations of its timeline. Screens register these so that the content
// check can tell a renamed node before anyone plays that screen.
struct Requirement {
    std::string file;
    std::vector<std::string> nodes;
    std::vector<std::string> animations;
};

// Adds to the registry; the same file may be required several times.
void require(std::string file, std::vector<std::string> nodes = {}, std::vector<std::string> animations = {});
const std::vector<Requirement>& requirements();
void clearRequirements();

} // namespace content

// Loads every named file and every registered requirement: scene files deeply (every
// picture, particle file and embedded file they name, every track path, the animations),
// particle files with their pictures, pictures (decoded), sounds. Prints each problem on its
// own line and a summary with counts to `out`; returns 1 when anything is missing or
// broken, else 0.
int checkContent(const std::vector<std::string>& names, std::FILE* out = stdout);

} // namespace engine

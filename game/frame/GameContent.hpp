#pragma once

#include <string>
#include <vector>

// What each part of the game loads by name, for the content check: plain files go into
// `names`, scene files with the nodes and animations the code looks up into the engine's
// requirement registry.
namespace gamecontent {

void requireFrame(std::vector<std::string>& names);
void requireNavigation(std::vector<std::string>& names);
void requireBreakUp(std::vector<std::string>& names);
void requireMakeUp(std::vector<std::string>& names);
void requireHotel(std::vector<std::string>& names);
void requireClassRoom(std::vector<std::string>& names);
void requireDressUp(std::vector<std::string>& names);
void requirePhoto(std::vector<std::string>& names);
void requireSpa(std::vector<std::string>& names);

// Everything; returns the process exit status of the check.
int check();

} // namespace gamecontent

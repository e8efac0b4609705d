#pragma once

#include <string>

// Where the desktop host puts the player's photos, and how it copies one there.
namespace photos {

// $XDG_PICTURES_DIR, else the desktop's own setting in ~/.config/user-dirs.dirs, else ~/Pictures.
// A run that a script or the random player plays keeps its photos in <data folder>/Pictures:
// tests and benchmarks never fill the machine's own pictures folder.
std::string picturesFolder();

// Local time to the second, as in a photo's name.
std::string timeStamp();

// Copies the picture at `source` into `folder` (made when missing) under a new name, never
// over an existing file. Returns the new path, or empty (with an error line) on failure.
std::string save(const std::string& source, const std::string& folder);

} // namespace photos

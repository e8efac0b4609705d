#pragma once

#include <optional>
#include <string>

namespace engine::files {

// The whole file at `path` in one read (a byte at a time through a stream iterator is slow
// where every call crosses into the browser's file system); nothing when it can't be opened
// or read.
std::optional<std::string> readWholeFile(const std::string& path);

} // namespace engine::files

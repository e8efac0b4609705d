#pragma once

#include <cstdint>

namespace engine::files {

// Counts writes to the writable folder (settings committed, pictures captured), so a platform
// whose folder lives in memory knows when to copy it to lasting storage.
void noteWritten();
std::uint64_t writeCount();

} // namespace engine::files

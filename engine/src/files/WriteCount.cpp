/*
 * Keeps one process-wide, atomic count of writes that several threads can update.
 */
#include "files/WriteCount.hpp"

#include <atomic>

namespace engine::files {
namespace {
std::atomic<std::uint64_t> gWrites{0};
}

void noteWritten() { ++gWrites; }

std::uint64_t writeCount() { return gWrites.load(); }

} // namespace engine::files

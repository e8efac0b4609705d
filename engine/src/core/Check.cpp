/*
 * Prints a failed check's place and text to standard error, then aborts the process.
 */
#include "engine/Check.hpp"

#include <cstdio>
#include <cstdlib>

namespace engine {

void checkFailed(const char* file, int line, const char* what) {
    std::fprintf(stderr, "heartmend: check failed at %s:%d: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

} // namespace engine

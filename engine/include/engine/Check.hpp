#pragma once

// What the content or a caller must get right. In debug and test builds a broken check stops
// the program at once with a line saying what to fix; release builds go on as best they can.
namespace engine {
[[noreturn]] void checkFailed(const char* file, int line, const char* what);
}

#if defined(HEARTMEND_CHECKS)
#define HEARTMEND_CHECK(condition, what) ((condition) ? void(0) : ::engine::checkFailed(__FILE__, __LINE__, what))
#else
#define HEARTMEND_CHECK(condition, what) void(0)
#endif

/*
 * Formats printf-style messages and passes each to the trace as well as the terminal. log prints
 * just in verbose mode and report prints regardless, while logError goes to standard error and
 * raises the count that errorsLogged returns.
 */
#include "engine/Log.hpp"

#include "core/TraceWriter.hpp"
#include "engine/Trace.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {
namespace {

unsigned long gErrors = 0;
bool gVerbose = false;

std::string format(const char* fmt, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // real one.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    // The extra byte is for the terminator, which the string already has room for beyond size().
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

void logLine(const std::string& text, bool print) {
    if (print) {
        FILE* out = trace::usesStdout() ? stderr : stdout;
        std::fprintf(out, "%s\n", text.c_str());
        std::fflush(out);
    }
    trace::event("log", {{"text", text}});
}

} // namespace

void setVerbose(bool on) { gVerbose = on; }

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    logLine(text, gVerbose);
}

void report(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    logLine(text, true);
}

void logError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", text.c_str());
    trace::event("error", {{"text", text}});
    ++gErrors;
}

unsigned long errorsLogged() { return gErrors; }

} // namespace engine

/*
 * Formats printf-style messages and sends each one to the trace as an event. The entry points
 * differ in what also reaches the terminal: log depends on gVerbose, report prints regardless, and
 * logError goes to standard error and raises the count that errorsLogged returns. excerpt stands
 * apart and makes text fit to print.
 */
#include "engine/Log.hpp"

#include "core/TraceWriter.hpp"
#include "engine/Trace.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {
namespace {

unsigned long gErrors = 0;
bool gVerbose = false;

std::string format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // This pass only measures; it uses a copy because vsnprintf leaves its va_list unusable for
    // the second pass.
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    std::vsnprintf(out.data(), out.size() + 1, fmt, args);
    return out;
}

void logLine(const std::string& text, bool print) {
    if (print) {
        // A text line in the middle of a trace on standard output would break its
        // one-object-per-line form.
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

// With most = 2 the 3-byte "aé" would be cut inside the é, so end steps back to 1 and the result
// is "a... (3 bytes)".
std::string excerpt(std::string_view text, std::size_t most) {
    std::size_t end = std::min(text.size(), most);
    // Not in the middle of a UTF-8 sequence.
    if (end < text.size())
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string out;
    for (unsigned char c : text.substr(0, end)) {
        if (c < 0x20 || c == 0x7F) {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += {'\\', 'x', hex[c >> 4], hex[c & 15]};
        } else {
            out += char(c);
        }
    }
    if (end < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

unsigned long errorsLogged() { return gErrors; }

} // namespace engine

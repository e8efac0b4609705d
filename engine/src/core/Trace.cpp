/*
 * Writes events as compact JSON, one object per line, to a single output shared by the whole
 * process. open picks the destination, event builds and flushes a line, and close flushes and lets
 * go; with no output open, events are dropped. One mutex guards the shared state, and writeFailed
 * relies on its caller holding it. The failure flag outlives close so the result can still be
 * asked for.
 */
#include "engine/Trace.hpp"

#include "core/TraceWriter.hpp"
#include "engine/Director.hpp"

#include <jansson.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>

namespace engine::trace {
namespace {

std::mutex gMutex;
FILE* gOut = nullptr;
// True only for a file that open() opened itself; standard output is flushed but not closed.
bool gOwned = false;
std::string gName;
bool gFailed = false;

// Length of the well-formed UTF-8 sequence that starts `s`; 0 when there is none.
std::size_t sequenceAt(std::string_view s) {
    // Past the end reads as 0, which no continuation range accepts, so a sequence cut short fails
    // without a length check.
    auto at = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    auto follows = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(i) >= lo && at(i) <= hi; };
    const unsigned c = at(0);
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they fall through to 0.
    if (c >= 0xC2 && c <= 0xDF) return follows(1) ? 2 : 0;
    if (c == 0xE0) return follows(1, 0xA0) && follows(2) ? 3 : 0;
    if (c == 0xED) return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0; // no surrogates
    if (c >= 0xE1 && c <= 0xEF) return follows(1) && follows(2) ? 3 : 0;
    if (c == 0xF0) return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return follows(1) && follows(2) && follows(3) ? 4 : 0;
    // A second byte above 0x8F would go beyond U+10FFFF, the last code point.
    if (c == 0xF4) return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
    return 0;
}

// Text that is not UTF-8, made readable without losing a byte: every byte that is not part
// of a well-formed sequence becomes \xHH and a backslash becomes two.
std::string escaped(std::string_view s) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = sequenceAt(s.substr(i));
        if (n == 0) {
            const auto b = static_cast<unsigned char>(s[i++]);
            out += {'\\', 'x', hex[b >> 4], hex[b & 15]};
        } else {
            // Doubling keeps a literal \xFF in the text apart from an escaped byte 0xFF.
            if (s[i] == '\\') out += '\\';
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

// Sets `escapedText` when a text had to be escaped.
json_t* toJson(const Value& v, bool& escapedText) {
    if (const std::string* s = std::get_if<std::string>(&v)) {
        // json_stringn returns null for text that is not valid UTF-8, so the attempt is itself the
        // test.
        if (json_t* j = json_stringn(s->data(), s->size())) return j;
        escapedText = true;
        const std::string e = escaped(*s);
        return json_stringn(e.data(), e.size());
    }
    struct Visitor {
        json_t* operator()(std::nullptr_t) const { return json_null(); }
        json_t* operator()(bool b) const { return json_boolean(b); }
        json_t* operator()(long long i) const { return json_integer(i); }
        json_t* operator()(double d) const { return json_real(d); }
        // std::visit needs a case for this alternative too, though strings have already returned
        // above.
        json_t* operator()(const std::string&) const { return json_null(); }
    };
    return std::visit(Visitor{}, v);
}

// Said once per trace: a run whose trace is cut short must not pass for a good one.
void writeFailed() {
    // Reads errno, so call it straight after the write that failed.
    if (!gFailed) std::fprintf(stderr, "can't write the trace to '%s': %s\n", gName.c_str(), std::strerror(errno));
    gFailed = true;
}

} // namespace

bool open(const std::string& file) {
    std::lock_guard lock(gMutex);
    if (gOut && gOwned) std::fclose(gOut);
    gOut = nullptr;
    gOwned = false;
    gName = file;
    gFailed = false;
    if (file == "-") {
        gOut = stdout;
        return true;
    }
    gOut = std::fopen(file.c_str(), "w");
    gOwned = gOut != nullptr;
    return gOut != nullptr;
}

void close() {
    std::lock_guard lock(gMutex);
    if (gOut && std::fflush(gOut) != 0) writeFailed();
    if (gOut && gOwned && std::fclose(gOut) != 0) writeFailed();
    gOut = nullptr;
    gOwned = false;
}

bool failed() {
    std::lock_guard lock(gMutex);
    return gFailed;
}

bool usesStdout() {
    std::lock_guard lock(gMutex);
    return gOut == stdout;
}

bool enabled() {
    std::lock_guard lock(gMutex);
    return gOut != nullptr;
}

void event(std::string_view ev, std::initializer_list<Field> fields) {
    // Held until the line is written, so lines from different threads can't mix. The mutex is not
    // recursive: nothing called below may trace in turn.
    std::lock_guard lock(gMutex);
    if (!gOut) return;
    json_t* obj = json_object();
    // Seconds to the nearest millisecond: 1.23456 gives round(1234.56) / 1000 = 1.235.
    double t = std::round(Director::instance().time() * 1000.0) / 1000.0;
    // The _set_new calls take over the reference to each value, so releasing obj at the end frees
    // them all.
    json_object_set_new(obj, "t", json_real(t));
    json_object_set_new(obj, "ev", json_stringn(ev.data(), ev.size()));
    bool escapedText = false;
    for (const Field& f : fields) json_object_set_new(obj, f.key, toJson(f.value, escapedText));
    if (escapedText) json_object_set_new(obj, "escaped", json_true());
    char* text = json_dumps(obj, JSON_COMPACT | JSON_PRESERVE_ORDER | JSON_REAL_PRECISION(10));
    if (text) {
        // Flushing after each event keeps the finished lines if the process aborts, and makes a
        // full disk show here.
        if (std::fputs(text, gOut) < 0 || std::fputc('\n', gOut) == EOF || std::fflush(gOut) != 0) writeFailed();
        std::free(text);
    }
    json_decref(obj);
}

} // namespace engine::trace

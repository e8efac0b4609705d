#include "engine/Trace.hpp"

#include "core/TraceWriter.hpp"
#include "engine/Director.hpp"

#include <jansson.h>

#include <cmath>
#include <cstdio>
#include <mutex>

namespace engine::trace {
namespace {

std::mutex gMutex;
FILE* gOut = nullptr;
bool gOwned = false;

json_t* toJson(const Value& v) {
    struct Visitor {
        json_t* operator()(std::nullptr_t) const { return json_null(); }
        json_t* operator()(bool b) const { return json_boolean(b); }
        json_t* operator()(long long i) const { return json_integer(i); }
        json_t* operator()(double d) const { return json_real(d); }
        json_t* operator()(const std::string& s) const { return json_stringn(s.data(), s.size()); }
    };
    json_t* j = std::visit(Visitor{}, v);
    // Text that is not valid UTF-8 still has to be traced; keep what jansson can carry.
    return j ? j : json_string("");
}

} // namespace

bool open(const std::string& file) {
    std::lock_guard lock(gMutex);
    if (gOut && gOwned) std::fclose(gOut);
    gOut = nullptr;
    gOwned = false;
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
    if (gOut) std::fflush(gOut);
    if (gOut && gOwned) std::fclose(gOut);
    gOut = nullptr;
    gOwned = false;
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
    std::lock_guard lock(gMutex);
    if (!gOut) return;
    json_t* obj = json_object();
    double t = std::round(Director::instance().time() * 1000.0) / 1000.0;
    json_object_set_new(obj, "t", json_real(t));
    json_object_set_new(obj, "ev", json_stringn(ev.data(), ev.size()));
    for (const Field& f : fields) json_object_set_new(obj, f.key, toJson(f.value));
    char* text = json_dumps(obj, JSON_COMPACT | JSON_PRESERVE_ORDER | JSON_REAL_PRECISION(10));
    if (text) {
        std::fputs(text, gOut);
        std::fputc('\n', gOut);
        std::fflush(gOut);
        std::free(text);
    }
    json_decref(obj);
}

} // namespace engine::trace

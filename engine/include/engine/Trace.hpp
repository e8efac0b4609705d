#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine::trace {

using Value = std::variant<std::nullptr_t, bool, long long, double, std::string>;

struct Field {
    const char* key;
    Value value;
};

// True when a trace file is being written.
bool enabled();
// Appends one event, stamped with the game clock, when tracing is on.
void event(std::string_view ev, std::initializer_list<Field> fields = {});

} // namespace engine::trace

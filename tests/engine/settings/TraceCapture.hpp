#pragma once

#include "core/TraceWriter.hpp"

#include <jansson.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Records the trace into a file for the life of a test and hands back its events.
class TraceCapture {
public:
    struct Decref {
        void operator()(json_t* json) const { json_decref(json); }
    };
    using Event = std::unique_ptr<json_t, Decref>;

    explicit TraceCapture(std::string file) : file_(std::move(file)) { opened_ = engine::trace::open(file_); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    ~TraceCapture() { engine::trace::close(); }

    bool opened() const { return opened_; }

    // Every event so far whose `ev` is `name`; a line that is not JSON comes back as null.
    std::vector<Event> events(const std::string& name) const {
        std::vector<Event> found;
        std::ifstream in(file_);
        for (std::string line; std::getline(in, line);) {
            Event event(json_loads(line.c_str(), 0, nullptr));
            const char* ev = event ? json_string_value(json_object_get(event.get(), "ev")) : nullptr;
            if (!event || (ev && name == ev)) found.push_back(std::move(event));
        }
        return found;
    }

    // The texts of the error lines so far.
    std::vector<std::string> errors() const {
        std::vector<std::string> texts;
        for (const Event& event : events("error")) {
            const char* text = event ? json_string_value(json_object_get(event.get(), "text")) : nullptr;
            texts.push_back(text ? text : "<unreadable trace line>");
        }
        return texts;
    }

private:
    std::string file_;
    bool opened_ = false;
};

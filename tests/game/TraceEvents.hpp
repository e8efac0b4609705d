#pragma once

#include <jansson.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace gametest {

// One trace event, parsed.
struct Event {
    std::string ev;
    std::string key;   // set, setting
    std::string text;  // send, recv, error, log
    std::string name;  // scene, enter
    std::string value; // set, setting, music_volume: the value as JSON text
    std::string file;  // effect, music, capture
    std::string path;  // node
    std::string url;   // url
    std::string line;  // the whole line, for members not picked out here
    double t = 0;
};

// Every event of a JSON Lines trace, of the kinds asked for (all when empty).
inline std::vector<Event> parseTrace(const std::string& raw, const std::vector<std::string>& kinds = {}) {
    std::vector<Event> out;
    std::size_t start = 0;
    while (start < raw.size()) {
        std::size_t end = raw.find('\n', start);
        if (end == std::string::npos) end = raw.size();
        json_t* j = json_loadb(raw.data() + start, end - start, 0, nullptr);
        Event e;
        e.line = raw.substr(start, end - start);
        start = end + 1;
        if (!j) continue;
        auto str = [&](const char* k) {
            const char* s = json_string_value(json_object_get(j, k));
            return std::string(s ? s : "");
        };
        e.ev = str("ev");
        e.key = str("key");
        e.text = str("text");
        e.name = str("name");
        e.file = str("file");
        e.path = str("path");
        e.url = str("url");
        e.t = json_number_value(json_object_get(j, "t"));
        if (json_t* v = json_object_get(j, "value")) {
            char* d = json_dumps(v, JSON_ENCODE_ANY | JSON_COMPACT);
            e.value = d ? d : "";
            free(d);
        }
        json_decref(j);
        bool wanted = kinds.empty();
        for (const auto& k : kinds) wanted = wanted || k == e.ev;
        if (wanted) out.push_back(e);
    }
    return out;
}

} // namespace gametest

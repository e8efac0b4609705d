// Drives the settings store from a separate process for the settings tests.
//   settings_tool set FILE KEY bool|int|string VALUE
//   settings_tool get FILE KEY          prints "bool 1", "int 5", "string text" or "none"
//   settings_tool hammer FILE           writes "counter" and "text" forever, printing each
//                                       counter once both writes have returned
#include "engine/Settings.hpp"

#include "engine/settings/HammerText.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

namespace {

int set(engine::Settings& settings, const std::string& key, const std::string& type, const std::string& value) {
    if (type == "bool") settings.setBool(key, value == "1" || value == "true");
    else if (type == "int") settings.setInt(key, std::atoi(value.c_str()));
    else if (type == "string") settings.setString(key, value);
    else return 2;
    return 0;
}

int get(const engine::Settings& settings, const std::string& key) {
    std::optional<engine::Settings::Value> value = settings.get(key);
    if (!value) std::printf("none\n");
    else if (const bool* b = std::get_if<bool>(&*value)) std::printf("bool %d\n", *b ? 1 : 0);
    else if (const int* i = std::get_if<int>(&*value)) std::printf("int %d\n", *i);
    else std::printf("string %s\n", std::get<std::string>(*value).c_str());
    return 0;
}

[[noreturn]] void hammer(engine::Settings& settings) {
    for (int n = settings.getInt("counter") + 1;; ++n) {
        settings.setInt("counter", n);
        settings.setString("text", hammerText(n));
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string command = argv[1];
    engine::Settings& settings = engine::Settings::instance();
    if (!settings.open(argv[2])) return 1;
    int status = 2;
    if (command == "set" && argc == 6) status = set(settings, argv[3], argv[4], argv[5]);
    else if (command == "get" && argc == 4) status = get(settings, argv[3]);
    else if (command == "hammer" && argc == 3) hammer(settings);
    settings.close();
    return status;
}

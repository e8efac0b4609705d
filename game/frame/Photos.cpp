#include "frame/Photos.hpp"

#include "engine/Log.hpp"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace photos {

std::string picturesFolder() {
    if (const char* dir = std::getenv("XDG_PICTURES_DIR"); dir && *dir) return dir;
    const char* home = std::getenv("HOME");
    std::string base = home && *home ? home : ".";
    // The desktop's own setting, when it names one.
    std::ifstream dirs(base + "/.config/user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) value = base + value.substr(5);
        if (!value.empty()) return value;
    }
    return base + "/Pictures";
}

std::string timeStamp() {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

std::string save(const std::string& source, const std::string& folder) {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        engine::logError("savePhoto: no picture at %s", source.c_str());
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string stamp = timeStamp();
    // A new name every time: never overwrite a photo the player already has.
    for (int n = 1; n < 1000; ++n) {
        std::string path = folder + "/Heartmend-" + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".png";
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            engine::logError("savePhoto: cannot write %s", path.c_str());
            return {};
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bool ok = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
        ok = (::close(fd) == 0) && ok;
        if (!ok) {
            ::unlink(path.c_str());
            engine::logError("savePhoto: cannot write %s", path.c_str());
            return {};
        }
        return path;
    }
    engine::logError("savePhoto: no free name in %s", folder.c_str());
    return {};
}

} // namespace photos

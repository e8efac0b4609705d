#include "frame/Photos.hpp"

#include "engine/Log.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace photos {

namespace {

// The whole of a regular file, or nothing with the reason: a folder opens like a file and only
// fails on reading, and a photo of no bytes is no photo.
std::optional<std::string> readPicture(const std::string& source, std::string& why) {
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) != 0) why = std::strerror(errno);
    else if (!S_ISREG(info.st_mode)) why = S_ISDIR(info.st_mode) ? "it is a folder" : "not a file";
    else {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n > 0) bytes.append(chunk, std::size_t(n));
            else if (n == 0) break;
            else if (errno != EINTR) {
                why = std::strerror(errno);
                break;
            }
        }
        if (why.empty() && bytes.empty()) why = "it is empty";
    }
    ::close(fd);
    if (!why.empty()) return std::nullopt;
    return bytes;
}

// Writes all of `bytes` to a descriptor, going on after short writes.
bool writeAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// Renames `from` to `to` unless `to` exists (errno EEXIST then).
bool giveName(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system that cannot rename without replacing: a second link, then the first goes.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

} // namespace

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
        if (value.rfind("$HOME", 0) == 0) value = std::string(base).append(value, 5);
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
    std::string why;
    const std::optional<std::string> bytes = readPicture(source, why);
    if (!bytes) {
        engine::logError("savePhoto: no picture at %s (%s)", source.c_str(), why.c_str());
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Written whole under a hidden name first, then given its own: a full disk or a failing
    // write leaves nothing half-made among the player's pictures.
    std::string part = folder + "/.Heartmend-XXXXXX.part";
    const int fd = ::mkstemps(part.data(), 5);
    if (fd < 0) {
        engine::logError("savePhoto: cannot write in %s (%s)", folder.c_str(), std::strerror(errno));
        return {};
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, *bytes);
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(part.c_str());
        engine::logError("savePhoto: cannot write in %s (%s)", folder.c_str(), std::strerror(err));
        return {};
    }
    const std::string stamp = timeStamp();
    // A new name every time: never over a photo the player already has.
    for (int n = 1; n < 1000; ++n) {
        std::string path = folder;
        path.append("/Heartmend-").append(stamp);
        if (n > 1) path.append("-").append(std::to_string(n));
        path.append(".png");
        if (giveName(part, path)) return path;
        if (errno == EEXIST) continue;
        err = errno;
        ::unlink(part.c_str());
        engine::logError("savePhoto: cannot write %s (%s)", path.c_str(), std::strerror(err));
        return {};
    }
    ::unlink(part.c_str());
    engine::logError("savePhoto: no free name in %s", folder.c_str());
    return {};
}

} // namespace photos

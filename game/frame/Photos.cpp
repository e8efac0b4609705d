#include "frame/Photos.hpp"

#include "engine/Application.hpp"
#include "engine/Files.hpp"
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
    // From here `why` doubles as the failure flag, so the caller must pass it in empty: leftover
    // text would turn a good read into nothing.
    if (::fstat(fd, &info) != 0) why = std::strerror(errno);
    else if (!S_ISREG(info.st_mode)) why = S_ISDIR(info.st_mode) ? "it is a folder" : "not a file";
    else {
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            // Zero marks the end of the file; a read interrupted by a signal matches no branch and
            // is simply tried again.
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
        // If 60 of 100 bytes were taken, the next pass offers the other 40.
        done += std::size_t(n);
    }
    return true;
}

// A picture on its way into a folder: a file with no name (or, where the file system has none
// of those, a hidden one) until it is whole, then linked under a name that must be free.
// Whatever is not named is gone with this object.
class PendingPicture {
public:
    explicit PendingPicture(const std::string& folder) {
#ifdef O_TMPFILE
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
        if (fd_ >= 0) return;
#endif
        hidden_ = folder + "/.Heartmend-XXXXXX.part";
        fd_ = ::mkstemps(hidden_.data(), 5);
        if (fd_ < 0) {
            error_ = errno;
            hidden_.clear();
            return;
        }
        ::fcntl(fd_, F_SETFD, FD_CLOEXEC);
        ::fchmod(fd_, 0644);
    }
    PendingPicture(const PendingPicture&) = delete;
    PendingPicture& operator=(const PendingPicture&) = delete;
    ~PendingPicture() {
        if (fd_ >= 0) ::close(fd_);
        if (!hidden_.empty()) ::unlink(hidden_.c_str());
    }

    // All of it, and on the disk: a name given after a crash must not name an empty file.
    bool write(const std::string& bytes) {
        if (fd_ < 0) return false;
        if (!writeAll(fd_, bytes) || ::fsync(fd_) != 0) {
            error_ = errno;
            return false;
        }
        return true;
    }

    // Gives the picture the name `path` unless something has it (error() is EEXIST then).
    bool name(const std::string& path) {
        if (hidden_.empty()) {
            const std::string self = "/proc/self/fd/" + std::to_string(fd_);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
            error_ = errno;
            return false;
        }
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, hidden_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
            hidden_.clear();
            return true;
        }
        if (errno != EINVAL && errno != ENOSYS) {
            error_ = errno;
            return false;
        }
#endif
        // No renaming without replacing here: a second link, then the hidden one goes.
        if (::link(hidden_.c_str(), path.c_str()) != 0) {
            error_ = errno;
            return false;
        }
        return true;
    }

    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
    std::string hidden_; // empty for a file with no name
};

} // namespace

std::string picturesFolder() {
    if (engine::isScriptedRun()) return engine::Files::instance().writablePath() + "Pictures";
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
    // Written whole and to the disk before it gets a name: a full disk, a failing write or a
    // crash leaves nothing half-made among the player's pictures.
    PendingPicture picture(folder);
    if (!picture.write(*bytes)) {
        engine::logError("savePhoto: cannot write in %s (%s)", folder.c_str(), std::strerror(picture.error()));
        return {};
    }
    const std::string stamp = timeStamp();
    // A new name every time: never over a photo the player already has.
    for (int n = 1; n < 1000; ++n) {
        std::string path = folder;
        path.append("/Heartmend-").append(stamp);
        if (n > 1) path.append("-").append(std::to_string(n));
        path.append(".png");
        if (picture.name(path)) return path;
        if (picture.error() == EEXIST) continue;
        engine::logError("savePhoto: cannot write %s (%s)", path.c_str(), std::strerror(picture.error()));
        return {};
    }
    engine::logError("savePhoto: no free name in %s", folder.c_str());
    return {};
}

} // namespace photos

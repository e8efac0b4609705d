#include "engine/Files.hpp"

#include "engine/Log.hpp"
#include "files/WholeFile.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A lone "/" survives and an empty string stays empty; "data//" becomes "data".
std::string withoutTrailingSlash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string join(const std::string& dir, std::string_view name) {
    // A slash added to an empty dir would turn a relative name into an absolute one.
    if (dir.empty()) return std::string(name);
    std::string path = dir;
    if (path.back() != '/') path += '/';
    path += name;
    return path;
}

bool isEntry(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string nonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string installedRoot(const std::string& app) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // /opt/x/bin/game with app "game" gives /opt/x/share/game/assets; lexically_normal folds the
    // ".." without touching the disk.
    fs::path root = (exe.parent_path() / "../share" / app / "assets").lexically_normal();
    return isDirectory(root.string()) ? root.string() : std::string();
}

// "my-game2" gives MY_GAME2_ASSETS. The casts matter because the cctype functions don't accept
// negative char values.
std::string assetsVariable(const std::string& app) {
    std::string name;
    for (char c : app)
        name += std::isalnum(static_cast<unsigned char>(c)) ? char(std::toupper(static_cast<unsigned char>(c))) : '_';
    return name + "_ASSETS";
}

std::string defaultRoot(const AppDescription& app) {
    if (std::string env = nonEmptyEnv(assetsVariable(app.name).c_str()); !env.empty()) return withoutTrailingSlash(env);
    // An installed game reads the content installed with it, even where the tree it was built
    // in is still there; a game run in the build tree has none beside it and reads the tree's.
    if (std::string installed = installedRoot(app.name); !installed.empty()) return installed;
    return withoutTrailingSlash(app.builtContent);
}

std::string homeDir() {
    if (std::string home = nonEmptyEnv("HOME"); !home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return fs::temp_directory_path().string();
}

std::string defaultWritable(const std::string& app) {
    // Relative values are to be ignored, as for every XDG variable.
    std::string data = nonEmptyEnv("XDG_DATA_HOME");
    if (data.empty() || data.front() != '/') data = join(homeDir(), ".local/share");
    // The ending slash lets callers append a file name directly, as in writablePath() +
    // "settings.db".
    return join(data, app + "/");
}

// Content files name other files; none may climb out of the folders it is looked up in.
bool isRefused(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return true;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        // Whole segments are compared: "a/../b" is refused, while "a/..b" passes. A backslash also
        // separates, whatever the platform.
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

// A name whose every segment is a plain one ("a/b.png", no "", "." or trailing '/'): the
// folder it is in and its last segment are the path's, so a listing can answer for it.
bool isPlain(std::string_view name) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find('/', start);
        const std::string_view segment = name.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment.empty() || segment == ".") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::string printable(std::string_view name) {
    std::string out;
    // The log call takes a C string, which a raw NUL would cut short.
    for (char c : name) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out;
}

bool makeFolder(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!ec || isDirectory(dir)) return true;
    logError("Files: cannot create the writable folder %s (%s)", dir.c_str(), ec.message().c_str());
    return false;
}

} // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

Files::Files(const AppDescription& app) : root_(defaultRoot(app)), writable_(defaultWritable(app.name)) {}

void Files::setApplication(const AppDescription& app) {
    if (!rootChosen_) root_ = defaultRoot(app);
    if (!writableChosen_) {
        writable_ = defaultWritable(app.name);
        // The new folder hasn't been made yet, so the next writablePath() must try.
        writableMade_ = false;
    }
}

void Files::setResourceRoot(std::string dir) {
    root_ = withoutTrailingSlash(std::move(dir));
    rootChosen_ = true;
}

void Files::addSearchPath(std::string_view path) {
    // The root itself is always looked at first.
    if (path.empty()) return;
    paths_.push_back(withoutTrailingSlash(std::string(path)));
}

std::string Files::fullPath(std::string_view name) const {
    if (name.empty()) return {};
    if (isRefused(name)) {
        logError("Files: refused the resource name \"%s\" (a \"..\" segment or a NUL byte)", printable(name).c_str());
        return {};
    }
    if (name.front() == '/') return isEntry(std::string(name)) ? std::string(name) : std::string();
    if (std::string path = join(root_, name); isThere(path, name)) return path;
    for (const std::string& dir : paths_) {
        std::string path = join(dir.front() == '/' ? dir : join(root_, dir), name);
        if (isThere(path, name)) return path;
    }
    return {};
}

void Files::keepListings(bool on) {
    keepListings_ = on;
    forgetListings();
}

void Files::forgetListings() {
    listings_.clear();
    ++generation_;
}

bool Files::isThere(const std::string& path, std::string_view name) const {
    if (!keepListings_ || !isPlain(name)) return isEntry(path);
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    auto listed = listings_.find(folder);
    if (listed == listings_.end()) {
        std::unordered_set<std::string> names;
        std::error_code ec;
        fs::directory_iterator it(folder, ec);
        // No such folder: nothing is in it. One that can't be read whole is asked each time.
        const bool none = ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
        if (ec && !none) return isEntry(path);
        for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
            // As a lookup would: a link counts where it leads to something.
            std::error_code linkError;
            if (!it->is_symlink(linkError) || isEntry(it->path().string()))
                names.insert(it->path().filename().string());
        }
        if (ec && !none) return isEntry(path);
        listed = listings_.emplace(folder, std::move(names)).first;
    }
    return listed->second.count(path.substr(slash + 1)) > 0;
}

std::optional<std::string> Files::readFile(std::string_view name) const {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        logError("Files: %s is not a file", path.c_str());
        return std::nullopt;
    }
    auto data = files::readWholeFile(path);
    if (!data) logError("Files: cannot read %s", path.c_str());
    return data;
}

const std::string& Files::writablePath() const {
    if (!writableMade_) {
        makeFolder(writable_);
        writableMade_ = true;
    }
    return writable_;
}

void Files::setWritablePath(std::string dir) {
    if (dir.empty()) {
        logError("Files: an empty writable folder was asked for; keeping %s", writable_.c_str());
        return;
    }
    if (dir.back() != '/') dir += '/';
    writable_ = std::move(dir);
    writableChosen_ = true;
    // Tried once either way: a folder that can't be made is reported, not retried per use.
    makeFolder(writable_);
    writableMade_ = true;
}

} // namespace engine

#include "files/WholeFile.hpp"

#include <cstdio>
#include <memory>

namespace engine::files {
namespace {

struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    const std::unique_ptr<std::FILE, Close> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string data;
    // Read straight into the string, in one go where the size is known.
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(file.get());
        if (size > 0) data.resize(std::size_t(size));
    }
    std::rewind(file.get());
    const std::size_t have = data.empty() ? 0 : std::fread(data.data(), 1, data.size(), file.get());
    data.resize(have);
    // What the size did not tell (a file that grew meanwhile, or one whose size is unknown).
    char chunk[16384];
    for (;;) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, file.get());
        if (n == 0) break;
        data.append(chunk, n);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return data;
}

} // namespace engine::files

#include "files/WholeFile.hpp"

#include <fstream>
#include <iterator>

namespace engine::files {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    std::string data;
    if (size > 0) {
        data.resize(std::size_t(size));
        in.seekg(0);
        in.read(data.data(), std::streamsize(size));
        data.resize(std::size_t(in.gcount()));
    }
    // What the size did not tell (a file that grew meanwhile, or one whose size is unknown).
    if (in) data.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

} // namespace engine::files

// Any text as a scene file: the parser must survive it, and what it keeps must write out and
// read back as the same scene (the tools rewrite files through the same writer).
#include "content/SceneParser.hpp"
#include "content/SceneWriter.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace engine::content;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SceneParse first = parseScene(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!first.scene) {
        if (first.problems.empty()) {
            std::fprintf(stderr, "a file left unusable without saying why\n");
            std::abort();
        }
        return 0;
    }
    const std::string text = writeScene(*first.scene);
    const SceneParse again = parseScene(text);
    if (!again.scene || !(*again.scene == *first.scene)) {
        std::fprintf(stderr, "written scene does not read back the same:\n%s\n", text.c_str());
        for (const std::string& p : again.problems) std::fprintf(stderr, "  %s\n", p.c_str());
        std::abort();
    }
    if (writeScene(*again.scene) != text) {
        std::fprintf(stderr, "writing the read-back scene gives another text:\n%s\n", text.c_str());
        std::abort();
    }
    return 0;
}

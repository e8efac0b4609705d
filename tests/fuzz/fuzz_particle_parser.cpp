// Any text as a particle file: the parser must survive it and keep every value within the
// ranges the emitter relies on; an emitter made from it then runs a few seconds.
#include "content/ParticleParser.hpp"
#include "engine/Files.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SceneReader.hpp"
#include "scene/AutoreleasePool.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

using namespace engine;
using namespace engine::content;

namespace {

std::string gDir;

void fail(const char* what) {
    std::fprintf(stderr, "particle file parsed into a bad emitter: %s\n", what);
    std::abort();
}

void within(float v, float lo, float hi, const char* what) {
    if (!std::isfinite(v) || v < lo || v > hi) fail(what);
}

void checkColor(const Rgba& c, const char* what) {
    for (float v : {c.r, c.g, c.b, c.a}) within(v, 0.f, 1.f, what);
}

void check(const ParticleDef& d) {
    const float big = 1e7f;
    if (d.maxParticles < 0 || d.maxParticles > kMaxParticles) fail("maxParticles");
    if (!(d.duration == -1.f || (d.duration >= 0.f && d.duration <= big))) fail("duration");
    within(d.emissionRate, 0.f, 10000.f, "emissionRate");
    within(d.life, 0.f, big, "life");
    within(d.lifeVariance, 0.f, big, "lifeVariance");
    for (float v : {d.speed, d.angle, d.gravityX, d.gravityY, d.startSpin, d.endSpin})
        within(v, -big, big, "signed value");
    for (float v : {d.speedVariance, d.angleVariance, d.positionVarianceX, d.positionVarianceY})
        within(v, 0.f, big, "unsigned value");
    for (float v : {d.startSize, d.startSizeVariance, d.endSize, d.endSizeVariance})
        within(v, 0.f, kMaxParticleSize, "size");
    checkColor(d.startColor, "startColor");
    checkColor(d.startColorVariance, "startColorVariance");
    checkColor(d.endColor, "endColor");
    checkColor(d.endColorVariance, "endColorVariance");
}

// Pictures named by absolute path or outside the folder could be any file on this machine
// (a device that never ends); the emitter is only run on names that stay inside.
bool staysInside(const std::string& picture) {
    return picture.empty() || (picture[0] != '/' && picture.find("..") == std::string::npos);
}

void runEmitter(std::string_view text) {
    const std::string file = gDir + "/fuzz.plist";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
    SceneReader::clearCache();
    ParticleSystem* p = ParticleSystem::create(file);
    for (int i = 0; i < 30; ++i) {
        p->setPosition(float(i) * 3.f, 0.f); // a moving emitter
        p->update(0.1f);
        if (i == 20) p->stopSystem();
    }
    p->update(1e6f);                     // a frame that never ends
    AutoreleasePool::instance().drain(); // nothing holds it: freed here
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "heartmend-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    gDir = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(gDir, ec);
    });
    Files::instance().setResourceRoot(gDir + "/");
    Files::instance().clearSearchPaths();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParticleParse parse = parseParticles(text);
    if (!parse.def) {
        if (parse.problems.empty()) fail("unusable without a problem named");
        return 0;
    }
    check(*parse.def);
    if (staysInside(parse.def->picture)) runEmitter(text);
    return 0;
}

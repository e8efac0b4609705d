// Every screen and story step the scripts photograph, compared with the committed reference
// pictures in tests/golden/ref/<script>/. `tools/golden --update` remakes them.
#include "game/ScriptRun.hpp"
#include "golden/Picture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using golden::kChannelTolerance;
using golden::kMaxChangedFraction;

// Two steps up from this source file, which gives the tests folder; the paths depend on how the
// compiler spells __FILE__.
const fs::path kTests = fs::path(__FILE__).parent_path().parent_path();
const fs::path kReferences = kTests / "golden" / "ref";

struct Shots {
    std::string name; // the script's name, and its folder of references
    fs::path script;
};

// The screens script beside this test, and every scene script that takes screenshots.
std::vector<Shots> allShots() {
    std::vector<fs::path> scripts;
    // With the error code, a folder that cannot be opened yields an empty loop instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kTests / "golden", ec))
        if (e.path().extension() == ".script") scripts.push_back(e.path());
    for (const auto& e : fs::recursive_directory_iterator(kTests / "game", ec))
        if (e.path().extension() == ".script" && e.path().parent_path().filename() == "scripts" &&
            enginetest::readFile(e.path().string()).find("screenshot SHOTS/") != std::string::npos)
            scripts.push_back(e.path());
    // Directory iteration has no promised order; sorting keeps the order of the tests the same
    // from run to run.
    std::sort(scripts.begin(), scripts.end());
    std::vector<Shots> out;
    // The stem names both the reference folder and the test, so two scripts in different folders
    // must not share one.
    for (const auto& s : scripts) out.push_back({s.stem().string(), s});
    return out;
}

// Unset, empty and "0" mean compare; every other value, even "no", means update.
bool updating() {
    const char* v = std::getenv("HEARTMEND_GOLDEN_UPDATE");
    return v && *v && std::string(v) != "0";
}

// Bare file names, so that the taken pictures and the references can be matched by name. A folder
// that does not exist gives an empty list, as for a script with no references yet.
std::vector<std::string> pngsIn(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".png") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GoldenPictures : public ::testing::TestWithParam<Shots> {};

TEST_P(GoldenPictures, MatchTheReferences) {
    const Shots& shots = GetParam();
    enginetest::TempDir dir;
    const fs::path taken = fs::path(dir.path()) / "shots";
    fs::create_directories(taken);
    std::string script = enginetest::readFile(shots.script.string());
    // The search starts from the beginning after each replacement, so the folder's path must not
    // itself contain the upper-case word, or the loop would never end.
    for (std::size_t at; (at = script.find("SHOTS")) != std::string::npos;) script.replace(at, 5, taken.string());

    const gametest::ScriptRun run = gametest::runScript(dir, script);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> names = pngsIn(taken);
    // Must come before the update branch: with no names to keep, that branch would delete every
    // reference of the script.
    ASSERT_FALSE(names.empty()) << shots.script << " took no screenshot";

    const fs::path refs = kReferences / shots.name;
    if (updating()) {
        fs::create_directories(refs);
        const std::set<std::string> keep(names.begin(), names.end());
        // References whose screenshot the script no longer takes go first, otherwise the check at
        // the end of a later comparing run would report them.
        for (const std::string& old : pngsIn(refs))
            if (!keep.count(old)) fs::remove(refs / old);
        // Stored at half size, the same reduction the comparing branch applies to a fresh picture.
        for (const std::string& n : names)
            ASSERT_TRUE(golden::save(golden::halved(golden::load((taken / n).string())), (refs / n).string())) << n;
        return;
    }

    const fs::path failures = fs::path(HEARTMEND_GOLDEN_OUT) / shots.name;
    const std::string remake = "; if the change is intended, run tools/golden --update and look at the pictures";
    for (const std::string& n : names) {
        const golden::Picture reference = golden::load((refs / n).string());
        if (reference.empty()) {
            ADD_FAILURE() << "no reference picture " << (refs / n) << remake;
            // Goes on to the next picture, so one run reports every mismatch of the script.
            continue;
        }
        // Only the fresh picture is halved; the reference already was when it was saved.
        const golden::Picture actual = golden::halved(golden::load((taken / n).string()));
        const golden::Difference d = golden::compare(reference, actual, kChannelTolerance);
        // In a halved picture of 400 by 250, which is 100000 pixels, 50 changed pixels still pass
        // and 51 fail.
        if (d.sameSize && d.fraction <= kMaxChangedFraction) continue;
        fs::create_directories(failures);
        const fs::path stem = failures / fs::path(n).stem();
        golden::save(actual, stem.string() + ".actual.png");
        // When the sizes differ, compare() returns before it fills the difference picture, so
        // there is nothing to save.
        if (d.sameSize) golden::save(d.picture, stem.string() + ".diff.png");
        ADD_FAILURE() << shots.name << "/" << n << ": "
                      << (d.sameSize
                              ? std::to_string(d.pixels) + " pixels changed (" + std::to_string(d.fraction * 100) +
                                    " %), worst channel off by " + std::to_string(d.worst)
                              : std::string("size differs from the reference"))
                      << "; the picture and its difference are in " << failures << remake;
    }
    // The loop above visits only pictures that were taken; this one catches a screenshot that
    // vanished from the script while its reference stayed.
    for (const std::string& old : pngsIn(refs))
        if (std::find(names.begin(), names.end(), old) == names.end())
            ADD_FAILURE() << "reference " << (refs / old) << " is no longer taken by " << shots.script << remake;
}

// The list is built from the folders when the tests are registered, so a new script becomes a test
// without a change here.
INSTANTIATE_TEST_SUITE_P(Scripts, GoldenPictures, ::testing::ValuesIn(allShots()),
                         [](const ::testing::TestParamInfo<Shots>& shot) {
                             std::string name = shot.param.name;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants them unique: "break-up" becomes "break_up", so a
                             // script already called "break_up" would clash with it.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace

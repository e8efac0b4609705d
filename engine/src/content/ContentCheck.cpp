/*
 * Checks the named files and then the game's own requirements with one checker, prints each
 * problem and a summary, and returns 0 when there are no problems, otherwise 1.
 */
#include "engine/ContentCheck.hpp"

#include "content/ContentChecker.hpp"

namespace engine {

int checkContent(const std::vector<std::string>& names, std::FILE* out) {
    content::ContentChecker checker;
    for (const std::string& name : names) checker.check(name);
    for (const content::Requirement& r : content::requirements()) checker.check(r);
    for (const std::string& p : checker.problems()) std::fprintf(out, "%s\n", p.c_str());
    std::fprintf(out, "%s\n", checker.summary().c_str());
    std::fflush(out);
    return checker.problems().empty() ? 0 : 1;
}

} // namespace engine

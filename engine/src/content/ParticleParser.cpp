/*
 * Turns the text of a particle file into a ParticleDef and a list of problem lines. parseParticles
 * hands the text to ParticleParser, which finds the dict under the plist root and walks it as
 * pairs of key and value. Each pair goes to entry(), which picks the member by its key and has
 * number() or color() read the value, or reads it as a string. An unreadable value adds a line and
 * leaves its member as it was, so only text that is too large, isn't XML or holds no dict gives no
 * definition.
 */
#include "content/ParticleParser.hpp"

#include "core/Numbers.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

namespace engine::content {
namespace {

// Far beyond any effect, and small enough that no sum over a frame overflows a float.
constexpr float kNumberLimit = 1e7f;
// Bounds the births one frame has to work through: at 10000 a second, a frame of 1/60 s has about
// 167. The limit on living particles can't do this alone, since a particle that dies within its
// first frame takes up no room.
constexpr float kMaxRate = 10000.f;

using XmlNode = pugi::xml_node;

bool isElement(XmlNode n, const char* name) { return n.type() == pugi::node_element && !std::strcmp(n.name(), name); }

// Gives `n` itself when it is an element already, so a caller passes the next sibling to move on.
// Null when no element is left.
XmlNode nextElement(XmlNode n) {
    while (n && n.type() != pugi::node_element) n = n.next_sibling();
    return n;
}

// Joins the pieces, because a CDATA section splits a text into several nodes: "1" followed by a
// CDATA "2" reads as "12". Child elements are passed over.
std::string textOf(XmlNode n) {
    std::string out;
    for (XmlNode c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    return out;
}

// 1-based line of a byte offset, for error messages.
long lineAt(std::string_view text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ptrdiff_t(text.size()));
    return 1 + long(std::count(text.begin(), end, '\n'));
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Blank or empty text ends here; substr would throw on a start of npos.
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// <real> or <integer> holding a number (infinite when too large for a double); callers keep
// it within their range.
// A decimal number a double can't hold: too large (an infinity of its sign) or too small (0).
double beyondDouble(std::string_view text) {
    const bool negative = text.starts_with('-');
    const auto e = text.find_first_of("eE");
    // With an exponent, its sign decides: 1e-400 is tiny, 1e400 is huge. Without one, the number
    // is tiny when its first nonzero digit comes after the point. With no point either, find gives
    // npos, nothing is greater than that, and the number counts as huge.
    const bool tiny = e != std::string_view::npos
                          ? e + 1 < text.size() && text[e + 1] == '-'
                          : text.find_first_of("123456789") > text.find('.'); // only zeros before the point
    if (tiny) return negative ? -0.0 : 0.0;
    return negative ? -HUGE_VAL : HUGE_VAL;
}

// Writes `out` only on success. The whole trimmed text has to be used up, so "5px" is refused.
bool readNumber(XmlNode n, double& out) {
    if (!isElement(n, "real") && !isElement(n, "integer")) return false;
    const std::string t = trimmed(textOf(n));
    double d = 0;
    const char* begin = t.data();
    if (!t.empty() && *begin == '+') ++begin;
    auto [end, ec] = core::parseDouble(begin, t.data() + t.size(), d);
    // Past what a double holds is a number all the same: out of range, not "not a number".
    if (ec == std::errc::result_out_of_range && end == t.data() + t.size()) d = beyondDouble(begin);
    else if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return false;
    // A NaN compares false with both limits, so the callers' range checks would let it through.
    if (std::isnan(d)) return false;
    out = d;
    return true;
}

class ParticleParser {
public:
    // Only a reference is kept, so the caller's list has to outlive the parser.
    explicit ParticleParser(std::vector<std::string>& problems) : problems_(problems) {}
    std::optional<ParticleDef> parse(std::string_view text);

private:
    void entry(const std::string& key, XmlNode value, ParticleDef& def);
    void number(const std::string& key, XmlNode value, float& out, float min, float max);
    void color(const std::string& key, XmlNode value, Rgba& out);
    void problem(const std::string& key, const std::string& what) { problems_.push_back("'" + key + "': " + what); }

    std::vector<std::string>& problems_;
};

std::optional<ParticleDef> ParticleParser::parse(std::string_view text) {
    if (text.size() > INT_MAX) {
        problems_.push_back("file too large");
        return std::nullopt;
    }
    // Data only: pugixml never fetches or expands anything outside the text.
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!result) {
        problems_.push_back("not XML: line " + std::to_string(lineAt(text, result.offset)) + ": " +
                            result.description());
        return std::nullopt;
    }
    const XmlNode root = doc.document_element();
    // A root of another name gives a null node, which the dict test below refuses with the same
    // message.
    const XmlNode dict = isElement(root, "plist") ? nextElement(root.first_child()) : XmlNode();
    if (!isElement(dict, "dict")) {
        problems_.push_back("not a property list holding a dict");
        return std::nullopt;
    }
    ParticleDef def;
    for (XmlNode n = nextElement(dict.first_child()); n; n = nextElement(n.next_sibling())) {
        if (!isElement(n, "key")) {
            problems_.push_back(std::string("<") + n.name() + "> where a <key> belongs");
            continue;
        }
        const std::string key = trimmed(textOf(n));
        // A key followed directly by another key has no value. The loop then goes on to that
        // second key, so one missing value doesn't shift the pairs after it.
        XmlNode value = nextElement(n.next_sibling());
        if (!value || isElement(value, "key")) {
            problem(key, "no value");
            continue;
        }
        entry(key, value, def);
        // Steps over the value, so that the loop's own advance lands on the next key. A key that
        // comes twice is applied twice.
        n = value;
    }
    return def;
}

// Clamps as a double before narrowing to float, so a speed of 1e300 becomes 10000000 and not an
// infinity. When the value isn't a number, `out` keeps what it had.
void ParticleParser::number(const std::string& key, XmlNode value, float& out, float min, float max) {
    double v = 0;
    if (!readNumber(value, v)) {
        problem(key, "not a number; the default is used");
        return;
    }
    if (v < min || v > max) {
        problem(key, "out of range; kept within " + std::to_string(int(min)) + ".." + std::to_string(int(max)));
        v = std::clamp(v, double(min), double(max));
    }
    out = float(v);
}

void ParticleParser::color(const std::string& key, XmlNode value, Rgba& out) {
    double c[4];
    int count = 0;
    bool ok = isElement(value, "array");
    for (XmlNode n = ok ? nextElement(value.first_child()) : XmlNode(); n && ok; n = nextElement(n.next_sibling())) {
        // The count is tested first, so a fifth element ends the loop before anything is written
        // past c[3].
        ok = count < 4 && readNumber(n, c[count]);
        ++count;
    }
    if (!ok || count != 4) {
        problem(key, "not an array of 4 numbers; the default is used");
        return;
    }
    bool clamped = false;
    // One line covers all four components: 1.5, -1, 0, 1 is reported once and becomes 1, 0, 0, 1.
    for (double& v : c) {
        clamped = clamped || v < 0 || v > 1;
        v = std::clamp(v, 0.0, 1.0);
    }
    if (clamped) problem(key, "components out of 0..1; clamped");
    out = {float(c[0]), float(c[1]), float(c[2]), float(c[3])};
}

void ParticleParser::entry(const std::string& key, XmlNode value, ParticleDef& def) {
    const float big = kNumberLimit;
    struct Field {
        const char* key;
        float* out;
        float min, max;
    };
    // The members that need nothing but a range check. Variances start at 0 because they are
    // applied to both sides of the base value. A size and its variance are limited separately, so
    // together they reach at most 1024.
    const Field fields[] = {
        {"life", &def.life, 0, big},
        {"lifeVariance", &def.lifeVariance, 0, big},
        {"speed", &def.speed, -big, big},
        {"speedVariance", &def.speedVariance, 0, big},
        {"angle", &def.angle, -big, big},
        {"angleVariance", &def.angleVariance, 0, big},
        {"gravityX", &def.gravityX, -big, big},
        {"gravityY", &def.gravityY, -big, big},
        {"positionVarianceX", &def.positionVarianceX, 0, big},
        {"positionVarianceY", &def.positionVarianceY, 0, big},
        {"startSize", &def.startSize, 0, kMaxParticleSize},
        {"startSizeVariance", &def.startSizeVariance, 0, kMaxParticleSize},
        {"endSize", &def.endSize, 0, kMaxParticleSize},
        {"endSizeVariance", &def.endSizeVariance, 0, kMaxParticleSize},
        {"startSpin", &def.startSpin, -big, big},
        {"endSpin", &def.endSpin, -big, big},
        {"emissionRate", &def.emissionRate, 0, kMaxRate},
    };
    for (const Field& f : fields) {
        if (key == f.key) {
            number(key, value, *f.out, f.min, f.max);
            return;
        }
    }
    if (key == "duration") {
        float d = def.duration;
        number(key, value, d, -big, big);
        // Every negative duration is stored as -1, and -5 is also reported. If the value wasn't a
        // number, d still holds the default of -1 and no second line is added.
        if (d < 0 && d != -1.f) problem(key, "below 0 and not -1; endless");
        def.duration = d < 0 ? -1.f : d;
    } else if (key == "maxParticles") {
        float m = float(def.maxParticles);
        // A real is refused even when it is whole. The float in between holds every whole number
        // up to the limit of 1000 exactly.
        if (!isElement(value, "integer")) problem(key, "not an <integer>; the default is used");
        else number(key, value, m, 0, float(kMaxParticles));
        def.maxParticles = int(m);
    } else if (key == "startColor") {
        color(key, value, def.startColor);
    } else if (key == "startColorVariance") {
        color(key, value, def.startColorVariance);
    } else if (key == "endColor") {
        color(key, value, def.endColor);
    } else if (key == "endColorVariance") {
        color(key, value, def.endColorVariance);
    } else if (key == "blendMode") {
        const std::string mode = isElement(value, "string") ? trimmed(textOf(value)) : "";
        if (mode == "alpha") def.blend = BlendMode::Alpha;
        else if (mode == "additive") def.blend = BlendMode::Additive;
        else problem(key, "not \"alpha\" or \"additive\"; alpha is used");
    } else if (key == "picture") {
        const std::string file = isElement(value, "string") ? trimmed(textOf(value)) : "";
        // A refused name leaves the picture empty, and an emitter without a picture draws plain
        // squares.
        if (file.empty() || file.front() == '/' || file.find('\0') != std::string::npos)
            problem(key, "not a picture file name within the game's folders");
        else def.picture = file;
    } else {
        problem(key, "unknown key");
    }
}

} // namespace

// `result` owns the list the parser writes to, so the problems reach the caller even when `def`
// stays empty.
ParticleParse parseParticles(std::string_view text) {
    ParticleParse result;
    ParticleParser parser(result.problems);
    result.def = parser.parse(text);
    return result;
}

} // namespace engine::content

/*
 * Plays a seeded random session against the running game and reports how it held up. Each round of
 * the loop picks one weighted action, aims it at nodes currently on show, and sends it as script
 * commands through a single runner, whose false result ends the session. Error lines are counted
 * around each event, and at random intervals the session is steered back to a resting screen
 * within a deadline. Nearly every choice draws from one shared random engine, so adding, removing
 * or reordering a draw changes what every later event of a seed does. The first fault stops the
 * loop.
 */
#include "runner/Monkey.hpp"

#include "engine/Director.hpp"
#include "engine/Log.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine::runner {
namespace {

// Boxes, random points and the backdrop test all use these units, so they must agree with the
// world coordinates the nodes report.
constexpr float kDesignW = 960.f;
constexpr float kDesignH = 640.f;
// A picture bigger than this share of the screen is a backdrop, touched only by chance.
constexpr float kBackdropShare = 0.6f;

// A node's bounding box is in its parent's space, so the parent does the conversion; without a
// parent the box is taken as world space already. All four corners are converted because a rotated
// parent can make any of them the outermost, and the result is the upright box around them.
Rect worldBox(const Node& node) {
    const Rect b = node.boundingBox();
    const Node* parent = node.parent();
    const Vec2 corners[] = {{b.minX(), b.minY()}, {b.maxX(), b.minY()}, {b.minX(), b.maxY()}, {b.maxX(), b.maxY()}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 c : corners) {
        const Vec2 w = parent ? parent->convertToWorldSpace(c) : c;
        x0 = std::min(x0, w.x);
        y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x);
        y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Walks the tree parent first and leaves out the root itself. A hidden, zero-scaled or banned node
// is skipped with its whole subtree, so a ban on a panel covers its buttons too.
void collect(Node* node, Node* root, const std::vector<NodePath>& untouchable, std::vector<Monkey::Target>& out) {
    for (Node* child : node->children()) {
        if (!child->isVisible() || child->scaleX() == 0.f || child->scaleY() == 0.f) continue;
        const bool banned = std::any_of(untouchable.begin(), untouchable.end(),
                                        [&](const NodePath& p) { return p.matches(child, root); });
        if (banned) continue;
        const Rect box = worldBox(*child);
        const Rect screen{0, 0, kDesignW, kDesignH};
        // Boxes under 4 units on a side or wholly off screen are not offered, yet their children
        // are still visited: a tiny or distant container may hold nodes that can be reached.
        if (box.size.width >= 4 && box.size.height >= 4 && box.intersectsRect(screen)) out.push_back({child, box});
        collect(child, root, untouchable, out);
    }
}

// Messages that bend what the host may say: each is one line of valid UTF-8, so a script can
// hold it.
// No empty message (a `bridgex` line would carry one now): a new entry would change what
// every seed plays.
const char* const kHostile[] = {
    "{",
    "null",
    "[]",
    "\"returnFromUnity\"",
    "{\"calling_method_name\":42}",
    "{\"calling_method_name\":null,\"calling_method_params\":{}}",
    "{\"calling_method_name\":\"returnFromUnity\"}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":[]}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":{\"bundleid\":\"abc\"}}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":{\"bundleid\":\"-1\"}}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":{\"bundleid\":\"99999999999999999999\"}}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":{\"bundleid\":30}}",
    "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"-50\"}}",
    "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"1e9\"}}",
    "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"NaN\"}}",
    "{\"calling_method_name\":\"noSuchMethod\",\"calling_method_params\":{\"bundleid\":\"1\"}}",
    "{\"calling_method_name\":\"returnFromUnity\\u0000\",\"calling_method_params\":{\"bundleid\":\"30\"}}",
    "{\"calling_method_name\":\"\xc3\xa9\xe2\x9d\xa4\",\"calling_method_params\":{\"bundleid\":\"\xf0\x9f\x92\x94\"}}",
};

} // namespace

Monkey::Monkey(platform::FrameLoop& loop, MonkeyRules rules, std::uint32_t seed, long events)
    : runner_(loop, "monkey"), rules_(std::move(rules)), rng_(seed), seed_(seed), events_(events) {
    // Read from rules_, since the parameter has been moved from by now. A path that doesn't parse
    // is left out of the list.
    for (const std::string& p : rules_.homeTargets)
        if (auto path = NodePath::parse(p)) homeTargets_.push_back(*path);
    for (const std::string& p : rules_.untouchable)
        if (auto path = NodePath::parse(p)) untouchable_.push_back(*path);
}

// A null root gives an empty list, so callers can pass a scene or overlay that isn't there. The
// node pointers are borrowed: callers work out their points before playing a command, which may
// change the tree.
std::vector<Monkey::Target> Monkey::liveTargets(Node* root, const std::vector<NodePath>& untouchable) {
    std::vector<Target> out;
    if (root) collect(root, root, untouchable, out);
    return out;
}

// Picks one of four kinds with equal chance, then draws the details from the same engine. The
// number of draws depends on the kind and on wellFormed, so a different list of host messages
// changes the rest of a seed's game.
std::string Monkey::hostileMessage(std::mt19937& rng, const std::vector<std::string>& wellFormed) {
    const int kinds = 4;
    switch (std::uniform_int_distribution<int>(0, kinds - 1)(rng)) {
    case 0: {
        const auto n = std::size(kHostile);
        return kHostile[std::uniform_int_distribution<std::size_t>(0, n - 1)(rng)];
    }
    case 1: { // a well-formed message cut short
        if (wellFormed.empty()) return "{";
        const std::string& m = wellFormed[std::uniform_int_distribution<std::size_t>(0, wellFormed.size() - 1)(rng)];
        // A cut needs at least two bytes: with fewer, the range 1 to size - 1 below would be
        // empty, which the distribution doesn't allow. A 20-byte message keeps its first 1 to 19
        // bytes.
        if (m.size() < 2) return "{";
        return m.substr(0, std::uniform_int_distribution<std::size_t>(1, m.size() - 1)(rng));
    }
    case 2: { // nested deeper than any parser should follow
        const int depth = std::uniform_int_distribution<int>(100, 3000)(rng);
        // The brackets balance, so only the depth is unusual: a depth of 100 gives 200 characters,
        // 3000 gives 6000.
        return std::string(std::size_t(depth), '[') + std::string(std::size_t(depth), ']');
    }
    default: { // a long text where a short one belongs
        const std::size_t n = std::uniform_int_distribution<std::size_t>(1000, 60000)(rng);
        return "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":{\"bundleid\":\"" +
               std::string(n, '7') + "\"}}";
    }
    }
}

int Monkey::run() {
    long nextCheck = between(1000, 4000);
    while (done_ < events_ && faults_ == 0) {
        // Counted before acting, so the event belongs to the screen it started on even if it leads
        // to another.
        screens_[screen()]++;
        const unsigned long errorsBefore = errorsLogged();
        const long hostileBefore = hostile_;
        if (!act()) break;
        ++done_;
        // Both counters are compared with their values from before the event, so a hostile message
        // excuses only the errors logged during its own event.
        if (errorsLogged() != errorsBefore && hostile_ == hostileBefore)
            fault("an error line with no bad input to explain it, on " + screen());
        if (done_ >= nextCheck && faults_ == 0) {
            if (!checkHome()) break;
            // Counted from the events done so far; the taps of a home check are not events and
            // don't move done_.
            nextCheck = done_ + between(1000, 4000);
        }
    }
    // A last check even when the loop never reached nextCheck, as in a short run. It is skipped
    // after a fault or once the game has ended, when there is nothing left to steer.
    if (faults_ == 0 && !runner_.over()) checkHome();

    std::string visited;
    for (const auto& [name, n] : screens_) visited += " " + name + "=" + std::to_string(n);
    std::fprintf(stderr,
                 "monkey: seed %u, %ld events, %ld home checks, %ld hostile messages, %d faults; events by screen:%s\n",
                 seed_, done_, checks_, hostile_, faults_, visited.c_str());
    // A fault takes precedence over the game's own status. A game that ended by itself with status
    // 0 falls through and counts as a success.
    if (faults_) return 3;
    if (runner_.over() && runner_.status() != 0) {
        std::fprintf(stderr, "monkey: the game ended with status %d after event %ld (seed %u)\n", runner_.status(),
                     done_, seed_);
        return runner_.status();
    }
    return 0;
}

bool Monkey::act() {
    // The limits below are cumulative: 38 in 100 rolls tap, 15 drag, 7 rub, 10 wait, 7 tap a free
    // point, 4 press a key, 2 go to the background, 12 send a well-formed message and 5 a hostile
    // one.
    const int roll = between(0, 99);
    if (roll < 38) return tapSomething();
    if (roll < 53) return dragSomething(false);
    if (roll < 60) return dragSomething(true);
    if (roll < 70) return wait(uniform(0.05, 3));
    if (roll < 77) {
        const Vec2 at{float(uniform(0, kDesignW)), float(uniform(0, kDesignH))};
        // Nothing is played, but true lets the run go on and the event still counts.
        if (forbidden(at)) return true;
        return touch(Command::Kind::Down, at) && touch(Command::Kind::Up, at);
    }
    if (roll < 81) {
        Command key;
        key.kind = Command::Kind::Key;
        const int k = between(0, 9);
        // Six in ten are Back, three Backspace and one some other key.
        key.key = k < 6 ? KeyCode::Back : k < 9 ? KeyCode::Backspace : KeyCode::Other;
        return play(key);
    }
    if (roll < 83) {
        Command away;
        away.kind = Command::Kind::Background;
        Command back;
        back.kind = Command::Kind::Foreground;
        return play(away) && wait(uniform(0, 1)) && play(back);
    }
    Command bridge;
    bridge.kind = Command::Kind::Bridge;
    // The emptiness test also protects the index draw, which needs at least one message. Without
    // host messages, all 17 rolls from 83 up are hostile.
    if (roll < 95 && !rules_.hostMessages.empty()) {
        bridge.text = rules_.hostMessages[std::size_t(between(0, int(rules_.hostMessages.size()) - 1))];
    } else {
        bridge.text = hostileMessage(rng_, rules_.hostMessages);
        // Counted here so run() sees the change after this event and doesn't take an error caused
        // by the message for a fault.
        ++hostile_;
    }
    // The message is delivered by the next frame: that frame belongs to it.
    return play(bridge) && wait(0.01);
}

// Scene nodes come first, then the overlay's. The random picks are indexes into this list, so its
// order is part of what a seed plays.
std::vector<Monkey::Target> Monkey::targets() const {
    Director& director = Director::instance();
    std::vector<Target> out = liveTargets(director.runningScene(), untouchable_);
    std::vector<Target> over = liveTargets(director.overlay(), untouchable_);
    out.insert(out.end(), over.begin(), over.end());
    return out;
}

// A point inside the box and on the screen, away from what must not be touched.
std::optional<Vec2> Monkey::pointIn(const Rect& box) {
    // Gives up after four refused points, as when a forbidden node covers the box; callers then
    // skip the action.
    for (int tries = 0; tries < 4; ++tries) {
        const float x = std::clamp(float(uniform(box.minX(), box.maxX())), 0.f, kDesignW);
        const float y = std::clamp(float(uniform(box.minY(), box.maxY())), 0.f, kDesignH);
        // Mostly near the middle, where a player aims.
        const Vec2 c = box.center();
        // Two times in three the offset from the centre shrinks to 30%: with the centre at 200, a
        // drawn x of 240 becomes 212.
        const Vec2 at = between(0, 2) ? Vec2{c.x + (x - c.x) * 0.3f, c.y + (y - c.y) * 0.3f} : Vec2{x, y};
        if (!forbidden(at)) return at;
    }
    return std::nullopt;
}

// Tests the point and not the node aimed at, because an allowed node can overlap a forbidden one.
// Leaving banned nodes out of the targets would not prevent that.
bool Monkey::forbidden(Vec2 at) const {
    Director& director = Director::instance();
    // The cast gives both entries the same type, which the braced list needs.
    for (Node* root : {static_cast<Node*>(director.runningScene()), director.overlay()}) {
        if (!root) continue;
        for (const NodePath& p : untouchable_) {
            Node* n = p.find(root);
            if (n && worldBox(*n).containsPoint(at)) return true;
        }
    }
    return false;
}

std::vector<double> Monkey::weigh(const std::vector<Target>& live) {
    std::map<const Node*, Look> now;
    std::vector<double> weights;
    for (const Target& t : live) {
        const Look look{t.box, t.node->opacity()};
        now[t.node] = look;
        // The limit is 0.6 * 960 * 640 = 368640 square units.
        const bool backdrop = t.box.size.width * t.box.size.height > kBackdropShare * kDesignW * kDesignH;
        double w = backdrop ? 0.2 : t.node->name().empty() ? 1.0 : 3.0;
        const auto seen = looks_.find(t.node);
        // A node not in the previous looks doesn't count as moved. Half a unit of slack ignores
        // tiny shifts, while any change of opacity counts.
        const bool moved =
            seen != looks_.end() && (seen->second.opacity != look.opacity ||
                                     std::abs(seen->second.box.size.width - look.box.size.width) > 0.5f ||
                                     std::abs(seen->second.box.origin.x - look.box.origin.x) > 0.5f ||
                                     std::abs(seen->second.box.origin.y - look.box.origin.y) > 0.5f);
        if (moved && !backdrop) w *= 12;
        weights.push_back(w);
    }
    // Replaced, not merged, so nodes no longer live drop out. The old pointers serve only as keys
    // and are never followed.
    looks_ = std::move(now);
    return weights;
}

bool Monkey::tapSomething() {
    const std::vector<Target> live = targets();
    // An empty distribution would still return index 0, which `live` doesn't have; waiting gives
    // the game time to show something.
    if (live.empty()) return wait(0.1);
    const std::vector<double> weights = weigh(live);
    const Target& t = live[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng_)];
    const auto at = pointIn(t.box);
    if (!at) return true;
    return touch(Command::Kind::Down, *at) && touch(Command::Kind::Up, *at);
}

bool Monkey::dragSomething(bool rubbing) {
    const std::vector<Target> live = targets();
    // A drag needs a second node to end on, as the source gets weight 0 below.
    if (live.size() < 2) return wait(0.1);
    const std::vector<double> weights = weigh(live);
    const Target& source = live[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng_)];
    // A piece mostly goes onto something of its own size: its outline or its place.
    std::vector<double> fits;
    const double area = std::max(1.0, double(source.box.size.width) * double(source.box.size.height));
    for (const Target& t : live) {
        const double ratio = std::max(1.0, double(t.box.size.width) * double(t.box.size.height)) / area;
        // The logarithm treats twice and half the area alike. Equal areas weigh 1.02, a ratio of
        // 1.1 about 0.49, a ratio of 2 about 0.024. The 0.02 keeps every other node possible and
        // the sum above zero.
        fits.push_back(t.node == source.node ? 0.0 : 0.02 + std::exp(-8.0 * std::abs(std::log(ratio))));
    }
    const Target& target = live[std::discrete_distribution<std::size_t>(fits.begin(), fits.end())(rng_)];
    const auto from = pointIn(source.box);
    const auto to = pointIn(target.box);
    // Both points are settled before the finger goes down, so giving up here leaves no touch open.
    if (!from || !to) return true;
    if (!touch(Command::Kind::Down, *from)) return false;
    const int moves = rubbing ? between(10, 120) : between(2, 16);
    Vec2 last = *from;
    for (int i = 1; i <= moves; ++i) {
        if (rubbing && i > 1) {
            // A rub jumps to the target on its first move, then swings 6 units right on odd moves
            // and 6 left on even ones, with a little vertical jitter.
            last = *to + Vec2{i % 2 ? 6.f : -6.f, float(uniform(-4, 4))};
        } else {
            // A plain drag goes in equal steps: with 4 moves, f is 0.25, 0.5, 0.75 and 1, ending
            // exactly on the target point.
            const float f = rubbing ? 1.f : float(i) / float(moves);
            last = *from + (*to - *from) * f;
        }
        if (forbidden(last)) break;
        if (!touch(Command::Kind::Move, last)) return false;
    }
    // Now and then the system takes the touch away instead.
    return touch(between(0, 19) ? Command::Kind::Up : Command::Kind::Cancel, last);
}

// True once a resting screen shows, at once if it already does; false on a fault or when the
// runner stops. It draws nothing from the random engine and leaves looks_ alone.
bool Monkey::checkHome() {
    ++checks_;
    // Measured on the director's clock, the same one the loop compares with.
    const double deadline = Director::instance().time() + rules_.restWithin;
    std::size_t attempt = 0;
    while (!resting()) {
        if (Director::instance().time() >= deadline)
            return fault("no way home from " + screen() + " within " + std::to_string(int(rules_.restWithin)) + " s");
        // The first home target on show takes the tap; none on show: the screen is on its way.
        bool tapped = false;
        for (std::size_t i = 0; i < homeTargets_.size() && !tapped; ++i) {
            // The starting target shifts with each attempt: with three targets, attempt 1 tries 1,
            // 2, 0. A target that stays on show without leading home therefore doesn't take every
            // tap.
            const NodePath& path = homeTargets_[(attempt + i) % homeTargets_.size()];
            std::vector<Target> live;
            Director& director = Director::instance();
            for (const Target& t : liveTargets(director.runningScene(), untouchable_))
                if (path.matches(t.node, director.runningScene())) live.push_back(t);
            if (live.empty()) continue;
            const Vec2 at = live.front().box.center();
            if (!touch(Command::Kind::Down, at) || !touch(Command::Kind::Up, at)) return false;
            tapped = true;
        }
        ++attempt;
        // Gives the tap, or a screen change under way, time to take effect before looking again.
        if (!wait(1.5)) return false;
    }
    return true;
}

bool Monkey::touch(Command::Kind kind, Vec2 at) {
    Command cmd;
    cmd.kind = kind;
    cmd.point = at;
    return play(cmd);
}

bool Monkey::wait(double seconds) {
    Command cmd;
    cmd.kind = Command::Kind::Wait;
    cmd.seconds = seconds;
    return play(cmd);
}

// Every command goes through here. Its line is the number of the event in progress, counted from
// 1, so the commands of one event share it; the cap at 2^30 keeps it within an int.
bool Monkey::play(Command cmd) {
    cmd.line = int(std::min<long>(done_ + 1, 1L << 30));
    return runner_.step(cmd);
}

std::string Monkey::screen() const {
    Scene* scene = Director::instance().runningScene();
    return scene ? scene->screenName() : std::string("(none)");
}

// Names must match exactly. With no resting screens listed this is never true, and a home check
// can't succeed.
bool Monkey::resting() const {
    const std::string now = screen();
    return std::find(rules_.restingScreens.begin(), rules_.restingScreens.end(), now) != rules_.restingScreens.end();
}

// Returns false so that a check can report and fail in one statement; the raised count is what
// stops run(). The seed and event number in the message tell where to replay it.
bool Monkey::fault(const std::string& what) {
    ++faults_;
    logError("monkey: %s (seed %u, event %ld)", what.c_str(), seed_, done_);
    return false;
}

} // namespace engine::runner

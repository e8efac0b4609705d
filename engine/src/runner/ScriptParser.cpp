/*
 * Reads a headless script line by line into checked commands, and holds the escaping that lets a
 * host message travel on one line. Script::parse() splits off the command word, looks up its kind
 * and hands the words and the raw remainder to a LineParser, which fills the command or returns an
 * error text. An empty error means success throughout. The first bad line ends parsing. The words
 * are views into the script text, while the finished commands own their strings.
 */
#include "runner/ScriptParser.hpp"

#include "core/Numbers.hpp"
#include "engine/Log.hpp"
#include "host/Unicode.hpp"

#include <charconv>
#include <cmath>
#include <map>

namespace engine::runner {
namespace {

using Kind = ScriptCommand::Kind;

// The error text in twoPaths() spells this limit out, so the two have to change together.
constexpr int kMaxMoves = 100000;
// A day of game time: far beyond any real script, and far below where a frame count overflows
// or a run outlasts its reader.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;

// '\r' is cut at the back only, where a line end can leave one.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits at runs of blanks and tabs, so no returned word is empty. The words are views into `s`
// and hold no longer than its text.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        s = trim(s);
        if (s.empty()) return out;
        const auto end = s.find_first_of(" \t");
        out.push_back(s.substr(0, end));
        if (end == std::string_view::npos) return out;
        s.remove_prefix(end);
    }
}

// The whole word has to be used up, so "1.5x" is refused although it starts with a number. The
// finite check keeps infinities and NaN out of waits and points.
std::optional<double> number(std::string_view s) {
    double v = 0;
    auto [end, ec] = core::parseDouble(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> moves(std::string_view s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > kMaxMoves) return std::nullopt;
    return v;
}

// "bridge" and "bridgex" share a kind, because they differ in how the message is written and not
// in what is run. LineParser tells them apart by the word itself.
const std::map<std::string_view, Kind>& commandNames() {
    static const std::map<std::string_view, Kind> names = {
        {"wait", Kind::Wait},
        {"down", Kind::Down},
        {"move", Kind::Move},
        {"up", Kind::Up},
        {"cancel", Kind::Cancel},
        {"tap", Kind::Tap},
        {"downnode", Kind::DownNode},
        {"movenode", Kind::MoveNode},
        {"upnode", Kind::UpNode},
        {"tapnode", Kind::TapNode},
        {"drag", Kind::Drag},
        {"rub", Kind::Rub},
        {"key", Kind::Key},
        {"bridge", Kind::Bridge},
        {"background", Kind::Background},
        {"foreground", Kind::Foreground},
        {"screenshot", Kind::Screenshot},
        {"dump", Kind::Dump},
        {"setting", Kind::Setting},
        {"quit", Kind::Quit},
        {"bridgex", Kind::Bridge},
    };
    return names;
}

// Fills one command from the words after its name (and the raw rest of the line); returns an
// error, or empty.
class LineParser {
public:
    LineParser(ScriptCommand& cmd, std::string_view word, std::vector<std::string_view> args, std::string_view rest)
        : cmd_(cmd), word_(word), args_(std::move(args)), rest_(rest) {}

    std::string parse() {
        switch (cmd_.kind) {
        case Kind::Wait: return seconds();
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
        case Kind::Tap: return point();
        case Kind::DownNode:
        case Kind::MoveNode:
        case Kind::UpNode:
        case Kind::TapNode:
        case Kind::Dump: return onePath();
        case Kind::Drag: return twoPaths(false);
        case Kind::Rub: return twoPaths(true);
        case Kind::Key: return key();
        case Kind::Bridge: return word_ == "bridgex" ? escapedRest() : rest(cmd_.text, "a message");
        case Kind::Screenshot: return rest(cmd_.text, "a file name");
        case Kind::Setting: return settingKey();
        case Kind::Background:
        case Kind::Foreground:
        case Kind::Quit: return argCount(0, 0, "nothing");
        }
        return "unknown command";
    }

private:
    // Checks the number of words, both bounds included. The other methods call it before they
    // index `args_`, which has no bounds check of its own.
    std::string argCount(std::size_t min, std::size_t max, const char* what) const {
        if (args_.size() >= min && args_.size() <= max) return {};
        return "'" + std::string(word_) + "' takes " + what;
    }

    std::string seconds() {
        if (auto e = argCount(1, 1, "a number of seconds"); !e.empty()) return e;
        auto s = number(args_[0]);
        if (!s || *s < 0) return "'wait' takes a number of seconds (0 or more), not '" + excerpt(args_[0]) + "'";
        if (*s > kMaxWaitSeconds)
            return "'wait' takes at most " + std::to_string(int(kMaxWaitSeconds)) +
                   " seconds (a day of game time), not '" + excerpt(args_[0]) + "'";
        cmd_.seconds = *s;
        return {};
    }

    std::string point() {
        if (auto e = argCount(2, 2, "X Y (design points)"); !e.empty()) return e;
        auto x = number(args_[0]), y = number(args_[1]);
        if (!x || !y)
            return "'" + std::string(word_) + "' takes X Y (design points), not '" + excerpt(args_[0]) + " " +
                   excerpt(args_[1]) + "'";
        cmd_.point = {float(*x), float(*y)};
        return {};
    }

    static std::string path(std::optional<NodePath>& out, std::string_view text) {
        std::string error;
        // On failure `out` is left empty and `error` holds the reason; on success `error` stays
        // empty, which the callers read as no error.
        out = NodePath::parse(text, &error);
        return error;
    }

    std::string onePath() {
        if (auto e = argCount(1, 1, "one node path"); !e.empty()) return e;
        return path(cmd_.from, args_[0]);
    }

    // `rub` must give N and `drag` may leave it out: "drag a b" gets 10 moves, "drag a b 3" gets
    // 3, and "rub a b" is an error.
    std::string twoPaths(bool countRequired) {
        if (auto e = argCount(countRequired ? 3 : 2, 3, countRequired ? "P Q N" : "P Q [N]"); !e.empty()) return e;
        if (auto e = path(cmd_.from, args_[0]); !e.empty()) return e;
        if (auto e = path(cmd_.to, args_[1]); !e.empty()) return e;
        cmd_.count = 10;
        if (args_.size() == 3) {
            auto n = moves(args_[2]);
            if (!n)
                return "'" + std::string(word_) + "' takes a whole number of moves (0 to 100000), not '" +
                       excerpt(args_[2]) + "'";
            cmd_.count = *n;
        }
        return {};
    }

    std::string key() {
        if (auto e = argCount(1, 1, "back, backspace or other"); !e.empty()) return e;
        const std::string_view k = args_[0];
        if (k == "back") cmd_.key = KeyCode::Back;
        else if (k == "backspace") cmd_.key = KeyCode::Backspace;
        else if (k == "other") cmd_.key = KeyCode::Other;
        else return "'key' takes back, backspace or other, not '" + excerpt(k) + "'";
        return {};
    }

    std::string settingKey() {
        if (auto e = argCount(1, 1, "one settings key"); !e.empty()) return e;
        cmd_.text = args_[0];
        return {};
    }

    // Unlike rest(), this takes an empty remainder: a bare `bridgex` is how an empty message is
    // written, since `bridge` refuses one.
    std::string escapedRest() {
        std::string why;
        auto text = unescapeBridgeText(rest_, why);
        if (!text) return "'bridgex' takes a message with \\xHH escapes: " + why;
        cmd_.text = std::move(*text);
        return {};
    }

    // Takes the remainder as one piece and not as words, so a screenshot's file name may have
    // spaces inside it.
    std::string rest(std::string& out, const char* what) {
        if (rest_.empty()) return "'" + std::string(word_) + "' takes " + what;
        out = rest_;
        return {};
    }

    ScriptCommand& cmd_;
    std::string_view word_;
    std::vector<std::string_view> args_;
    std::string_view rest_;
};

// Takes both letter cases, though escapeBridgeText() writes capitals; -1 marks a character that is
// no hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

} // namespace

// utf8ToUtf16() serves here as a validity test and its result is dropped. A tab counts as a
// control byte (0x09 < 0x20), so a message with a tab is written as `bridgex`.
bool plainBridgeText(std::string_view text) {
    if (text.empty() || !host::utf8ToUtf16(text)) return false;
    for (unsigned char c : text)
        if (isControl(c)) return false;
    return true;
}

std::string escapeBridgeText(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const bool utf8 = host::utf8ToUtf16(text).has_value();
    std::string out;
    for (unsigned char c : text) {
        // The backslash has to be escaped too, or a message that holds the four characters \x41
        // would come back as "A". Bytes from 0x80 up stay readable when the whole text is UTF-8;
        // if it is not, they are all escaped, even those in well-formed characters.
        if (isControl(c) || c == '\\' || (c >= 0x80 && !utf8)) out += {'\\', 'x', hex[c >> 4], hex[c & 15]};
        else out += char(c);
    }
    return out;
}

std::optional<std::string> unescapeBridgeText(std::string_view text, std::string& why) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // An escape takes four bytes, i to i + 3, and the size check comes first so that nothing
        // past the end is read. A cut-off "\x0" fails here and is reported with its byte position
        // counted from 1.
        const bool whole = i + 3 < text.size() && text[i + 1] == 'x';
        const int high = whole ? hexDigit(text[i + 2]) : -1;
        const int low = whole ? hexDigit(text[i + 3]) : -1;
        if (high < 0 || low < 0) {
            why = "a backslash not followed by xHH at byte " + std::to_string(i + 1);
            return std::nullopt;
        }
        // "\x0A" gives 0 * 16 + 10 = 10, a line feed. The loop's own ++i steps over the fourth
        // byte.
        out += char(high * 16 + low);
        i += 3;
    }
    return out;
}

// An empty text, or one with nothing but blank and comment lines, gives a script that is ok() and
// has no commands.
Script Script::parse(std::string_view text, std::string_view name) {
    Script script;
    // A UTF-8 byte order mark would otherwise stick to the first word and make it unknown, or hide
    // the '#' of an opening comment.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNo = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the numbers in error messages
        // agree with a text editor.
        ++lineNo;
        const auto nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        const std::string_view line = trim(raw);
        if (line.empty() || line.starts_with('#')) continue;

        auto ws = words(line);
        const std::string_view word = ws.front();
        ws.erase(ws.begin());
        auto fail = [&](const std::string& why) {
            script.error = "script '" + std::string(name) + "' line " + std::to_string(lineNo) + ": " + why;
            // The commands read before the bad line are dropped, so a failed script holds nothing
            // that could be run by mistake.
            script.commands.clear();
        };
        auto it = commandNames().find(word);
        if (it == commandNames().end()) {
            fail("unknown command '" + excerpt(word) + "'");
            return script;
        }
        ScriptCommand cmd;
        cmd.kind = it->second;
        cmd.line = lineNo;
        // The bridge message keeps its own spacing: the rest of the line as written.
        std::string_view rest = line.substr(word.size());
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        if (cmd.kind == Kind::Bridge) {
            // Taken from `raw` because `line` has lost its trailing blanks. One separator is
            // removed and further blanks belong to the message: "bridge", two spaces and "hi" give
            // " hi". The word is the first text on the line, so find() hits the command and not a
            // repeat of it in the message.
            rest = raw.substr(raw.find(word) + word.size());
            if (!rest.empty()) rest.remove_prefix(1);
        }
        if (std::string error = LineParser(cmd, word, std::move(ws), rest).parse(); !error.empty()) {
            fail(error);
            return script;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

} // namespace engine::runner

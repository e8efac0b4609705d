#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The names a screen looks up in its scene files, each written once: a screen's table (a
// NameTable with these as members) is both what its code looks up and what the content check
// asks of the files. A name looked up past the table, or one in it that nothing looks up, fails
// the scene names test, which records every lookup of the scenes' play-throughs.
namespace content {

class SceneFile;

class NameTable {
public:
    NameTable() = default;
    NameTable(const NameTable&) = delete;
    NameTable& operator=(const NameTable&) = delete;

    // Hands every file with its nodes and animations to the content check.
    void require() const;

private:
    friend class SceneFile;
    struct File {
        std::string name;
        std::vector<std::string> nodes, animations;
    };
    std::vector<File> files_;
};

// The one table of a kind, made when first asked for.
template <class Table>
const Table& names() {
    static const Table table;
    return table;
}

// A scene file of the table; the names below it are declared with it.
class SceneFile {
public:
    SceneFile(NameTable& table, std::string file);
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;
    const std::string& file() const { return file_; }

    void declareNode(const std::string& path) const;
    void declareAnimation(const std::string& name) const;

private:
    NameTable& table_;
    std::size_t index_;
    std::string file_;
};

// A node by its path below the root of its file ("MainBone/BodyBone/Glasses").
class NodeName {
public:
    NodeName(const SceneFile& file, std::string path);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// An animation of the file's timeline; it passes wherever an animation's name is taken.
class AnimationName {
public:
    AnimationName(const SceneFile& file, std::string name);
    // One name in several files, for a call to all of their timelines at once.
    AnimationName(std::initializer_list<const SceneFile*> files, std::string name);
    operator const std::string&() const { return name_; } // NOLINT: a name is its text
    operator std::string_view() const { return name_; }   // NOLINT
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Numbered names: "<prefix><first>" ... "<prefix><first + count - 1>", each with `suffix`.
class Series {
public:
    std::string operator[](int i) const;
    // The name for any number, in the series or not: for a number read from outside (settings).
    std::string any(int i) const { return prefix_ + std::to_string(i) + suffix_; }
    int count() const { return count_; }
    int first() const { return first_; }

protected:
    Series(std::string prefix, int count, std::string suffix, int first);
    std::string prefix_, suffix_;
    int count_, first_;
};

class NodeSeries : public Series {
public:
    NodeSeries(const SceneFile& file, std::string prefix, int count, std::string suffix = "", int first = 0);
};

class AnimationSeries : public Series {
public:
    AnimationSeries(const SceneFile& file, std::string prefix, int count, int first = 0);
};

// A node of one file that is the root of a file of its own (a panel, a back layer, a character).
class Embedded : public SceneFile {
public:
    Embedded(NameTable& table, const SceneFile& in, const std::string& path, std::string file);
    NodeName node;
};

} // namespace content

#pragma once

#include "engine/Node.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Timeline;

// Builds node trees and timelines from scene files (".csb", found through the search
// paths). Bad content never stops the game: a missing or broken file, node, picture or
// animation is reported once as an error line, and an empty stand-in takes its place.
class SceneReader {
public:
    // The tree of the file's root (autoreleased, like any new node); an empty node when the
    // file can't be used.
    static Node* createNode(const std::string& file);

    // The file's timeline, not yet running: add it to a node (Node::addComponent) to bind
    // it. A file without one gives a timeline with no animations.
    static std::unique_ptr<Timeline> createTimeline(const std::string& file);
    // Loads the file's timeline and runs it on `node`, which owns it.
    static Timeline* runTimeline(Node* node, const std::string& file);

    // The child called `name`. When there is none, reports "missing node 'X' under 'Y'
    // (file)" once and returns a hidden, empty stand-in added to `parent`, so every call on
    // it is harmless; asking again returns the same stand-in.
    static Node* child(Node* parent, std::string_view name);
    // The same for a child of a given kind (Sprite, ProgressBar, ParticleSystem ...): a
    // child of another kind is reported as well, and a stand-in of the kind is returned.
    template <class T>
    static T* childAs(Node* parent, std::string_view name);

    // Forgets the parsed files (read again on the next load) and which problems were
    // already reported.
    static void clearCache();

private:
    static Node* holder(Node* parent, std::string_view name);
    static Node* adoptStandIn(Node* parent, std::string_view name, bool wrongKind, Node* standIn);
    static std::string standInName(std::string_view name);
};

template <class T>
T* SceneReader::childAs(Node* parent, std::string_view name) {
    Node* owner = holder(parent, name);
    Node* found = owner->getChildByName(name);
    if (T* typed = dynamic_cast<T*>(found)) return typed;
    if (found) {
        if (T* earlier = dynamic_cast<T*>(owner->getChildByName(standInName(name)))) return earlier;
    }
    T* standIn = makeNode<T>();
    adoptStandIn(owner, name, found != nullptr, standIn);
    return standIn;
}

} // namespace engine

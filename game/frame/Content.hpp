#pragma once

#include "frame/Names.hpp"

#include <string>

namespace engine {
class Node;
class ParticleSystem;
class ProgressBar;
class Sprite;
class Timeline;
} // namespace engine

// How screens reach their scene files. A name the file lacks is reported once and answered
// with a harmless stand-in, so a broken content file never takes the game down.
namespace content {

engine::Node* load(const std::string& file);
// A new timeline of the file, run on the node (the node owns it).
engine::Timeline* timeline(engine::Node* node, const std::string& file);
// One level down, by name.
engine::Node* child(engine::Node* parent, const char* name);
// A sprite one level down; a missing one, or a node of another kind, gets a sprite stand-in, so
// the result is never null.
engine::Sprite* sprite(engine::Node* parent, const char* name);
engine::ParticleSystem* particles(engine::Node* parent, const char* name);
engine::ProgressBar* progressBar(engine::Node* parent, const char* name);

// The same for a name of a screen's name table, from the root of the name's file down its path.
engine::Node* child(engine::Node* root, const NodeName& name);
engine::Node* child(engine::Node* root, const NodeSeries& series, int i);
engine::Sprite* sprite(engine::Node* root, const NodeName& name);
engine::Sprite* sprite(engine::Node* root, const NodeSeries& series, int i);
engine::ParticleSystem* particles(engine::Node* root, const NodeName& name);
engine::ProgressBar* progressBar(engine::Node* root, const NodeName& name);

} // namespace content

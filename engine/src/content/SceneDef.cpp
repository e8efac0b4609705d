/*
 * Turns the enum values of a scene into the words that scene files use. The parser finds a node
 * type or property by comparing against these same words and the writer emits them, so a word
 * changed here changes reading and writing together, and files holding the old word stop matching.
 * A value outside its enum yields the first word of its table.
 */
#include "content/SceneDef.hpp"

namespace engine::content {

const char* nodeTypeName(NodeType type) {
    switch (type) {
    case NodeType::Node: return "node";
    case NodeType::Sprite: return "sprite";
    case NodeType::Particle: return "particle";
    case NodeType::Progress: return "progress";
    case NodeType::File: return "file";
    }
    return "node";
}

const char* propertyName(Property property) {
    switch (property) {
    case Property::Position: return "position";
    case Property::Scale: return "scale";
    case Property::Rotation: return "rotation";
    case Property::Opacity: return "opacity";
    case Property::Color: return "color";
    case Property::Visible: return "visible";
    case Property::Picture: return "picture";
    }
    return "position";
}

// The parser reads these words back through easeFromName, so a word changed here must be accepted
// there too.
const char* easeName(Ease ease) {
    switch (ease) {
    case Ease::Linear: return "linear";
    case Ease::SineIn: return "sineIn";
    case Ease::SineOut: return "sineOut";
    case Ease::SineInOut: return "sineInOut";
    case Ease::QuadIn: return "quadIn";
    case Ease::QuadOut: return "quadOut";
    case Ease::QuadInOut: return "quadInOut";
    case Ease::CubicIn: return "cubicIn";
    case Ease::CubicOut: return "cubicOut";
    case Ease::CubicInOut: return "cubicInOut";
    case Ease::BackIn: return "backIn";
    case Ease::BackOut: return "backOut";
    case Ease::BackInOut: return "backInOut";
    case Ease::BounceIn: return "bounceIn";
    case Ease::BounceOut: return "bounceOut";
    case Ease::BounceInOut: return "bounceInOut";
    case Ease::ElasticOut: return "elasticOut";
    }
    return "linear";
}

} // namespace engine::content

#pragma once

#include "engine/Easing.hpp"
#include "engine/Sprite.hpp"
#include "engine/Types.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine::content {

enum class NodeType { Node, Sprite, Particle, Progress, File };

// One node of a scene file as written. Members left out of the file stay empty, so that an
// embedding node replaces only what it names and a writer gives back what it read.
struct NodeDef {
    NodeType type = NodeType::Node;
    std::optional<std::string> name;
    std::optional<int> tag;
    std::optional<Vec2> position;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<Vec2> scale; // x and y factors
    std::optional<float> rotation;
    std::optional<std::uint8_t> opacity;
    std::optional<Color3B> color;
    std::optional<bool> visible;
    std::optional<int> z;
    std::optional<std::string> picture;
    std::optional<BlendMode> blend;
    std::optional<std::string> particle;
    std::optional<bool> active;
    std::optional<float> percent;
    std::optional<std::string> file;
    std::vector<NodeDef> children;

    bool operator==(const NodeDef&) const = default;
};

enum class Property { Position, Scale, Rotation, Opacity, Color, Visible, Picture };

struct KeyFrame {
    int frame = 0;
    // Numbers of the value: x, y for position and scale, r, g, b for colour, [0] otherwise.
    float v[3] = {0, 0, 0};
    bool flag = false;   // visible
    std::string picture; // picture
    Ease ease = Ease::Linear;

    bool operator==(const KeyFrame& o) const {
        return frame == o.frame && v[0] == o.v[0] && v[1] == o.v[1] && v[2] == o.v[2] && flag == o.flag &&
               picture == o.picture && ease == o.ease;
    }
};

struct TrackDef {
    std::string node; // path below the timeline's node, '/' separated; "" is that node
    Property property = Property::Position;
    std::vector<KeyFrame> frames; // increasing, never empty
    bool operator==(const TrackDef&) const = default;
};

struct AnimationDef {
    std::string name;
    int start = 0;
    int end = 0;
    bool operator==(const AnimationDef&) const = default;
};

struct TimelineDef {
    float fps = 60.f;
    std::vector<AnimationDef> animations;
    std::vector<TrackDef> tracks;
    bool operator==(const TimelineDef&) const = default;
};

struct SceneDef {
    NodeDef root;
    std::optional<TimelineDef> timeline;
    bool operator==(const SceneDef&) const = default;
};

const char* nodeTypeName(NodeType type);
const char* propertyName(Property property);
const char* easeName(Ease ease);

} // namespace engine::content

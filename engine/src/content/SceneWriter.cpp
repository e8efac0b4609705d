/*
 * Builds a jansson tree from a SceneDef and dumps it as text in the form SceneParser reads. Each
 * helper returns a new reference, which its caller gives away through a `_new` call or an "o" in a
 * pack format, so only the top object is released by hand. The format name and version are spelled
 * out in writeScene and must match the parser's constants.
 */
#include "content/SceneWriter.hpp"

#include "content/JsonValues.hpp"

#include <cmath>
#include <cstdlib>

namespace engine::content {
namespace {

// Writes whole values as integers: 3.0f becomes 3, 2.5f stays real. Magnitudes from 1e9 up stay
// real as well, which also keeps infinity, equal to its own floor, out of the integer cast.
json_t* number(float v) {
    if (v == std::floor(v) && std::fabs(v) < 1e9f) return json_integer(json_int_t(v));
    return json_real(v);
}

json_t* pair(float x, float y) { return json_pack("[oo]", number(x), number(y)); }

json_t* color(Color3B c) { return json_pack("[iii]", c.r, c.g, c.b); }

// 'type' is written for every node, the other members only when set. The returned object belongs
// to the caller.
json_t* writeNode(const NodeDef& n) {
    json_t* o = json_object();
    json_object_set_new(o, "type", json_string(nodeTypeName(n.type)));
    if (n.name) json_object_set_new(o, "name", json_string(n.name->c_str()));
    if (n.tag) json_object_set_new(o, "tag", json_integer(*n.tag));
    if (n.position) json_object_set_new(o, "position", pair(n.position->x, n.position->y));
    if (n.anchor) json_object_set_new(o, "anchor", pair(n.anchor->x, n.anchor->y));
    if (n.size) json_object_set_new(o, "size", pair(n.size->width, n.size->height));
    // Always a pair, so a scale read as the single number 2 is written as [2, 2].
    if (n.scale) json_object_set_new(o, "scale", pair(n.scale->x, n.scale->y));
    if (n.rotation) json_object_set_new(o, "rotation", number(*n.rotation));
    if (n.opacity) json_object_set_new(o, "opacity", json_integer(*n.opacity));
    if (n.color) json_object_set_new(o, "color", color(*n.color));
    if (n.visible) json_object_set_new(o, "visible", json_boolean(*n.visible));
    if (n.z) json_object_set_new(o, "z", json_integer(*n.z));
    if (n.picture) json_object_set_new(o, "picture", json_string(n.picture->c_str()));
    if (n.blend) json_object_set_new(o, "blend", json_string(*n.blend == BlendMode::Additive ? "additive" : "alpha"));
    if (n.particle) json_object_set_new(o, "particle", json_string(n.particle->c_str()));
    if (n.active) json_object_set_new(o, "active", json_boolean(*n.active));
    if (n.percent) json_object_set_new(o, "percent", number(*n.percent));
    if (n.file) json_object_set_new(o, "file", json_string(n.file->c_str()));
    // An empty list is left out, since the parser ends up with the same node either way.
    if (!n.children.empty()) {
        json_t* children = json_array();
        for (const NodeDef& c : n.children) json_array_append_new(children, writeNode(c));
        json_object_set_new(o, "children", children);
    }
    return o;
}

// The counterpart of the parser's parseValue: it picks the fields that function fills for the same
// property.
json_t* writeValue(Property p, const KeyFrame& k) {
    switch (p) {
    case Property::Position:
    case Property::Scale: return pair(k.v[0], k.v[1]);
    case Property::Rotation:
    case Property::Opacity: return number(k.v[0]);
    // The channels are stored as floats, but the parser wants integers for a color; number() turns
    // 128.0f into 128.
    case Property::Color: return json_pack("[ooo]", number(k.v[0]), number(k.v[1]), number(k.v[2]));
    case Property::Visible: return json_boolean(k.flag);
    case Property::Picture: return json_string(k.picture.c_str());
    }
    return json_null();
}

json_t* writeTimeline(const TimelineDef& t) {
    json_t* o = json_object();
    json_object_set_new(o, "fps", number(t.fps));
    json_t* anims = json_array();
    for (const AnimationDef& a : t.animations)
        json_array_append_new(anims,
                              json_pack("{s:s, s:i, s:i}", "name", a.name.c_str(), "start", a.start, "end", a.end));
    json_object_set_new(o, "animations", anims);
    json_t* tracks = json_array();
    for (const TrackDef& track : t.tracks) {
        json_t* frames = json_array();
        for (const KeyFrame& k : track.frames) {
            // The "o" takes over the reference from writeValue, so it must not be released here.
            json_t* f = json_pack("{s:i, s:o}", "frame", k.frame, "value", writeValue(track.property, k));
            // Linear is what a keyframe has without an 'ease', so it needs no member.
            if (k.ease != Ease::Linear) json_object_set_new(f, "ease", json_string(easeName(k.ease)));
            json_array_append_new(frames, f);
        }
        json_array_append_new(tracks, json_pack("{s:s, s:s, s:o}", "node", track.node.c_str(), "property",
                                                propertyName(track.property), "frames", frames));
    }
    json_object_set_new(o, "tracks", tracks);
    return o;
}

} // namespace

std::string writeScene(const SceneDef& scene) {
    JsonPtr doc(json_object());
    json_object_set_new(doc.get(), "format", json_string("heartmend-scene"));
    json_object_set_new(doc.get(), "version", json_integer(1));
    json_object_set_new(doc.get(), "root", writeNode(scene.root));
    if (scene.timeline) json_object_set_new(doc.get(), "timeline", writeTimeline(*scene.timeline));
    // Nine significant digits are enough to bring any float back unchanged.
    char* text = json_dumps(doc.get(), JSON_INDENT(1) | JSON_REAL_PRECISION(9));
    // A failed dump gives null; the result is then a lone newline, and freeing null does nothing.
    std::string out = text ? text : "";
    std::free(text);
    return out + "\n";
}

} // namespace engine::content

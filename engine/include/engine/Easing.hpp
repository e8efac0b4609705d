#pragma once

namespace engine {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticOut,
};

// Maps progress t in [0, 1] to eased progress; every curve gives 0 at 0 and 1 at 1.
float ease(Ease curve, float t);

// Looks up a curve by its name in content files ("cubicInOut" ...); false when unknown.
bool easeFromName(const char* name, Ease& out);

} // namespace engine

#pragma once

namespace engine {
class Scene;
}

// New scenes of the screens the frame leads to, without the frame depending on them.
namespace screens {

engine::Scene* mainMenu();

} // namespace screens

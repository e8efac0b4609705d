#pragma once

namespace engine {
class Scene;
}

// Whether a story scene's pictures and sounds are here. Always so, except in a browser page:
// there only the start, the menu and the selection come before the first frame, and each
// chapter's data follows in the background (web/page.js).
namespace chapterData {

bool ready(int number);
// How much of the chapter's data has arrived, 0 to 1.
float progress(int number);

// The chapter's scene when its data is here, else a screen with the game's loading bar that
// opens the chapter as soon as the data is in. `create` makes the chapter's scene.
engine::Scene* sceneWhenReady(int number, engine::Scene* (*create)());

} // namespace chapterData

#pragma once

namespace engine {
class Scene;
}

// The story scenes by number: 1 dress-up, 2 breakup, 3 spa, 4 make-up, 5 classroom, 6 hotel.
namespace story {

bool hasScene(int number);
// A new scene of that number, or null when this build has none.
engine::Scene* createScene(int number);

} // namespace story

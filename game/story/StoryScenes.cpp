#include "story/StoryScenes.hpp"

#include "frame/ChapterData.hpp"

#include <map>

namespace story {
namespace {

// Filled by the scenes' static registrations before main; a function-local table so that the
// order in which their files initialise does not matter.
std::map<int, SceneInfo>& table() {
    static std::map<int, SceneInfo> scenes;
    return scenes;
}

} // namespace

Registration::Registration(const SceneInfo& info) { table().insert_or_assign(info.number, info); }

const SceneInfo* info(int number) {
    auto it = table().find(number);
    return it == table().end() ? nullptr : &it->second;
}

bool hasScene(int number) { return info(number) != nullptr; }

engine::Scene* createScene(int number) {
    const SceneInfo* s = info(number);
    // In a browser page the chapter's pictures may still be on their way.
    return s ? chapterData::sceneWhenReady(number, s->create) : nullptr;
}

} // namespace story

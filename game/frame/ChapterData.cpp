/*
 * Holds back a chapter's scene until its data is reported complete, showing a progress bar
 * meanwhile. sceneWhenReady() either calls the chapter's maker at once or returns a scene with a
 * ChapterLoading layer, which polls the same report and then replaces the running scene. Outside a
 * browser build the report is a constant 1000, so the maker is called directly.
 */
#include "frame/ChapterData.hpp"

#include "frame/Content.hpp"
#include "frame/FrameNames.hpp"

#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Log.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Scene.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

const LoadingNames& kNames = content::names<LoadingNames>();

#ifdef __EMSCRIPTEN__
// The page answers 1000 for "all here"; a page without chapter packages has everything.
EM_JS(int, pageChapterPermille, (int number),
      { return Module.heartmendChapterPermille ? Module.heartmendChapterPermille(number) : 1000; });
#else
int pageChapterPermille(int) { return 1000; }
#endif

// The splash's own bar, filled as the chapter's data arrives; the chapter replaces it with the
// usual fade once everything is in.
class ChapterLoading : public engine::Layer {
public:
    static ChapterLoading* create(int number, engine::Scene* (*make)()) {
        auto* layer = engine::makeNode<ChapterLoading>();
        layer->number_ = number;
        layer->make_ = make;
        // build() already reads number_ for the bar's first value, so both fields are set before
        // it.
        layer->build();
        return layer;
    }

private:
    void build() {
        engine::Node* screen = content::load(kNames.screen.file());
        addChild(screen);
        bar_ = content::progressBar(screen, kNames.bar);
        if (bar_) bar_->setPercent(100.f * chapterData::progress(number_));
        engine::log("chapter %d: waiting for its data", number_);
        schedule([this](float) { check(); }, 0, "chapterData");
    }

    void check() {
        if (bar_) bar_->setPercent(100.f * chapterData::progress(number_));
        if (!chapterData::ready(number_)) return;
        // Polling ends before the scene is made, so a later tick can't call make_ a second time.
        unschedule("chapterData");
        engine::log("chapter %d: data in", number_);
        if (engine::Scene* scene = make_()) engine::Director::instance().replaceScene(scene);
    }

    int number_ = 0;
    engine::Scene* (*make_)() = nullptr;
    engine::ProgressBar* bar_ = nullptr;
};

} // namespace

namespace chapterData {

bool ready(int number) { return pageChapterPermille(number) >= 1000; }

float progress(int number) {
    const int permille = pageChapterPermille(number);
    // Clamped to the bar's range: 250 gives 0.25, -5 gives 0 and 1200 gives 1.
    return permille <= 0 ? 0.f : permille >= 1000 ? 1.f : float(permille) / 1000.f;
}

// `create` may run long after this returns; as a plain function pointer it carries no state that
// could expire. A null one gives a null scene.
engine::Scene* sceneWhenReady(int number, engine::Scene* (*create)()) {
    if (!create) return nullptr;
    if (ready(number)) return create();
    auto* scene = engine::Scene::create("ChapterLoading");
    scene->addChild(ChapterLoading::create(number, create));
    return scene;
}

} // namespace chapterData

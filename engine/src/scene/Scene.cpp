#include "engine/Scene.hpp"

#include "engine/Director.hpp"
#include "engine/Physics.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {
namespace {

// "game::GamePlayScenceSpa" -> "GamePlayScenceSpa"; the trace names screens by bare class.
std::string bareClassName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && raw) ? raw : type.name();
    std::free(raw);
    std::size_t cut = name.find('<');
    std::size_t sep = name.rfind("::", cut == std::string::npos ? std::string::npos : cut);
    return sep == std::string::npos ? name : name.substr(sep + 2);
}

} // namespace

Scene* Scene::create() { return makeNode<Scene>(); }

Scene* Scene::createWithPhysics() {
    Scene* scene = new Scene();
    if (!scene->initWithPhysics()) {
        delete scene;
        return nullptr;
    }
    autorelease(scene);
    return scene;
}

Scene::~Scene() = default;

bool Scene::init() {
    setContentSize(Director::instance().visibleSize());
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    world_ = std::make_unique<PhysicsWorld>();
    world_->setScene(this);
    return true;
}

std::string Scene::screenName() const {
    const auto& kids = children();
    if (kids.empty()) return bareClassName(typeid(*this));
    const Node& first = *kids.front();
    return bareClassName(typeid(first));
}

} // namespace engine

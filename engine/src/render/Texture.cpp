#include "engine/Texture.hpp"

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "render/PictureFile.hpp"
#include "render/Render.hpp"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* handle, int width, int height, std::string file)
    : handle_(handle), generation_(handle ? render::rendererGeneration() : 0), width_(width), height_(height),
      file_(std::move(file)) {}

Texture::~Texture() {
    // A texture of a renderer that is gone was freed with it.
    if (handle_ && generation_ == render::rendererGeneration()) SDL_DestroyTexture(handle_);
}

SDL_Texture* Texture::drawHandle() const {
    SDL_Renderer* r = render::renderer();
    if (!r) return nullptr;
    if (handle_ && generation_ == render::rendererGeneration()) return handle_;
    handle_ = nullptr;
    generation_ = 0;
    if (failed_ || path_.empty()) return nullptr;
    std::string problem;
    SDL_Surface* surface = render::loadPicture(path_, problem);
    if (surface) {
        render::countDecoded(std::uint64_t(surface->w) * std::uint64_t(surface->h) * 4);
        handle_ = SDL_CreateTextureFromSurface(r, surface);
        SDL_FreeSurface(surface);
        if (!handle_) problem = SDL_GetError();
    }
    if (!handle_) {
        failed_ = true;
        logError("can't make a texture of picture '%s': %s", file_.c_str(), problem.c_str());
        return nullptr;
    }
    generation_ = render::rendererGeneration();
    return handle_;
}

TexturePtr TextureCache::load(const std::string& file) {
    if (file.empty()) {
        logError("picture with an empty name");
        return nullptr;
    }
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    if (missing_.count(file)) return nullptr;
    const std::string path = Files::instance().fullPath(file);
    if (path.empty()) {
        logError("missing picture '%s'", file.c_str());
        missing_.insert(file);
        return nullptr;
    }
    std::string problem;
    SDL_Surface* surface = render::loadPicture(path, problem);
    if (!surface) {
        logError("can't read picture '%s' (%s): %s", file.c_str(), path.c_str(), problem.c_str());
        missing_.insert(file);
        return nullptr;
    }
    render::countDecoded(std::uint64_t(surface->w) * std::uint64_t(surface->h) * 4);
    SDL_Renderer* r = render::renderer();
    SDL_Texture* handle = r ? SDL_CreateTextureFromSurface(r, surface) : nullptr;
    auto texture = std::make_shared<Texture>(handle, surface->w, surface->h, file);
    SDL_FreeSurface(surface);
    texture->setSourcePath(path);
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    missing_.clear();
}

} // namespace engine

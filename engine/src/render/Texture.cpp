#include "engine/Texture.hpp"

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "render/PictureDecoder.hpp"
#include "render/PictureFile.hpp"
#include "render/Render.hpp"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* handle, int width, int height, std::string file)
    : handle_(handle), generation_(handle ? render::rendererGeneration() : 0), width_(width), height_(height),
      file_(std::move(file)) {}

Texture::~Texture() {
    if (askedAhead_) render::PictureDecoder::shared().forget(this);
    // A texture of a renderer that is gone was freed with it.
    if (handle_ && generation_ == render::rendererGeneration()) SDL_DestroyTexture(handle_);
}

bool Texture::isDecoded() const { return failed_ || (handle_ && generation_ == render::rendererGeneration()); }

void Texture::decodeAhead() const {
    if (askedAhead_ || failed_ || path_.empty()) return;
    askedAhead_ = true;
    render::PictureDecoder::shared().request(this, path_);
}

SDL_Texture* Texture::drawHandle() const {
    SDL_Renderer* r = render::renderer();
    if (!r) return nullptr;
    if (handle_ && generation_ == render::rendererGeneration()) return handle_;
    handle_ = nullptr;
    generation_ = 0;
    if (failed_ || path_.empty()) return nullptr;
    std::string problem;
    SDL_Surface* surface = nullptr;
    if (askedAhead_) {
        auto decoded = render::PictureDecoder::shared().take(this, path_);
        surface = decoded.surface;
        problem = std::move(decoded.error);
    } else {
        surface = render::loadPicture(path_, problem);
    }
    askedAhead_ = false;
    if (!surface) {
        failed_ = true;
        logError("can't make a texture of picture '%s': %s", file_.c_str(), problem.c_str());
        return nullptr;
    }
    render::countDecoded(std::uint64_t(surface->w) * std::uint64_t(surface->h) * 4);
    handle_ = SDL_CreateTextureFromSurface(r, surface);
    SDL_FreeSurface(surface);
    if (!handle_) {
        failed_ = true;
        logError("can't make a texture of picture '%s': %s", file_.c_str(), SDL_GetError());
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
    render::PictureSize size;
    std::string problem;
    if (!render::readPictureSize(path, size, problem)) {
        logError("can't read picture '%s' (%s): %s", file.c_str(), path.c_str(), problem.c_str());
        missing_.insert(file);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(nullptr, size.width, size.height, file);
    texture->setSourcePath(path);
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    missing_.clear();
    sweepAsked_ = false;
}

void TextureCache::releaseForNewScreen() {
    missing_.clear();
    sweepAsked_ = true;
}

void TextureCache::sweepIfAsked() {
    if (!sweepAsked_) return;
    sweepAsked_ = false;
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::decodeAhead(double budgetMs) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const double budget = budgetMs * double(SDL_GetPerformanceFrequency()) / 1000.0;
    auto& decoder = render::PictureDecoder::shared();
    for (const auto& [file, texture] : textures_) {
        // Only the cache holds it: it is about to be swept, not drawn.
        if (texture.use_count() == 1 || texture->isDecoded()) continue;
        texture->decodeAhead();
        if (double(SDL_GetPerformanceCounter() - start) < budget && decoder.isReady(texture.get()))
            texture->drawHandle();
    }
}

} // namespace engine

#include "engine/Texture.hpp"

#include "content/ReadAhead.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"
#include "render/AtlasPage.hpp"
#include "render/PictureDecoder.hpp"
#include "render/PictureFile.hpp"
#include "render/Render.hpp"
#include "render/TextureState.hpp"

#include <SDL.h>

#include <filesystem>

namespace engine {

Texture::Texture(int width, int height, std::string file)
    : width_(width), height_(height), file_(std::move(file)), state_(std::make_unique<render::TextureState>(*this)) {}

Texture::~Texture() = default;

bool Texture::isOpaque() const { return state_->isOpaque(); }

namespace render {

TextureState::~TextureState() {
    if (askedAhead_) PictureDecoder::shared().forget(this);
    // A texture of a renderer that is gone was freed with it.
    if (handle_ && generation_ == rendererGeneration()) {
        countTexture(handle_, false);
        SDL_DestroyTexture(handle_);
    }
}

bool TextureState::isDecoded() const {
    return failed_ || (handle_ && generation_ == rendererGeneration()) || (page_ && page_->isLive());
}

void TextureState::leaveOldPage() {
    if (!isOnOldPage()) return;
    page_.reset();
    if (hasPlaceAhead()) {
        page_ = nextPage_;
        pageX_ = nextX_;
        pageY_ = nextY_;
    }
    nextPage_.reset();
}

bool TextureState::isOnOldPage() const { return page_ && page_->isLive() && !page_->isOfThisScreen(); }

bool TextureState::hasPlaceAhead() const { return nextPage_ && nextPage_->isLive() && nextPage_->isOfThisScreen(); }

void TextureState::placeAhead() {
    if (!isOnOldPage() || hasPlaceAhead() || path_.empty()) return;
    PictureDecoder::Result decoded;
    {
        const PictureWorkTimer timer(PictureWorkTimer::Decode);
        decoded = PictureDecoder::shared().take(this, path_);
    }
    askedAhead_ = false;
    // Without it, it is decoded again when it leaves the old page.
    if (!decoded.surface) return;
    countDecoded(std::uint64_t(decoded.surface->w) * std::uint64_t(decoded.surface->h) * 4);
    SDL_Rect at{};
    std::string problem;
    const PictureWorkTimer timer(PictureWorkTimer::Upload);
    nextPage_ = AtlasPage::place(decoded.surface, at, problem);
    nextX_ = at.x;
    nextY_ = at.y;
    SDL_FreeSurface(decoded.surface);
}

void TextureState::letGo() {
    // Pixels at hand and no file they came from: nothing to read them again from.
    if (path_.empty()) return;
    if (askedAhead_) PictureDecoder::shared().forget(this);
    askedAhead_ = false;
    if (handle_ && generation_ == rendererGeneration()) {
        countTexture(handle_, false);
        SDL_DestroyTexture(handle_);
    }
    handle_ = nullptr;
    generation_ = 0;
    page_.reset();
    nextPage_.reset();
    letGo_ = true;
}

void TextureState::takePixels(SDL_Surface* pixels) {
    askedAhead_ = true;
    PictureDecoder::shared().give(this, pixels);
}

void TextureState::decodeAhead() {
    if (askedAhead_ || failed_ || path_.empty()) return;
    letGo_ = false;
    askedAhead_ = true;
    PictureDecoder::shared().request(this, path_);
}

TextureArea TextureState::drawArea() {
    SDL_Renderer* r = renderer();
    if (!r) return {};
    if (handle_ && generation_ == rendererGeneration()) return {handle_};
    if (page_ && page_->isLive()) {
        const float w = float(AtlasPage::kWidth), h = float(page_->height());
        return {page_->handle(), float(pageX_) / w, float(pageY_) / h, float(pageX_ + owner_.width()) / w,
                float(pageY_ + owner_.height()) / h};
    }
    handle_ = nullptr;
    generation_ = 0;
    page_.reset();
    letGo_ = false;
    if (failed_ || path_.empty()) return {};
    std::string problem;
    SDL_Surface* surface = nullptr;
    {
        const PictureWorkTimer timer(PictureWorkTimer::Decode);
        if (askedAhead_) {
            auto decoded = PictureDecoder::shared().take(this, path_);
            surface = decoded.surface;
            problem = std::move(decoded.error);
        } else {
            surface = loadPicture(path_, problem);
        }
    }
    askedAhead_ = false;
    if (!surface) {
        failed_ = true;
        logError("can't make a texture of picture '%s': %s", owner_.file().c_str(), problem.c_str());
        return {};
    }
    countDecoded(std::uint64_t(surface->w) * std::uint64_t(surface->h) * 4);
    const PictureWorkTimer timer(PictureWorkTimer::Upload);
    opaque_ = render::isOpaque(surface);
    solid_ = render::isOneOpaqueColour(surface, solidColour_.r, solidColour_.g, solidColour_.b);
    solidColour_.a = SDL_ALPHA_OPAQUE;
    if (sharesPages() && AtlasPage::takes(surface->w, surface->h)) {
        SDL_Rect at{};
        page_ = AtlasPage::place(surface, at, problem);
        pageX_ = at.x;
        pageY_ = at.y;
    }
    // Not for a shared page, or no page could take it: a texture of its own.
    if (!page_) {
        handle_ = SDL_CreateTextureFromSurface(r, surface);
        if (!handle_) problem = SDL_GetError();
        countTexture(handle_, true);
    }
    SDL_FreeSurface(surface);
    if (!handle_ && !page_) {
        failed_ = true;
        logError("can't make a texture of picture '%s': %s", owner_.file().c_str(), problem.c_str());
        return {};
    }
    if (handle_) generation_ = rendererGeneration();
    return drawArea();
}

} // namespace render

TexturePtr TextureCache::load(const std::string& file) {
    if (file.empty()) {
        logError("picture with an empty name");
        return nullptr;
    }
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    if (missing_.count(file)) return nullptr;
    const std::string path = Files::instance().fullPath(file);
    if (path.empty()) {
        if (reported_.insert(file).second) logError("missing picture '%s'", file.c_str());
        missing_.insert(file);
        return nullptr;
    }
    render::PictureSize size;
    std::string problem;
    if (auto ahead = content::ReadAhead::instance().pictureSize(path)) size = *ahead;
    else if (!render::readPictureSize(path, size, problem)) {
        if (reported_.insert(file).second)
            logError("can't read picture '%s' (%s): %s", file.c_str(), path.c_str(), problem.c_str());
        missing_.insert(file);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(size.width, size.height, file);
    texture->state().setSourcePath(path);
    if (!given_.empty()) {
        std::error_code ec;
        const auto given = given_.find(std::filesystem::weakly_canonical(path, ec).string());
        if (given != given_.end()) {
            SDL_Surface* pixels = given->second;
            given_.erase(given);
            // The file changed under us since it was written: it is what shows.
            if (pixels->w == size.width && pixels->h == size.height) texture->state().takePixels(pixels);
            else SDL_FreeSurface(pixels);
        }
    }
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::usePicture(const std::string& path, SDL_Surface* pixels) {
    if (!pixels) return;
    std::error_code ec;
    SDL_Surface*& slot = given_[std::filesystem::weakly_canonical(path, ec).string()];
    SDL_FreeSurface(slot);
    slot = pixels;
}

void TextureCache::dropGivenPictures() {
    for (auto& [path, pixels] : given_) SDL_FreeSurface(pixels);
    given_.clear();
}

TextureCache::~TextureCache() { dropGivenPictures(); }

namespace {

bool onlyTheCacheHolds(const TexturePtr& texture) { return texture.use_count() == 1; }

} // namespace

void TextureCache::removeAllTextures() {
    for (auto& [file, texture] : textures_)
        if (!onlyTheCacheHolds(texture)) forgotten_.push_back(std::move(texture));
    textures_.clear();
    std::erase_if(forgotten_, onlyTheCacheHolds);
    missing_.clear();
    reported_.clear();
    sweepAsked_ = false;
    dropGivenPictures();
}

void TextureCache::releaseForNewScreen() {
    missing_.clear();
    dropGivenPictures();
    render::AtlasPage::startScreen();
    sweepAsked_ = true;
}

bool TextureCache::sweepIfAsked() {
    if (!sweepAsked_) return false;
    sweepAsked_ = false;
    std::erase_if(textures_, [](const auto& entry) { return onlyTheCacheHolds(entry.second); });
    std::erase_if(forgotten_, onlyTheCacheHolds);
    // What the new screen shares with the old one moves to the new screen's pages, so the old
    // pages are freed with the rest of the old screen.
    for (auto& [file, texture] : textures_) texture->state().leaveOldPage();
    for (auto& texture : forgotten_) texture->state().leaveOldPage();
    render::AtlasPage::letDriverFree();
    return true;
}

namespace {

// Pictures not decoded yet, or still on an earlier screen's page, in the order the tree
// draws them.
void toPlaceInDrawOrder(Node* node, std::vector<const Texture*>& out, bool shownOnly) {
    // As the renderer does: nothing under a hidden or fully transparent node draws.
    if (shownOnly && (!node->isVisible() || node->opacity() == 0)) return;
    const auto& kids = node->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) toPlaceInDrawOrder(kids[i], out, shownOnly);
    if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->texture()) {
        const Texture* texture = sprite->texture().get();
        if (!texture->state().isDecoded() || texture->state().isOnOldPage()) out.push_back(texture);
    }
    for (; i < kids.size(); ++i) toPlaceInDrawOrder(kids[i], out, shownOnly);
}

// Every picture the tree draws from, and whether it is on show; with `shownOnly`, only those on show.
template <typename Visit>
void eachPicture(Node* node, bool shownOnly, const Visit& visit, bool onShow = true) {
    if (!node) return;
    onShow = onShow && node->isVisible() && node->opacity() != 0;
    if (shownOnly && !onShow) return;
    if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->texture()) visit(sprite->texture().get(), onShow);
    if (auto* particles = dynamic_cast<ParticleSystem*>(node); particles && particles->texture())
        visit(particles->texture().get(), onShow);
    for (Node* child : node->children()) eachPicture(child, shownOnly, visit, onShow);
}

// Whether making the texture of `texture` takes a large upload or a new or taller atlas page.
bool isCostly(const Texture& texture) {
    constexpr int kLargePixels = 256 * 256;
    const int w = texture.width(), h = texture.height();
    if (render::sharesPages() && render::AtlasPage::takes(w, h)) return !render::AtlasPage::hasRoomFor(w, h);
    return std::int64_t(w) * h >= kLargePixels;
}

} // namespace

void TextureCache::letGoOfLeaving(Node* leaving, std::initializer_list<Node*> kept, bool hiddenOnly) {
    if (!leaving) return;
    kept_.clear();
    shownOld_.clear();
    for (Node* root : kept)
        if (root) eachPicture(root, false, [this](const Texture* t, bool) { kept_.insert(t); });
    if (hiddenOnly) eachPicture(leaving, true, [this](const Texture* t, bool) { shownOld_.insert(t); });
    eachPicture(leaving, false, [this, hiddenOnly](const Texture* t, bool onShow) {
        if ((hiddenOnly && (onShow || shownOld_.count(t))) || kept_.count(t)) return;
        // One on a page frees nothing by itself while the old screen still draws from that page.
        if (hiddenOnly && !t->state().handle() && t->state().isDecoded()) return;
        t->state().letGo();
    });
    render::AtlasPage::letDriverFree();
    kept_.clear();
    shownOld_.clear();
}

void TextureCache::decodeAhead(double budgetMs, std::initializer_list<Node*> shown, bool earlierScreenDraws) {
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const double budget = budgetMs * double(SDL_GetPerformanceFrequency()) / 1000.0;
    ahead_.clear();
    auto& decoder = render::PictureDecoder::shared();
    // Decoded on this thread, only what shows is worth its time: what is hidden (a popup, the
    // host's screens) waits for its first draw.
    const bool shownOnly = !decoder.hasWorker();
    for (Node* root : shown)
        if (root) toPlaceInDrawOrder(root, ahead_, shownOnly);
    for (const auto& [file, texture] : textures_) {
        // Only the cache holds it: it is about to be swept, not drawn. One the switch let go
        // of is the old screen's, not to be drawn again.
        if (!shownOnly && texture.use_count() > 1 && !texture->state().isDecoded() && !texture->state().isLetGo())
            ahead_.push_back(texture.get());
    }
    std::uint64_t small = 0;
    for (const Texture* texture : ahead_)
        if (render::AtlasPage::takes(texture->width(), texture->height()))
            small += render::AtlasPage::roomFor(texture->width(), texture->height());
    // The page is made for all of them (its rows cost memory only once filled), so the
    // pictures that come later do not make it grow.
    render::AtlasPage::expect(small); // listed twice counts twice: a little room to spare
    // While the earlier screen still draws, what the new one hides waits until the earlier
    // one's pictures have gone, so the two screens are not held whole at once.
    if (earlierScreenDraws && !shownOnly) {
        ahead_.clear();
        for (Node* root : shown)
            if (root) toPlaceInDrawOrder(root, ahead_, true);
    }
    bool inOrder = true;   // taken strictly in drawing order, which is the order on the pages
    bool madeSome = false; // textures made or pictures placed in this frame
    for (const Texture* texture : ahead_) {
        // One the screens share is placed in drawing order like the rest, and drawn from
        // there once the earlier screen no longer shows.
        if (!earlierScreenDraws) texture->state().leaveOldPage();
        const bool moving = texture->state().isOnOldPage();
        if (moving ? texture->state().hasPlaceAhead() : texture->state().isDecoded()) continue; // listed twice
        texture->state().decodeAhead();
        // With no worker this thread decodes, a slice at a time, in the time left.
        if (inOrder && double(SDL_GetPerformanceCounter() - start) < budget && !decoder.isReady(&texture->state()))
            decoder.decodeSome((budget - double(SDL_GetPerformanceCounter() - start)) * 1000.0 /
                               double(SDL_GetPerformanceFrequency()));
        inOrder = inOrder && double(SDL_GetPerformanceCounter() - start) < budget && decoder.isReady(&texture->state());
        // A large texture, a new atlas page or a page grown costs about the whole budget: it
        // starts a frame's share, or waits for the next frame, so no frame takes two.
        inOrder = inOrder && !(madeSome && isCostly(*texture));
        if (!inOrder) continue;
        madeSome = true;
        if (moving) texture->state().placeAhead();
        else texture->state().drawArea();
    }
}

} // namespace engine

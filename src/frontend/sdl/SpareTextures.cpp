#include "frontend/sdl/SpareTextures.h"

#include <iterator>

namespace skirmbox::sdl {
namespace {

// Below this a texture is made in a fraction of a millisecond: not worth keeping.
constexpr std::size_t kSmallestSpareBytes = 1u << 20;

std::size_t bytesOf(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

} // namespace

SpareTextures::~SpareTextures() { trim(0); }

SDL_Texture* SpareTextures::make(SDL_Renderer* renderer, Uint32 format, int access, int w, int h)
{
    for (auto s = spares_.rbegin(); s != spares_.rend(); ++s)
        if (s->format == format && s->access == access && s->w == w && s->h == h) {
            SDL_Texture* taken = s->texture;
            bytes_ -= bytesOf(w, h);
            spares_.erase(std::next(s).base());
            return taken;
        }
    return SDL_CreateTexture(renderer, format, access, w, h);
}

void SpareTextures::letGo(SDL_Texture* texture)
{
    if (!texture) return;
    Spare s;
    s.texture = texture;
    if (SDL_QueryTexture(texture, &s.format, &s.access, &s.w, &s.h) != 0 || bytesOf(s.w, s.h) < kSmallestSpareBytes) {
        SDL_DestroyTexture(texture);
        return;
    }
    spares_.push_back(s);
    bytes_ += bytesOf(s.w, s.h);
}

void SpareTextures::trim(std::size_t room)
{
    std::size_t dropped = 0;
    while (dropped < spares_.size() && bytes_ > room) {
        const Spare& s = spares_[dropped++];
        bytes_ -= bytesOf(s.w, s.h);
        SDL_DestroyTexture(s.texture);
    }
    spares_.erase(spares_.begin(), spares_.begin() + static_cast<std::ptrdiff_t>(dropped));
}

} // namespace skirmbox::sdl

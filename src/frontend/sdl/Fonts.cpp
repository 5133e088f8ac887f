#include "frontend/sdl/Fonts.h"

#include "engine/Utf8.h"
#include "frontend/sdl/GameWindow.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace skirmbox {
// Generated from the font packages' files (cmake/Fonts.cmake).
std::string_view fontTitle();
std::string_view fontHeavy();
std::string_view fontBody();
std::string_view fontBodyBold();
std::string_view fontLicences();
} // namespace skirmbox

namespace skirmbox::sdl {
namespace {

std::string_view bytesOf(Face face)
{
    switch (face) {
    case Face::Title: return fontTitle();
    case Face::Heavy: return fontHeavy();
    case Face::Body: return fontBody();
    case Face::BodyBold: return fontBodyBold();
    }
    return fontBody();
}


std::vector<std::string> splitWords(const std::string& paragraph)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : paragraph) {
        if (c == ' ') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

} // namespace

std::string_view fontLicenceText() { return fontLicences(); }

Fonts::~Fonts()
{
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* Fonts::font(Face face, int px)
{
    px = std::clamp(px, 4, 1000);
    auto [where, inserted] = fonts_.try_emplace({face, px}, nullptr);
    if (inserted) {
        const std::string_view bytes = bytesOf(face);
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        where->second = source ? TTF_OpenFontRW(source, 1, px) : nullptr;
        if (where->second) TTF_SetFontHinting(where->second, TTF_HINTING_LIGHT);
    }
    return where->second;
}

int Fonts::width(Face face, int px, const std::string& text)
{
    TTF_Font* f = font(face, px);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

SDL_Surface* Fonts::render(Face face, int px, const std::string& text)
{
    TTF_Font* f = font(face, px);
    if (!f || text.empty()) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

std::vector<TextLine> Fonts::wrap(const std::string& text, Face face, int px, int w, bool& fits)
{
    fits = true;
    std::vector<TextLine> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string> words = splitWords(text.substr(start, end - start));
        std::string line;
        for (const std::string& word : words) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (line.empty() || width(face, px, candidate) <= w) {
                line = candidate;
            } else {
                lines.push_back({line, width(face, px, line)});
                line = word;
            }
            if (width(face, px, line) > w) fits = false;
        }
        lines.push_back({line, width(face, px, line)});
        start = end + 1;
    }
    return lines;
}

TextLayout Fonts::fit(const std::string& text, Face face, int px, int w, int h)
{
    TextLayout layout;
    layout.face = face;
    const int smallest = std::max(6, static_cast<int>(std::lround(px * 0.4)));
    for (int size = std::max(px, smallest);; size = std::max(smallest, static_cast<int>(std::floor(size * 0.92)))) {
        TTF_Font* f = font(face, size);
        if (!f) return layout;
        bool fits = true;
        layout.px = size;
        layout.lineHeight = TTF_FontLineSkip(f);
        layout.lines = wrap(text, face, size, w, fits);
        const int height = layout.lineHeight * static_cast<int>(layout.lines.size());
        // One line may use the font's full line height even in a box a little lower.
        const bool tallEnough = height <= h || (layout.lines.size() == 1 && TTF_FontHeight(f) <= h * 1.25);
        if (fits && tallEnough) return layout;
        if (size == smallest) break;
    }
    // Still too big at the smallest size: keep the lines that fit and end the last with an
    // ellipsis; cut words wider than the box the same way.
    const std::size_t keep = std::max<std::size_t>(1, static_cast<std::size_t>(h / std::max(layout.lineHeight, 1)));
    const bool cut = layout.lines.size() > keep;
    if (cut) layout.lines.resize(keep);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        const bool last = i + 1 == layout.lines.size();
        if (line.width <= w && !(last && cut)) continue;
        std::string shortened = line.text;
        while (!shortened.empty() && width(face, layout.px, shortened + "\xE2\x80\xA6") > w) engine::popCodePoint(shortened);
        line.text = shortened + "\xE2\x80\xA6";
        line.width = width(face, layout.px, line.text);
    }
    return layout;
}

} // namespace skirmbox::sdl

#pragma once
// The fonts built into the binary (League Spartan for titles and numbers, Lato for body
// text) opened at the pixel sizes asked for, and text fitted into a box: it wraps at
// spaces and shrinks until it fits, and only at the smallest size is it cut with an
// ellipsis, so that a long name never overflows its box. Needs TTF_Init to have run.
#include "frontend/sdl/Sdl.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace skirmbox::sdl {

enum class Face { Title, Heavy, Body, BodyBold };

struct TextLine {
    std::string text;
    int width = 0;
};

struct TextLayout {
    Face face = Face::Body;
    int px = 0;
    int lineHeight = 0;
    std::vector<TextLine> lines;
};


class Fonts {
public:
    Fonts() = default;
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // nullptr when the font cannot be opened (an SDL_ttf error).
    TTF_Font* font(Face face, int px);
    int width(Face face, int px, const std::string& text);
    // White text with straight alpha (ARGB8888), or nullptr for empty text; the caller frees it.
    SDL_Surface* render(Face face, int px, const std::string& text);
    // Wraps and shrinks `text` (from `px` down to 40 % of it) to fit a box of w x h pixels.
    TextLayout fit(const std::string& text, Face face, int px, int w, int h);

private:
    std::vector<TextLine> wrap(const std::string& text, Face face, int px, int w, bool& fits);
    std::map<std::pair<Face, int>, TTF_Font*> fonts_;
};

} // namespace skirmbox::sdl

#pragma once
// The fonts built into the binary (League Spartan for titles and numbers, Lato for body
// text) opened at the pixel sizes asked for, and text fitted into a box: it wraps at
// spaces (and between the characters of scripts written without them) and shrinks until
// it fits, and only at the smallest size is it cut with an ellipsis, so that a long name
// never overflows its box. Characters the built-in fonts lack are drawn with the system's
// fonts that have them, when there are any. Needs TTF_Init to have run.
#include "frontend/sdl/Sdl.h"

#include <map>
#include <string>
#include <string_view>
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
    Fonts();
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

    // The system's fonts found for characters the built-in ones lack, first choice first.
    const std::vector<std::string>& fallbackFiles() const { return fallbackFiles_; }
    // The font that draws `c` in `face`: the face's own when it has the character (or no
    // font has it), else the first system font that has it.
    TTF_Font* fontFor(Face face, int px, char32_t c);

private:
    struct Run {
        std::string text;
        TTF_Font* font;
        const char* rightToLeft; // the script's name when it is written from right to left
        Face face;
        int px;
    };
    void shape(const Run& run);
    // The text cut where the font that draws it changes.
    std::vector<Run> runs(Face face, int px, std::string_view text);
    TTF_Font* fallback(std::size_t index, int px);
    std::vector<TextLine> wrap(const std::string& text, Face face, int px, int w, std::size_t maxLines, bool& fits);
    std::map<std::pair<Face, int>, TTF_Font*> fonts_;
    std::vector<std::string> fallbackFiles_;
    std::map<std::pair<std::size_t, int>, TTF_Font*> fallbacks_;
};

} // namespace skirmbox::sdl

#include "frontend/sdl/Fonts.h"

#include "engine/Utf8.h"
#include "frontend/sdl/GameWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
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

// Fonts of Debian's packages for the scripts and symbols the built-in fonts lack, each
// used when it is there, in this order; none is needed. (Colour emoji fonts are left out:
// text is drawn white and tinted, and their bitmaps come at one size.)
constexpr std::array kSystemFonts = {
    "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",          // fonts-noto-core
    "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",    // fonts-noto-core
    "/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf",    // fonts-noto-core
    "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", // fonts-noto-core
    "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf",      // fonts-noto-core
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",       // fonts-noto-cjk
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",    // fonts-droid-fallback
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",              // fonts-dejavu-core
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",   // fonts-symbola
};

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// A byte that starts no valid sequence counts as one character of its own.
CodePoint codePointAt(std::string_view text, std::size_t at)
{
    const std::string_view rest = text.substr(at);
    const std::size_t length = engine::utf8SequenceLength(rest);
    if (length == 0) return {0xFFFD, 1};
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(rest[i])); };
    if (length == 1) return {byte(0), 1};
    char32_t value = byte(0) & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3Fu);
    return {value, length};
}

// Characters that take the font of the one before: spaces, joiners, variation selectors,
// combining marks and skin tones, which belong to what they follow.
bool followsItsNeighbour(char32_t c)
{
    return c == ' ' || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x0300 && c <= 0x036F) ||
           (c >= 0x1F3FB && c <= 0x1F3FF);
}

// The scripts written from right to left, by their ISO 15924 names for the shaper.
const char* rightToLeftScript(char32_t c)
{
    if ((c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F)) return "Hebr";
    if ((c >= 0x0600 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) return "Arab";
    return nullptr;
}

// Scripts written without spaces between words, where a line may break between characters.
bool breaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that never starts a line, or never ends one.
bool neverStartsALine(char32_t c)
{
    constexpr std::u32string_view kClosing = U"\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\u300D\u300F\uFF09\u30FC\u3005";
    return kClosing.find(c) != std::u32string_view::npos;
}
bool neverEndsALine(char32_t c) { return c == 0x300C || c == 0x300E || c == 0xFF08; }

// A paragraph's pieces between break opportunities, each with what joins it to the one
// before: a space where the paragraph had spaces, nothing where it breaks between characters.
struct Piece {
    std::string text;
    bool spaced = false;
};

std::vector<Piece> splitPieces(std::string_view paragraph)
{
    std::vector<Piece> pieces;
    Piece piece;
    bool space = false;
    char32_t last = 0;
    for (std::size_t at = 0; at < paragraph.size();) {
        const CodePoint c = codePointAt(paragraph, at);
        if (c.value == ' ') {
            space = true;
            at += c.length;
            continue;
        }
        const bool opportunity = space || (last != 0 && (breaksAnywhere(last) || breaksAnywhere(c.value)) &&
                                           !neverStartsALine(c.value) && !neverEndsALine(last) &&
                                           !followsItsNeighbour(c.value));
        if (opportunity && !piece.text.empty()) {
            pieces.push_back(std::move(piece));
            piece = Piece{};
        }
        if (piece.text.empty()) piece.spaced = space && !pieces.empty();
        piece.text.append(paragraph.substr(at, c.length));
        space = false;
        last = c.value;
        at += c.length;
    }
    if (!piece.text.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

} // namespace

std::string_view fontLicenceText() { return fontLicences(); }

Fonts::Fonts()
{
    for (const char* file : kSystemFonts) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) fallbackFiles_.emplace_back(file);
    }
}

Fonts::~Fonts()
{
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    for (auto& [key, font] : fallbacks_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* Fonts::fallback(std::size_t index, int px)
{
    px = std::clamp(px, 4, 1000);
    auto [where, inserted] = fallbacks_.try_emplace({index, px}, nullptr);
    if (inserted) {
        where->second = TTF_OpenFont(fallbackFiles_[index].c_str(), px);
        if (where->second) TTF_SetFontHinting(where->second, TTF_HINTING_LIGHT);
    }
    return where->second;
}

TTF_Font* Fonts::fontFor(Face face, int px, char32_t c)
{
    TTF_Font* primary = font(face, px);
    if (!primary || TTF_GlyphIsProvided32(primary, c) || followsItsNeighbour(c) || c < 0x20) return primary;
    for (std::size_t i = 0; i < fallbackFiles_.size(); ++i)
        if (TTF_Font* f = fallback(i, px); f && TTF_GlyphIsProvided32(f, c)) return f;
    return primary; // shown as the font's box: no font here has it
}

void Fonts::shape(const Run& run)
{
    // The system's fonts are shared by every script they have: each run says its own.
    // ("Zzzz" is the unknown script, which the shaper then finds from the text.)
    if (!run.font || run.font == font(run.face, run.px)) return;
    TTF_SetFontDirection(run.font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(run.font, run.rightToLeft ? run.rightToLeft : "Zzzz");
}

std::vector<Fonts::Run> Fonts::runs(Face face, int px, std::string_view text)
{
    std::vector<Run> found;
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        const bool joins = !found.empty() && followsItsNeighbour(c.value);
        TTF_Font* f = joins ? found.back().font : fontFor(face, px, c.value);
        const char* script = joins ? found.back().rightToLeft : rightToLeftScript(c.value);
        if (found.empty() || found.back().font != f || found.back().rightToLeft != script)
            found.push_back({std::string(), f, script, face, px});
        found.back().text.append(text.substr(at, c.length));
        at += c.length;
    }
    return found;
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
    int total = 0;
    for (const Run& run : runs(face, px, text)) {
        shape(run);
        int w = 0, h = 0;
        if (!run.font || TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) != 0) return 0;
        total += w;
    }
    return total;
}

namespace {

SDL_Surface* renderWhite(TTF_Font* font, const std::string& text)
{
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

} // namespace

SDL_Surface* Fonts::render(Face face, int px, const std::string& text)
{
    TTF_Font* primary = font(face, px);
    if (!primary || text.empty()) return nullptr;
    const std::vector<Run> parts = runs(face, px, text);
    if (parts.size() == 1 && parts.front().font == primary) return renderWhite(primary, text);
    // Runs in other fonts sit on the face's baseline, in a line of the face's height.
    std::vector<SDL_Surface*> pieces;
    int w = 0;
    for (const Run& run : parts) {
        shape(run);
        pieces.push_back(renderWhite(run.font, run.text));
        if (pieces.back()) w += pieces.back()->w;
    }
    SDL_Surface* line = w > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, TTF_FontHeight(primary), 32, SDL_PIXELFORMAT_ARGB8888)
                              : nullptr;
    if (line) SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
    int x = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i]) continue;
        if (line) {
            SDL_Rect to{x, TTF_FontAscent(primary) - TTF_FontAscent(parts[i].font), pieces[i]->w, pieces[i]->h};
            SDL_SetSurfaceBlendMode(pieces[i], SDL_BLENDMODE_NONE);
            SDL_BlitSurface(pieces[i], nullptr, line, &to);
        }
        x += pieces[i]->w;
        SDL_FreeSurface(pieces[i]);
    }
    return line;
}

std::vector<TextLine> Fonts::wrap(const std::string& text, Face face, int px, int w, std::size_t maxLines, bool& fits)
{
    fits = true;
    std::vector<TextLine> lines;
    // Lines beyond what the box holds are not laid out: the text is too big at this size.
    const auto full = [&] { return lines.size() > maxLines; };
    std::size_t start = 0;
    while (start <= text.size() && !full()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<Piece> pieces = splitPieces(std::string_view(text).substr(start, end - start));
        std::string line;
        int lineWidth = 0;
        for (const Piece& piece : pieces) {
            if (line.empty()) {
                line = piece.text;
                lineWidth = width(face, px, line);
            } else {
                std::string candidate = line + (piece.spaced ? " " : "") + piece.text;
                const int candidateWidth = width(face, px, candidate);
                if (candidateWidth <= w) {
                    line = std::move(candidate);
                    lineWidth = candidateWidth;
                } else {
                    lines.push_back({line, lineWidth});
                    if (full()) return lines;
                    line = piece.text;
                    lineWidth = width(face, px, line);
                }
            }
            if (lineWidth > w) fits = false;
        }
        lines.push_back({line, lineWidth});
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
        layout.lines = wrap(text, face, size, w, static_cast<std::size_t>(std::max(1, h / std::max(layout.lineHeight, 1))), fits);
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
        // The longest start that fits with the ellipsis, found in halves: a name may be
        // thousands of characters long.
        std::vector<std::size_t> ends{0};
        for (std::size_t at = 0; at < line.text.size();) {
            at += codePointAt(line.text, at).length;
            ends.push_back(at);
        }
        std::size_t fitting = 0, over = ends.size();
        while (over - fitting > 1) {
            const std::size_t middle = fitting + (over - fitting) / 2;
            if (width(face, layout.px, line.text.substr(0, ends[middle]) + "\xE2\x80\xA6") <= w) fitting = middle;
            else over = middle;
        }
        line.text = line.text.substr(0, ends[fitting]) + "\xE2\x80\xA6";
        line.width = width(face, layout.px, line.text);
    }
    return layout;
}

} // namespace skirmbox::sdl

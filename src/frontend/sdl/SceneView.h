#pragma once
// The scene as the player sees and touches it. It lays the tree out from the 1080 x 1920
// design space onto the renderer's pixels (scaled with the aspect kept and centred), draws
// every shown object in tree order (later siblings on top) and turns mouse, touch and keys
// into what the game understands: a tap on the topmost shown button under the pointer,
// focus and typing for the input field, drags, flicks and the wheel for scroll views, and
// Escape or the back key as a tap on the topmost close control. Hidden objects and all
// their children are neither drawn nor touched.
#include "engine/Rect.h"
#include "engine/Scene.h"
#include "frontend/sdl/Art.h"
#include "frontend/sdl/BandPainting.h"
#include "frontend/sdl/Fonts.h"
#include "frontend/sdl/FrameRecorder.h"
#include "frontend/sdl/Motion.h"
#include "frontend/sdl/Sdl.h"
#include "frontend/sdl/PictureStore.h"
#include "frontend/sdl/WorkerPool.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace skirmbox::sdl {

class SceneView {
public:
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;

    SceneView(engine::Scene& scene, SDL_Renderer* renderer, Fonts& fonts, Art& art);
    ~SceneView();
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;

    // The pixel formats textures are made in: the painted art's, the text's, and the one of
    // the picture frames are drawn into (what is composed once is kept in it, so that its copy
    // is a plain one). The defaults suit a renderer that draws with the graphics card; SDL's
    // software renderer wants the ones its blitters have fast paths for (`forSoftware`), which
    // a view drawing into a window with it takes by itself.
    struct TextureFormats {
        Uint32 art = SDL_PIXELFORMAT_RGBA32;
        Uint32 text = SDL_PIXELFORMAT_ARGB8888;
        Uint32 screen = SDL_PIXELFORMAT_ARGB8888;
    };
    static TextureFormats forSoftware(Uint32 screen) { return {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888, screen}; }
    // Before the first draw.
    void setTextureFormats(TextureFormats formats)
    {
        formats_ = formats;
        frame_.setArtFormat(formats.art);
    }

    const TextureFormats& textureFormats() const { return formats_; }

    // Where painted pictures are kept between runs (none: each is painted).
    void setPictureStore(PictureStore* store) { store_ = store; }

    // For SDL's software renderer drawing into a picture in memory: that picture.
    void setPictureDrawnInto(SDL_Surface* picture)
    {
        frame_.setPictureDrawnInto([picture] { return picture; });
    }

    // The window whose pointer coordinates the events carry (none for off-screen drawing).
    void setWindow(SDL_Window* window) { window_ = window; }

    // Draws the scene at `now` (seconds, for motion and the caret) without presenting.
    // While frames follow one another, what they draw alike is composed once and copied.
    void draw(double now);
    // Paints one picture that a hidden image names as one it may show soon, named since the
    // pictures of what is hidden were listed (a reveal's portrait, once the box is rolled);
    // whether there was one.
    bool paintNamedAhead();
    // Paints pictures of what is hidden ahead of their showing, for about `seconds`; whether
    // some are left to paint.
    bool paintAhead(double seconds);

    // Handles one event; returns whether it may have changed what is drawn.
    bool handle(const SDL_Event& event, double now);
    // Advances flicks; returns whether anything still moves (a frame is wanted).
    bool animate(double now);
    // Whether drawing again soon would show something different without any change of the
    // scene: a transition, a flick or a blinking caret. When, in seconds, if so.
    bool moving() const;
    double nextBlink(double now) const;

    // A cheap digest of what the shown scene looks like, to tell whether a frame changed it.
    std::uint64_t fingerprint() const;

    // Design space to the renderer's pixels and back.
    struct Viewport {
        float scale = 1, x = 0, y = 0;
    };
    Viewport viewport() const;
    engine::Rect toPixels(const engine::Rect& design) const;
    // A point given in window coordinates (as events carry them) in design space.
    void windowToDesign(float wx, float wy, float& dx, float& dy) const;

    // For tests and the script-free paths: the design-space rectangle where an object is
    // drawn now, if it is shown.
    bool placeOf(const engine::SceneObject& object, engine::Rect& out);
    // The topmost shown button or input field at a design-space point (nullptr for none).
    engine::SceneObject* targetAt(float x, float y);
    // Presses and releases at design-space points, as a pointer would.
    void pointerDown(float x, float y, double now);
    void pointerMove(float x, float y, double now);
    void pointerUp(float x, float y, double now);
    // Escape or the back key: returns whether something was closed.
    bool back();
    float scrollOffset(const engine::SceneObject& view) const;

private:
    struct Placed {
        engine::SceneObject* object = nullptr;
        engine::Rect rect;   // design space, with motion applied
        engine::Rect base;   // design space, without motion scale (for picture sizes)
        engine::Rect clip;   // design space
        float alpha = 1, angle = 0, glow = 0;
        float openAge = -1;
        bool steady() const { return rect.w == base.w && rect.h == base.h; } // no motion changes its size
        bool wholeStage() const { return base.w >= kDesignWidth && base.h >= kDesignHeight; }
    };
    struct Texture : Picture {
        std::uint64_t lastUsed = 0;
        std::uint64_t drawnBy = 0; // the flush that draws its last use
    };

    std::vector<Placed> layout(double now, bool tracking);
    void walk(engine::SceneObject& object, float originX, float originY, float a, float bx, float by, const engine::Rect& clip,
              float alpha, float angle, std::vector<Placed>& out, bool fullScreenParent);
    // The finger's size and slop in design units, for the window's size and density now.
    void fitFingers();

    // Drawing.
    void drawPlaced(const Placed& p, double now);
    void drawBackground(const Placed& p, const SDL_Rect& dst, const engine::Style& style);
    const Texture* panelTexture(const Placed& p, const SDL_Rect& dst, const engine::Style& style, bool steady);
    // Whether this is an opaque screen or backdrop over the whole stage, hiding all drawn
    // before it.
    bool hidesTheStage(const Placed& p);
    // Where an opaque screen or backdrop covers what was drawn before it, faded or not, in
    // pixels; empty for anything else.
    SDL_Rect opaqueArea(const Placed& p);
    // Marks in `hiddenInFade_` what a backdrop covers within a screen fading as a whole.
    void findHiddenInFades(std::size_t first);
    // `steady`: its size is not changing with motion (it may be stretched once, beforehand).
    void drawPicture(const std::string& sprite, const SDL_Rect& dst, const engine::Rect& base, float fill, engine::Color tint, float alpha,
                     float angle, bool steady = true);
    // The picture an image shows: its sprite, or on the whole stage without one, light rays in
    // its colour (the reveal's backgrounds); none else.
    static std::string pictureOf(const engine::Sprite& sprite, const Placed& p);
    // The texture drawPicture copies, and from where to where (nullptr for none); a backdrop's
    // is in its tint's colour (see tintsInTexture).
    const Texture* pictureTexture(const std::string& sprite, const SDL_Rect& dst, const engine::Rect& base, float fill, float angle,
                                  bool steady, SDL_Rect& from, SDL_FRect& to, engine::Color tint);
    // Whether a picture's tint is given to its texture rather than to every copy of it.
    static bool tintsInTexture(const std::string& sprite, engine::Color tint);
    void drawText(const std::string& text, const engine::Style& style, const SDL_Rect& box, engine::Color colour, float alpha, bool shadow,
                  int insetLeft = 0);
    void drawSlider(const Placed& p, const SDL_Rect& dst);
    void drawInputField(const Placed& p, const SDL_Rect& dst, double now);
    void drawOpening(const Placed& p, const SDL_Rect& dst);
    // The reveal's motion (SceneViewReveal.cpp): a new character's arrival behind the portrait
    // in a view with the "arrival" role (false for an image that is not its portrait) and
    // its "New!" banner over it, the gentle float of a picture with the "float" role, and the
    // count up of a "count" label's number.
    const Placed* placedOf(const engine::SceneObject* object) const;
    bool drawArrival(const Placed& card);
    void drawNewBanner(const Placed& portrait, const SDL_Rect& dst);
    int floatOffset(const Placed& p);
    // The time since shown that these draw an object by, where it still changes the picture
    // (0 for an object they do not draw).
    double revealAge(const Placed& p) const;
    std::string countedText(const Placed& p, const std::string& text);
    // The art painted at w x h; with a `stretchTo` size (software renderer only), painted at
    // w x h and stretched to that size once, as the renderer would stretch it at every copy.
    // With a `tint`, each colour byte multiplied by its own.
    const Texture* artTexture(const std::string& key, int w, int h, const Painter& paint, const SDL_Rect* stretchTo = nullptr, Mod tint = {});
    // The parts of artTexture: painting into the texture, tinting it, and the picture kept
    // between runs, read back with a tint. (What was given to a texture on the graphics card
    // comes back in `uploaded`.)
    bool paintInto(SDL_Texture* t, Texture& made, int w, int h, const Painter& paint, const SDL_Rect* stretchTo,
                   std::vector<std::uint8_t>& uploaded);
    bool tintTexture(SDL_Texture* t, const Texture& made, Mod tint, std::vector<std::uint8_t>& uploaded);
    void keep(SDL_Texture* t, const Texture& made, const std::string& key, const std::vector<std::uint8_t>& uploaded);
    bool loadKept(SDL_Texture* t, Texture& made, const std::string& key, Mod tint = {});
    // Multiplies the colour bytes of w x h pixels in `format` by the tint's.
    void tintPixels(std::uint8_t* pixels, int w, int h, int pitch, Uint32 format, Mod tint);
    static std::string measureNote(const Texture& t);
    static bool readMeasure(const std::string& note, Texture& t);
    // Whether a copy of a w x h texture to `to` should use a copy stretched beforehand.
    bool stretchBeforehand(int w, int h, const SDL_FRect& to, bool steady) const;
    // The text in a colour and alpha (see Mod).
    const Texture* textTexture(Face face, int px, const std::string& text, Mod tint);
    // Files a texture just made in the cache under `key`, blended and smoothly scaled.
    Texture& cache(const std::string& key, const Texture& made);
    // Records where the texture's pixels are (see Texture).
    void measure(Texture& t, const void* pixels, int pitch, Uint32 format) const;
    const TextLayout& fitText(const std::string& text, Face face, int px, int w, int h);
    void evict();
    // What the textures may hold, and hold now.
    std::size_t textureBudget() const;
    std::size_t textureBytes() const;
    // A texture of this kind to fill whole: made, or taken over from the cache when it is full.
    SDL_Texture* makeTexture(Uint32 format, int access, int w, int h);
    void listAhead(const engine::SceneObject& object, float originX, float originY, const engine::Rect& stage);
    void paintPicturesOf(const Placed& p);
    void paintImageAhead(const Placed& p, const engine::Sprite& sprite);
    // Paints what `paint` draws into the kept pictures, and lets it go.
    void paintOnce(const std::function<void()>& paint);
    SDL_Rect pixelRect(const engine::Rect& design) const;
    void setClip(const engine::Rect& clip);
    void clearClip();

    engine::Scene& scene_;
    SDL_Renderer* renderer_;
    Fonts& fonts_;
    Art& art_;
    SDL_Window* window_ = nullptr;
    TextureFormats formats_;
    PictureStore* store_ = nullptr;
    std::vector<bool> hiddenInFade_; // by place in lastPlaced_
    std::vector<Placed> ahead_; // what is hidden, to paint ahead at this output size
    struct Named {
        Placed image;                      // a hidden image
        std::vector<std::string> painted; // the pictures it named that are painted ahead
    };
    std::vector<Named> named_;
    std::vector<std::string>* madeNow_ = nullptr; // while painting ahead: the textures made
    int aheadW_ = -1, aheadH_ = -1;
    bool clipped_ = false; // a clip rectangle is set, in pixels:
    SDL_Rect clip_{0, 0, 0, 0};
    WorkerPool painters_{WorkerPool::helpersForThisMachine(7)};
    FrameRecorder frame_{renderer_, painters_};
    Motion motion_;
    std::unordered_map<std::string, Texture> textures_;
    std::unordered_map<std::string, TextLayout> layouts_; // fitting text measures every word: once is enough
    std::uint64_t drawCount_ = 0;
    std::uint64_t flushes_ = 0; // how often what was recorded has been drawn (composing, frames)
    std::vector<Placed> lastPlaced_;
    // What a frame and the one before drew alike, from the bottom of the stage up to some
    // object, is drawn the same by the next ones while it stays so: it is composed once into
    // `under_` and copied at every frame. The most expensive part of a frame is often there:
    // a dialog's dim layer or a reveal's backdrop blended over the whole stage, the screen an
    // opening plays on. The digests name what lies under each cut. It is kept while no frame
    // is due, too: the frame a tap then brings (a box screen sliding in over the main menu)
    // neither makes a screenful afresh nor draws the main menu again, and the main menu's
    // pictures are free for the new screen's to take over.
    struct Cut {
        std::size_t end = 0;
        std::uint64_t digest = 0;
    };
    // Where this frame's objects from `first` on are cut: the end of the part drawn from
    // `under_` (0: none); `fresh` when `under_` must be composed first.
    Cut cutUnderLayer(std::size_t first, double now, bool& fresh);
    // Draws the objects from `first` to before `cut` into `under_`.
    bool composeUnder(std::size_t first, std::size_t cut, const SDL_Rect& stage, double now);
    std::vector<Cut> lastCuts_; // the last frame's candidates
    SDL_Texture* under_ = nullptr;
    Cut underCut_;

    double lastAnimate_ = -1;
};

} // namespace skirmbox::sdl

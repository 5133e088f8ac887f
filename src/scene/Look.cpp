#include "scene/Look.h"

#include "engine/Saturate.h"
#include "scene/Build.h"
#include "scene/Content.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <sstream>

namespace skirmbox::look {

engine::Color blueViolet(float shade)
{
    return {0.10f + 0.06f * shade, 0.08f + 0.04f * (1 - shade), 0.40f + 0.06f * shade, 1};
}

engine::Color blueVioletFor(std::string_view screenName)
{
    std::uint32_t h = 2166136261u;
    for (char c : screenName) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return blueViolet(static_cast<float>(h % 100) / 100.0f);
}

void addRole(engine::Style& style, const std::string& role)
{
    std::istringstream words(style.role);
    for (std::string word; words >> word;)
        if (word == role) return;
    style.role = style.role.empty() ? role : style.role + " " + role;
}

void screenBackground(engine::Panel& screen, engine::Color fill)
{
    screen.style.fill = fill;
    addRole(screen.style, "screen");
    // A screen lies over the ones before it: what it covers cannot be touched.
    screen.style.blocksTaps = true;
}

void pill(engine::Style& style, engine::Color fill, float height)
{
    style.fill = fill;
    style.outline = kInk;
    style.corner = height / 2;
}

void card(engine::Style& style, float corner)
{
    style.fill = kCard;
    style.outline = kInk;
    style.corner = corner;
    addRole(style, "card");
}

engine::TextLabel& title(engine::SceneObject& parent, std::string name, engine::Rect rect, std::string text)
{
    engine::TextLabel& l = build::label(parent, std::move(name), rect, std::move(text), 72);
    l.style.role = "title headline";
    return l;
}

engine::TextLabel& deco(engine::SceneObject& parent, const std::string& name, engine::Rect rect, const std::string& text, float size,
                        engine::Color colour, const std::string& role)
{
    engine::TextLabel& l = build::label(parent, "Look" + name, rect, text, size);
    l.color = colour;
    l.style.role = role;
    return l;
}

void counter(engine::TextLabel& label, const std::string& icon)
{
    const float h = label.layout.h;
    pill(label.style, kWell, h);
    addRole(label.style, "counter");
    label.style.fontSize = std::min(label.style.fontSize, h * 0.6f);
    build::image(label, "Look" + label.name() + "Icon", {-h * 0.2f, -h * 0.2f, h * 1.4f, h * 1.4f}, icon);
}

void caption(engine::Button& button, const std::string& text, float insetLeft)
{
    const engine::Rect r = button.layout;
    const float face = r.h * 0.91f; // the pill's lip takes the rest
    deco(button, button.name() + "Caption", {insetLeft, 0, r.w - insetLeft - r.h * 0.2f, face}, text, std::min(face * 0.42f, 60.0f),
         engine::Color::white(), "title");
}

} // namespace skirmbox::look

namespace skirmbox {
namespace {

using engine::Color;
using engine::ObjectKind;
using engine::SceneObject;
using namespace look;

bool hasRole(const engine::Style& style, const std::string& role)
{
    std::istringstream words(style.role);
    for (std::string word; words >> word;)
        if (word == role) return true;
    return false;
}

void forEach(SceneObject& object, const std::function<void(SceneObject&)>& visit)
{
    visit(object);
    for (const auto& child : object.children()) forEach(*child, visit);
}

bool isScreen(const SceneObject& o)
{
    return o.kind() == ObjectKind::Panel && o.parent() && !o.parent()->parent() && o.layout.w >= 1080 && o.layout.h >= 1920;
}

template <class T>
T* child(SceneObject& parent, const std::string& name)
{
    SceneObject* found = parent.find(name);
    return found && found->parent() ? dynamic_cast<T*>(found) : nullptr;
}

bool hasLabelChild(const SceneObject& o)
{
    return std::any_of(o.children().begin(), o.children().end(), [](const auto& c) { return c->kind() == ObjectKind::Text; });
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// "trophy-road" as "Trophy Road".
std::string titleCase(const std::string& member)
{
    std::string out;
    bool start = true;
    for (char c : member) {
        if (c == '-' || c == '_') {
            out += ' ';
            start = true;
        } else {
            out += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            start = false;
        }
    }
    return out;
}

std::string captionFor(const engine::Button& button)
{
    static const std::pair<const char*, const char*> kByName[] = {{"PolicyAccept", "Accept"}, {"NameConfirm", "Let's go!"}};
    for (const auto& [name, text] : kByName)
        if (button.name() == name) return text;
    const std::string member = button.sprite.name.substr(button.sprite.name.find('/') + 1);
    if (member == "confirm") return "OK";
    return titleCase(member);
}

Color screenColour(const std::string& name)
{
    static const std::pair<const char*, std::uint32_t> kScreens[] = {
        {"Loading", 0x2c1a7c},    {"PolicyPanel", 0x25186f}, {"NamePanel", 0x25186f}, {"MainMenu", 0x22166b}, {"TrophyRoad", 0x182470},
        {"PassTrack", 0x2b1568},  {"Collection", 0x1c1c6e}, {"Shop", 0x173a66},      {"AdCountdown", 0x140b3c}};
    for (const auto& [screen, colour] : kScreens)
        if (name == screen) return hex(colour);
    return blueVioletFor(name);
}

// A box button's price: its binding takes the amount to add, so a price is negative there.
// The negation saturates, since the lowest 32-bit integer has no positive counterpart.
std::int32_t priceOf(const std::vector<BindingSpec>& bindings)
{
    for (const BindingSpec& b : bindings)
        if (std::holds_alternative<std::int32_t>(b.arg)) return engine::subSat(0, std::get<std::int32_t>(b.arg));
    return 0;
}

void lookOfLoading(SceneObject& loading)
{
    if (auto* bar = child<engine::Image>(loading, "LoadingBar")) pill(bar->style, kWell, bar->layout.h);
    if (auto* count = child<engine::TextLabel>(loading, "LoadingCount")) count->style.fontSize = 64;
    build::image(loading, "LookLogo", {265, 330, 550, 550}, "reward/megabox");
    deco(loading, "Title", {40, 900, 1000, 210}, "SKIRMBOX", 176, kGold, "title");
    deco(loading, "Subtitle", {40, 1110, 1000, 90}, "THE TOY LEAGUE", 56, kLilac, "title");
    deco(loading, "Tip", {90, 1740, 900, 110}, "Every box you open brings the next reward on the Trophy Road closer.", 34, kLilac);
}

void lookOfPolicy(SceneObject& policy)
{
    if (auto* text = child<engine::TextLabel>(policy, "PolicyText")) {
        text->style.fill = kCard;
        text->style.outline = kInk;
        text->style.corner = 44;
        text->style.align = engine::TextAlign::Left;
        addRole(text->style, "card");
        text->style.fontSize = 38;
        text->layout = {90, 480, 900, 720};
    }
    if (auto* title = child<engine::TextLabel>(policy, "PolicyTitle")) title->layout.y = 330;
    if (auto* link = child<engine::Button>(policy, "Link0")) caption(*link, "Privacy policy", link->layout.h * 0.9f);
}

void lookOfName(SceneObject& panel, const Content& content)
{
    if (auto* input = child<engine::InputField>(panel, "NameInput")) {
        input->style.fontSize = 56;
        input->style.corner = 44;
    }
    if (!content.skirmers.empty()) build::image(panel, "LookMascot", {340, 170, 400, 400}, content.skirmers.front().Image.name);
}

void lookOfMainMenu(SceneObject& menu, const Content& content)
{
    if (auto* header = child<engine::Panel>(menu, "Header")) header->style.fill = hex(0x0c0628, 0.45f);
    if (auto* coins = child<engine::TextLabel>(menu, "CoinsText")) counter(*coins, "reward/coins");
    if (auto* gems = child<engine::TextLabel>(menu, "GemsText")) counter(*gems, "reward/gems");
    if (auto* trophies = child<engine::TextLabel>(menu, "TrophyText")) counter(*trophies, "icon/trophy-road");
    if (auto* name = child<engine::TextLabel>(menu, "PlayerName")) {
        name->style.align = engine::TextAlign::Left;
        name->style.bold = true;
        name->style.fontSize = 50;
    }
    if (auto* nav = child<engine::Panel>(menu, "NavBar")) {
        nav->style.fill = hex(0x0c0628, 0.4f);
        for (const auto& entry : nav->children()) {
            auto* button = dynamic_cast<engine::Button*>(entry.get());
            if (!button || hasLabelChild(*button)) continue;
            const std::string icon = button->sprite.name.substr(button->sprite.name.find('/') + 1);
            deco(*button, button->name() + "Caption", {-20, button->layout.h - 6, button->layout.w + 40, 46}, titleCase(icon), 34, Color::white(),
                 "title");
        }
    }
    const auto boxButton = [&](const char* name, std::int32_t price, const char* currency) {
        auto* button = child<engine::Button>(menu, name);
        if (!button) return;
        const float w = button->layout.w;
        if (price <= 0) return;
        engine::TextLabel& tag = deco(*button, std::string(name) + "Price", {w * 0.2f, button->layout.h - 70, w * 0.6f, 72}, std::to_string(price), 44,
                                      Color::white());
        counter(tag, currency);
    };
    boxButton("BigBoxButton", priceOf(content.bigBoxBindings), "reward/coins");
    boxButton("MegaBoxButton", priceOf(content.megaBoxBindings), "reward/gems");
    if (auto* free = child<engine::Button>(menu, "FreeBoxButton")) {
        if (auto* label = child<engine::TextLabel>(*free, "FreeBoxLabel")) pill(label->style, hex(0x2ebd6b), label->layout.h);
    }
}

void lookOfTrophyRoad(SceneObject& road)
{
    deco(road, "RoadTitle", {40, 60, 860, 110}, "Trophy Road", 72, kGold, "title");
    deco(road, "RoadHint", {40, 170, 1000, 70}, "Win trophies by opening boxes; collect a reward at every stop.", 34, kLilac);
    forEach(road, [](SceneObject& o) {
        const std::string& n = o.name();
        if (o.kind() == ObjectKind::Panel && startsWith(n, "Slot")) {
            o.style.fill = kCard;
            o.style.outline = kInk;
            o.style.corner = 40;
            addRole(o.style, "card");
        } else if (o.kind() == ObjectKind::Slider && startsWith(n, "RoadSlider")) {
            o.style.fill = kWell;
            addRole(o.style, "segment");
        } else if (o.kind() == ObjectKind::Panel && startsWith(n, "Reat")) {
            pill(o.style, hex(0xffc42e), o.layout.h);
        } else if (o.kind() == ObjectKind::Text && startsWith(n, "CountReat")) {
            addRole(o.style, "ink");
            o.style.fontSize = 44;
        } else if (o.kind() == ObjectKind::Text && startsWith(n, "WriteTextReat")) {
            auto& label = static_cast<engine::TextLabel&>(o);
            label.layout = {30, 28, label.layout.w - 60, 72};
            label.style.fontSize = 44;
            counter(label, "icon/trophy-road");
        }
    });
}

} // namespace

void applyLook(engine::Panel& root, const Content& content)
{
    for (const auto& child : root.children()) {
        SceneObject& screen = *child;
        if (!isScreen(screen)) continue;
        if (screen.style.fill.a <= 0) {
            screen.style.fill = screenColour(screen.name());
            addRole(screen.style, "screen");
        }
        // A screen lies over the ones before it: what it covers cannot be touched.
        screen.style.blocksTaps = true;
        const std::string& n = screen.name();
        if (n == "Loading") lookOfLoading(screen);
        else if (n == "PolicyPanel") lookOfPolicy(screen);
        else if (n == "NamePanel") lookOfName(screen, content);
        else if (n == "MainMenu") lookOfMainMenu(screen, content);
        else if (n == "TrophyRoad") lookOfTrophyRoad(screen);
    }

    // What every screen shares, present and to come.
    forEach(root, [](SceneObject& o) {
        engine::Style& style = o.style;
        if (o.kind() == ObjectKind::Text) {
            auto& label = static_cast<engine::TextLabel&>(o);
            // What is left to reveal of a box, as a red badge.
            if (label.name().ends_with("ItemsLeft")) pill(style, hex(0xff4d5e), label.layout.h);
            // Big labels near the top of a screen are its title.
            float top = 0;
            bool onScreen = false;
            for (const SceneObject* at = &o; at; at = at->parent()) {
                top += at->layout.y;
                onScreen = onScreen || isScreen(*at);
            }
            if (label.style.fontSize >= 64 && top < 220 && onScreen && !hasRole(style, "counter") && !hasRole(style, "headline") &&
                label.layout.w >= 500)
                addRole(style, "title headline");
        } else if (o.kind() == ObjectKind::Button) {
            auto& button = static_cast<engine::Button&>(o);
            if (startsWith(button.sprite.name, "button/") && !hasLabelChild(button)) caption(button, captionFor(button));
        } else if (o.kind() == ObjectKind::Panel && hasRole(style, "reward") && style.fill.a <= 0) {
            style.fill = hex(0x0e0830, 0.92f);
        }
    });
}

} // namespace skirmbox

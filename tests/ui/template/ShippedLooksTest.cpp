// Looks the shipped windows must keep: a screen of its own stands on an opaque background
// as large as the screen, so nothing behind it shows through; nothing under a dialog, a
// popup or a tip shows through the body it draws its contents on, and that body lies below
// its contents; and the frames code names a picture for are shipped seen, faint enough to
// leave the portrait under them visible.

#include "TemplateTestSupport.h"

#include "tests/ui/ShippedWindows.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Module::UI::Testing {
namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 720;

// Builds the shipped template of `window`, or null with a test failure.
Engine::GameObject* BuildShipped(const std::string& window) {
    std::string error;
    Engine::GameObject* built =
        BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource(window), &error);
    EXPECT_NE(built, nullptr) << window << ": " << error;
    return built;
}

using ShippedLooksTest = SceneTest;

TEST_F(ShippedLooksTest, ScreensStandOnAnOpaqueScreenSizedBackground) {
    const std::pair<const char*, const char*> screens[] = {
        {"DungeonLevel", "Bg"},      {"NationWarEntry", "screenBg"}, {"DungeonChapter", "screenBg"},
        {"Trial", "screenBg"},       {"Tower", "screenBg"},          {"GlobalPVPView", "screenBg"},
        {"ContestView", "screenBg"}, {"NobilityCity", "screenBg"},   {"GlobalPVPExEntry", "screenBg"},
    };
    for (const auto& [window, path] : screens) {
        Engine::GameObject* built = BuildShipped(window);
        if (!built) continue;
        const auto* background = built->GetComponentAt<Engine::UIWidget>(path);
        EXPECT_NE(background, nullptr) << window << "/" << path;
        if (background) {
            EXPECT_GE(background->width(), kScreenWidth) << window;
            EXPECT_GE(background->height(), kScreenHeight) << window;
            EXPECT_EQ(background->color.a, 1.f) << window << ": what lies behind shows through";
            // Below every other drawn widget of its panel, so it hides nothing of the window's own.
            const auto* panel = background->GetGameObject()->GetComponentInParent<Engine::UIPanel>();
            for (const Engine::UIWidget* widget : built->GetComponentsInChildren<Engine::UIWidget>(true)) {
                // Plain widgets draw nothing.
                if (widget == background || widget->kind() == Engine::UIWidget::Kind::Widget ||
                    widget->GetGameObject()->GetComponentInParent<Engine::UIPanel>() != panel)
                    continue;
                EXPECT_GE(widget->depth(), background->depth())
                    << window << ": " << widget->GetGameObject()->Name();
            }
        }
        Engine::Object::DestroyImmediate(built);
    }
}

// A drawn widget of a window, where it lies and the panel that draws it.
struct DrawnWidget {
    const Engine::UIWidget* widget = nullptr;
    const Engine::UIPanel* panel = nullptr;
    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;

    bool IsSurface() const { return widget->kind() != Engine::UIWidget::Kind::Label; }
    // Lies wholly on `other` (half a unit of slack for rounded positions).
    bool LiesWithin(const DrawnWidget& other) const {
        constexpr float kSlack = 0.5f;
        return left >= other.left - kSlack && bottom >= other.bottom - kSlack &&
               right <= other.right + kSlack && top <= other.top + kSlack;
    }
    bool Overlaps(const DrawnWidget& other) const {
        return std::min(right, other.right) > std::max(left, other.left) &&
               std::min(top, other.top) > std::max(bottom, other.bottom);
    }
    // Panels draw in the order of their depths and each draws its widgets in the order of theirs;
    // at equal depths the order is not the template's to choose, so neither counts as first.
    bool DrawnBefore(const DrawnWidget& other) const {
        if (panel == other.panel) return widget->depth() < other.widget->depth();
        return panel && other.panel && panel->depth() < other.panel->depth();
    }
};

// Every widget of the window that draws something, shown or not: code shows hidden parts.
std::vector<DrawnWidget> DrawnWidgets(const Engine::GameObject& root) {
    std::vector<DrawnWidget> drawn;
    for (const Engine::UIWidget* widget : root.GetComponentsInChildren<Engine::UIWidget>(true)) {
        if (widget->kind() == Engine::UIWidget::Kind::Widget) continue;
        const std::array<Engine::Vector3, 4> corners = widget->worldCorners();
        drawn.push_back({widget, widget->panel(), std::min(corners[0].x, corners[2].x),
                         std::min(corners[0].y, corners[2].y), std::max(corners[0].x, corners[2].x),
                         std::max(corners[0].y, corners[2].y)});
    }
    return drawn;
}

std::string PathOf(const DrawnWidget& drawn, const Engine::GameObject& root) {
    return PathBelow(*drawn.widget->GetGameObject(), root);
}

// A surface other widgets of the window are drawn on: the body of a dialog, a popup, a tip or a card.
bool BearsContent(const DrawnWidget& surface, const std::vector<DrawnWidget>& drawn) {
    return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnWidget& other) {
        return &other != &surface && surface.DrawnBefore(other) && other.LiesWithin(surface);
    });
}

// What shows through a see-through `surface`: nothing when it lies wholly on an opaque surface of
// the window and nothing is drawn between the two (only that surface's own colour shows), else the
// first widget drawn between them, or the screen behind the window.
std::optional<std::string> SeenThrough(const DrawnWidget& surface, const std::vector<DrawnWidget>& drawn,
                                       const Engine::GameObject& root) {
    const DrawnWidget* holder = nullptr;
    for (const DrawnWidget& below : drawn)
        if (&below != &surface && below.IsSurface() && below.DrawnBefore(surface) &&
            surface.LiesWithin(below) && below.widget->finalAlpha() >= 1.f &&
            (!holder || holder->DrawnBefore(below)))
            holder = &below;
    if (!holder) return "what lies behind the window";
    for (const DrawnWidget& between : drawn)
        if (&between != &surface && holder->DrawnBefore(between) && between.DrawnBefore(surface) &&
            between.Overlaps(surface))
            return PathOf(between, root);
    return std::nullopt;
}

// At most this opaque a surface is a tint: a highlight, glow, selection mark or shadow, meant to be
// seen through.
constexpr float kTintAlpha = 0x80 / 255.f;

// A black see-through surface is a shade, made to darken what it lies on: the mask behind a
// dialog or an animation, a dark caption under a name, a toast or a hover tip.
bool IsShade(const Engine::UIWidget& widget) {
    return widget.color.r == 0.f && widget.color.g == 0.f && widget.color.b == 0.f && widget.color.a < 1.f;
}

// See-through surfaces by design other than tints and shades, each with what it lies over; the
// name is the surface's or that of an object holding it.
struct SeeThroughByDesign {
    const char* window;
    const char* name;
};
const SeeThroughByDesign kSeeThroughByDesign[] = {
    // Boards of a screen's heads-up display, over the battle, the home city or a map that stays
    // in view under them.
    {"BattleUI", "Top"},
    {"BattleUI", "HeadRow"},
    {"BattleUI", "GuideTalk"},
    {"MainUI", "UserBoard"},
    {"MainUI", "MoneyBoard"},
    {"NationWar", "mainUI"},
    {"NationWar", "miniMap"},
    {"NationWarSiege", "barbarianPanel"},
    {"GuildWarMain", "mainUIView"},
    {"GuildPldMainUI", "Info"},
    {"GlobalPVPStage2Round", "leftUI"},
    {"GlobalPVPStage3", "leftUIbg"},
    // The structures' name plates over their pictures on the home city's map.
    {"ImperialCity", "Title"},
    // Effects played over a map or a screen: smoke, fire, flashes.
    {"GuildWarMain", "smokeEffct"},
    {"NationWar", "_fire"},
    {"NationWar", "playEffect"},
    {"DungeonChapterPass", "chapterPassEffect"},
    // A veil over a locked plot, and the sold-out stamp over a shop's goods.
    {"Farmland", "Lock"},
    {"GuildShop", "sellUP"},
    {"HoroscopeShop", "sellUP"},
    {"ImperialShop", "sellUP"},
    {"MysteriousShop", "sellUP"},
    {"WTShop", "sellUP"},
    // Dark hover tips, the voice recorder's indicator and the battle-point toast, shown for a
    // moment over whatever is under them.
    {"BattlePoint", "Bg"},
    {"Cart", "tooltips"},
    {"ChatPanel", "SendVoice_BG"},
};

// The listed entry `object` is or lies in, if any.
const SeeThroughByDesign* ListedSeeThrough(const std::string& window, const Engine::GameObject& object,
                                           const Engine::GameObject& root) {
    for (const Engine::GameObject* o = &object; o && o->IsChildOf(&root); o = o->Parent())
        for (const SeeThroughByDesign& listed : kSeeThroughByDesign)
            if (window == listed.window && o->Name() == listed.name) return &listed;
    return nullptr;
}

// Whether `object` is or lies in a shade, which passes its alpha on to it.
bool InShade(const Engine::GameObject& object, const Engine::GameObject& root) {
    for (const Engine::GameObject* o = &object; o && o->IsChildOf(&root); o = o->Parent())
        if (const auto* widget = o->GetComponent<Engine::UIWidget>(); widget && IsShade(*widget)) return true;
    return false;
}

// Nothing under a window or under a dialog shows through the surfaces it draws its contents on:
// the campaign map's level cells once showed through the level, sweep and gift dialogs, and the
// guild, trial and tower dialogs and the hero window let what was under them show.
TEST_F(ShippedLooksTest, DialogsOverAScreenHideWhatTheyCover) {
    std::set<std::string> checked;
    std::set<const SeeThroughByDesign*> excused;
    ForEachShippedWindow([&](const std::string& file, const Engine::GameObject& root) {
        const std::string window = std::filesystem::path(file).stem().string();
        const std::vector<DrawnWidget> drawn = DrawnWidgets(root);
        for (const DrawnWidget& surface : drawn) {
            if (!surface.IsSurface() || !BearsContent(surface, drawn)) continue;
            checked.insert(PathOf(surface, root));
            const float alpha = surface.widget->finalAlpha();
            const Engine::GameObject& object = *surface.widget->GetGameObject();
            if (alpha >= 1.f || alpha <= kTintAlpha || InShade(object, root)) continue;
            const std::optional<std::string> seen = SeenThrough(surface, drawn, root);
            if (!seen) continue;
            if (const SeeThroughByDesign* listed = ListedSeeThrough(window, object, root))
                excused.insert(listed);
            else
                ADD_FAILURE() << file << ": " << *seen << " shows through " << PathOf(surface, root)
                              << " (alpha " << alpha << ")";
        }
    });
    for (const char* dialog : {"DungeonInfo/Bg", "DungeonWipe/Bg", "DungeonComWipe/Bg", "DungeonReward/Bg",
                               "GuildList/Bg", "TrialRank/background", "TowerRank/background", "HeroView/Bg"})
        EXPECT_TRUE(checked.count(dialog)) << dialog << " is not seen as a surface";
    for (const SeeThroughByDesign& listed : kSeeThroughByDesign)
        EXPECT_TRUE(excused.count(&listed)) << listed.window << "/" << listed.name << " needs no exception";
}

// A surface is drawn below what it holds: a dialog body drawn over its own fields and buttons
// hides them.
TEST_F(ShippedLooksTest, SurfacesAreDrawnBelowTheirOwnContents) {
    ForEachShippedWindow([](const std::string& file, const Engine::GameObject& root) {
        const std::vector<DrawnWidget> drawn = DrawnWidgets(root);
        for (const DrawnWidget& surface : drawn) {
            if (!surface.IsSurface()) continue;
            const auto hidden = std::find_if(drawn.begin(), drawn.end(), [&](const DrawnWidget& inner) {
                return &inner != &surface && inner.panel == surface.panel &&
                       inner.widget->GetGameObject()->IsChildOf(surface.widget->GetGameObject()) &&
                       inner.LiesWithin(surface) && inner.DrawnBefore(surface);
            });
            if (hidden != drawn.end())
                ADD_FAILURE() << file << ": " << PathOf(surface, root) << " (depth "
                              << surface.widget->depth() << ") is drawn over " << PathOf(*hidden, root)
                              << " (depth " << hidden->widget->depth() << ")";
        }
    });
}

// Quality frames the code shows with a sprite name that no atlas holds: they draw as their
// flat colour over the portrait, so a transparent one is never seen and an opaque one
// would hide the portrait.
TEST_F(ShippedLooksTest, FramesCodeShowsOverAPortraitAreSeenAndLeaveItVisible) {
    const std::tuple<const char*, const char*, int> frames[] = {
        {"SuccorSealect", "Border", 7}, // main heroes and the assisting heroes' cell
        {"NationWar", "violetGoldFixSprite", 1},
        {"NationWarSiege", "violetGoldFixSprite", 1},
    };
    for (const auto& [window, name, count] : frames) {
        Engine::GameObject* built = BuildShipped(window);
        if (!built) continue;
        int seen = 0;
        for (const Engine::UISprite* sprite : built->GetComponentsInChildren<Engine::UISprite>(true)) {
            if (sprite->GetGameObject()->Name() != name) continue;
            ++seen;
            EXPECT_GT(sprite->color.a, 0.f) << window << "/" << name << " is never seen";
            EXPECT_LT(sprite->color.a, 1.f) << window << "/" << name << " hides the portrait";
        }
        EXPECT_EQ(seen, count) << window << "/" << name;
        Engine::Object::DestroyImmediate(built);
    }
}

// A list row (or a window's top line, row "") lays out a line of texts and its buttons side by
// side: filled with texts as long as the code writes, no part of the row covers another.
TEST_F(ShippedLooksTest, TheLineOfAListRowAndItsButtonsLieApart) {
    struct Case {
        const char* window;
        const char* row;
        std::vector<std::pair<const char*, const char*>> texts;
        std::vector<const char*> parts;
    } const cases[] = {
        {"ContestReplayView",
         "list/item",
         {{"nameLabel", "【君主】Wen Chou"},
          {"bpLabel", "战斗力：4294967295"},
          {"timeLabel", "59分钟前"},
          {"describe", "[11d311][11d311]排名变为102 积分未变[-]"}},
         {"playerIcon", "factionFlag", "nameLabel", "bpLabel", "timeLabel", "describe", "shareButton",
          "playButton"}},
        // A nation-war task: its name with the count-down and its description end before its rewards.
        {"NationWarTask",
         "item",
         {{"nameLabel", "Storm Luoyang (00:29:59)"},
          {"describeLabel", "Take Luoyang before the time runs out"}},
         {"themeimage", "nameLabel", "describeLabel", "icon0/Image", "icon1/Image", "icon2/Image",
          "blueBtn"}},
        // The window's own top line: a tap on the food button must not close the window.
        {"NationWarStrategy",
         "",
         {{"foodLabel", "99999"}},
         {"title", "foodLabel", "buyFoodButton", "CloseButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Engine::GameObject* built = BuildShipped(c.window);
        if (!built) continue;
        Engine::GameObject* row = *c.row ? built->FindChild(c.row) : built;
        ASSERT_NE(row, nullptr) << c.row;
        for (const auto& [name, text] : c.texts) {
            auto* label = row->GetComponentAt<Engine::UILabel>(name);
            ASSERT_NE(label, nullptr) << name;
            label->text(text);
        }
        std::vector<DrawnWidget> parts;
        for (const char* name : c.parts) {
            Engine::GameObject* part = row->FindChild(name);
            ASSERT_NE(part, nullptr) << name;
            const auto* widget = part->GetComponent<Engine::UIWidget>();
            ASSERT_NE(widget, nullptr) << name;
            const std::array<Engine::Vector3, 4> corners = widget->worldCorners();
            parts.push_back({widget, widget->panel(), std::min(corners[0].x, corners[2].x),
                             std::min(corners[0].y, corners[2].y), std::max(corners[0].x, corners[2].x),
                             std::max(corners[0].y, corners[2].y)});
        }
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].Overlaps(parts[j]))
                    << c.parts[i] << " (" << parts[i].left << " to " << parts[i].right << ") covers "
                    << c.parts[j] << " (" << parts[j].left << " to " << parts[j].right << ")";
        Engine::Object::DestroyImmediate(built);
    }
}

// A scrolled list shows its rows only inside its window's body and below the strip over it:
// the nation-war reward rows once ran past the window over the home city and under its tabs.
TEST_F(ShippedLooksTest, AScrolledListClipsItsRowsToItsBodyBelowItsStrip) {
    const struct {
        const char* window;
        const char* list;
        const char* body;
        const char* strip;
    } lists[] = {{"NationWarReward", "scrollView", "Bg", "tabs/Tab0"}};
    const auto box = [](const Engine::UIWidget& widget) {
        const std::array<Engine::Vector3, 4> corners = widget.worldCorners();
        return std::array<float, 4>{
            std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
            std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
    };
    for (const auto& shipped : lists) {
        SCOPED_TRACE(shipped.window);
        Engine::GameObject* built = BuildShipped(shipped.window);
        if (!built) continue;
        const auto* panel = built->GetComponentAt<Engine::UIPanel>(shipped.list);
        const auto* body = built->GetComponentAt<Engine::UIWidget>(shipped.body);
        const auto* strip = built->GetComponentAt<Engine::UIWidget>(shipped.strip);
        ASSERT_NE(panel, nullptr) << shipped.list << " has no panel of its own to clip its rows";
        ASSERT_TRUE(body && strip);
        EXPECT_TRUE(panel->hasClipping()) << shipped.list;
        // Left, top, right and bottom of the clip region.
        const std::array<Engine::Vector3, 4> sides = panel->GetSides(nullptr);
        const std::array<float, 4> inside = box(*body), above = box(*strip);
        EXPECT_GE(sides[0].x, inside[0]);
        EXPECT_LE(sides[2].x, inside[2]);
        EXPECT_GE(sides[3].y, inside[1]) << "rows run below the window";
        EXPECT_LE(sides[1].y, above[1]) << "rows run under the strip";
        Engine::Object::DestroyImmediate(built);
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing

#include "devtools/crawler/WindowChecks.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "ui/framework/Window.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;
using Engine::UILabel;

// Two texts overlap when their blocks share more than this part of the smaller one.
constexpr float kOverlapShare = 0.3f;
constexpr float kShownAlpha = 0.05f;

struct Box {
    float left, bottom, right, top;
    float Area() const { return std::max(0.f, right - left) * std::max(0.f, top - bottom); }
};

std::string PlainText(const UILabel& label) {
    std::string text;
    for (const Engine::TextRun& run : label.Runs()) text += run.text;
    return text;
}

bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string Where(const GameObject& window, const GameObject& object) {
    const std::string windowPath = window.Path();
    const std::string path = object.Path();
    return path.starts_with(windowPath + "/") ? path.substr(windowPath.size() + 1) : path;
}

// The labels a player sees: switched on, not faded out, with some text, inside the clip
// region of their panel.
std::vector<const UILabel*> ShownLabels(const GameObject& window) {
    std::vector<const UILabel*> shown;
    for (const UILabel* label : window.GetComponentsInChildren<UILabel>(false)) {
        if (!label->Enabled() || label->finalAlpha() < kShownAlpha || Blank(PlainText(*label))) continue;
        const Engine::UIPanel* panel = label->GetGameObject()->GetComponentInParent<Engine::UIPanel>();
        if (panel &&
            (panel->finalAlpha() < kShownAlpha || !panel->IsVisible(label->GetGameObject()->Position())))
            continue;
        shown.push_back(label);
    }
    return shown;
}

// The block the text covers on the screen, in world units.
Box TextBox(const UILabel& label) {
    const Engine::TextLayout layout = label.Layout();
    const Engine::Vector2 origin = label.TextOrigin(layout);
    float left = 0.f, right = 0.f;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const float start = origin.x + label.LineOffset(layout, i);
        left = i == 0 ? start : std::min(left, start);
        right = std::max(right, start + layout.lines[i].width);
    }
    const GameObject& object = *label.GetGameObject();
    const Engine::Vector3 a = object.TransformPoint({left, origin.y - std::max(0.f, layout.height), 0.f});
    const Engine::Vector3 b = object.TransformPoint({right, origin.y, 0.f});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace

std::vector<std::string> OverlappingTexts(const GameObject& window) {
    const std::vector<const UILabel*> labels = ShownLabels(window);
    std::vector<Box> boxes;
    for (const UILabel* label : labels) boxes.push_back(TextBox(*label));
    std::vector<std::string> found;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            const Box shared{std::max(a.left, b.left), std::max(a.bottom, b.bottom),
                             std::min(a.right, b.right), std::min(a.top, b.top)};
            const float smaller = std::min(a.Area(), b.Area());
            if (smaller <= 0.f || shared.Area() <= kOverlapShare * smaller) continue;
            found.push_back("\"" + PlainText(*labels[i]) + "\" (" +
                            Where(window, *labels[i]->GetGameObject()) + ") and \"" + PlainText(*labels[j]) +
                            "\" (" + Where(window, *labels[j]->GetGameObject()) +
                            ") are drawn over each other");
        }
    return found;
}

std::vector<std::string> CutOffTexts(const GameObject& window) {
    std::vector<std::string> found;
    for (const UILabel* label : ShownLabels(window)) {
        if (label->overflowMethod != UILabel::Overflow::ClampContent) continue;
        const Engine::TextLayout whole =
            Engine::LayoutText(label->Runs(), label->printedFontSize(), static_cast<float>(label->width()),
                               label->spacingX, label->spacingY, label->maxLineCount);
        if (whole.lines.size() > label->Layout().lines.size())
            found.push_back("\"" + PlainText(*label) + "\" (" + Where(window, *label->GetGameObject()) +
                            ") is cut off by its widget");
    }
    return found;
}

bool LooksLikeAssetName(std::string_view text) {
    if (text.empty() ||
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        return false;
    static const std::regex kPath(R"(([A-Za-z][A-Za-z0-9_]*/)+[A-Za-z][A-Za-z0-9_]+(\.[a-z]+)?)");
    static const std::regex kFile(R"([A-Za-z0-9_/]+\.(png|prefab|asset|mat|ogg|wav|json|txt|csv|bytes))");
    static const std::regex kIdentifier(R"([A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+)");
    const std::string plain(text);
    if (std::regex_match(plain, kPath) || std::regex_match(plain, kFile)) return true;
    // Words in capitals joined by underscores are a constant's name, not an asset's.
    const bool mixedCase =
        std::any_of(plain.begin(), plain.end(), [](unsigned char c) { return std::islower(c); }) &&
        std::any_of(plain.begin(), plain.end(), [](unsigned char c) { return std::isupper(c); });
    return mixedCase && std::regex_match(plain, kIdentifier);
}

std::vector<std::string> AssetNamesShown(const GameObject& window) {
    std::vector<std::string> found;
    for (const UILabel* label : ShownLabels(window))
        if (const std::string text = PlainText(*label); LooksLikeAssetName(text))
            found.push_back("\"" + text + "\" (" + Where(window, *label->GetGameObject()) +
                            ") shows an asset's name");
    return found;
}

bool DrawnUnder(UI::Window& window, UI::Window& other) {
    Engine::UIPanel* own = window.MPanel();
    GameObject* above = other.GetGameObject();
    if (!own || &window == &other || !above->ActiveInHierarchy()) return false;
    for (const Engine::UIPanel* panel : above->GetComponentsInChildren<Engine::UIPanel>(false))
        if (panel->depth() > own->depth() && panel->finalAlpha() >= kShownAlpha && !panel->Widgets().empty())
            return true;
    return false;
}

} // namespace Vek::Module::DevTools

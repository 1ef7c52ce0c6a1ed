/*
 * Runs independent checks over an open window, each returning its findings as text, or a plain yes
 * or no. The three text checks start from ShownLabels, so a label that is faded, blank or clipped
 * away never yields a finding, and they name objects through Where. DrawnUnder looks at panels
 * instead of labels and compares their depths. Nothing is kept between calls.
 */
#include "devtools/crawler/WindowChecks.h"

#include "devtools/crawler/WindowGeometry.h"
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
            // For boxes that lie apart this comes out with its sides crossed; Area then gives 0
            // and the pair is passed over.
            const Box shared{std::max(a.left, b.left), std::max(a.bottom, b.bottom),
                             std::min(a.right, b.right), std::min(a.top, b.top)};
            const float smaller = std::min(a.Area(), b.Area());
            // Measured against the smaller box, so a short text buried in a long one still counts:
            // with areas 100 and 40, sharing 10 passes and sharing 15 is reported. A box without
            // area is skipped.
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
        // Lays the same runs out again with the label's width, spacing and line limit but without
        // a height, so lines beyond those of the label's own layout are the ones its widget had no
        // room for.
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
    // The patterns are built once, on the first call. Each must match the whole text, so a
    // sentence that merely mentions a path is not reported; the check for spaces above has already
    // turned most sentences away.
    static const std::regex kPath(R"(([A-Za-z][A-Za-z0-9_]*/)+[A-Za-z][A-Za-z0-9_]+(\.[a-z]+)?)");
    static const std::regex kFile(R"([A-Za-z0-9_/]+\.(png|prefab|asset|mat|ogg|wav|json|txt|csv|bytes))");
    static const std::regex kIdentifier(R"([A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+)");
    const std::string plain(text);
    if (std::regex_match(plain, kPath) || std::regex_match(plain, kFile)) return true;
    // Words in capitals joined by underscores are a constant's name, not an asset's.
    const bool mixedCase =
        std::any_of(plain.begin(), plain.end(), [](unsigned char c) { return std::islower(c); }) &&
        std::any_of(plain.begin(), plain.end(), [](unsigned char c) { return std::isupper(c); });
    // "T_CommonUI_BG10" passes both tests; "Hero" has mixed case but no underscore part, so it
    // fails the pattern.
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
    // One panel is enough, but it must be strictly deeper, visible and hold widgets: an equal
    // depth or an empty panel does not count as covering.
    for (const Engine::UIPanel* panel : above->GetComponentsInChildren<Engine::UIPanel>(false))
        if (panel->depth() > own->depth() && panel->finalAlpha() >= kShownAlpha && !panel->Widgets().empty())
            return true;
    return false;
}

} // namespace Vek::Module::DevTools

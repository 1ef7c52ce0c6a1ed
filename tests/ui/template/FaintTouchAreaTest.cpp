// A widget passes its alpha on to the widgets below it, so a nearly transparent sprite
// that only marks a touch area hides whatever is placed inside it, and a fully
// transparent one hides its contents until code fades it in. The shipped windows keep
// such areas and holders as plain widgets, which draw nothing and leave their contents seen.

#include "TemplateTestSupport.h"

#include <set>

namespace Vek::Module::UI::Testing {
namespace {

// Below this a widget is invisible on screen; alpha 0 itself is the start of a fade-in.
constexpr float kFaintTouchAreaAlpha = 0.02f;

// Holders shipped at alpha 0 that code fades in ("<file>:<path>"), each with the code that
// raises its alpha. None of the shipped windows has one today.
const std::set<std::string> kFadedInHolders = {};

// The nearest widget above `widget` that is faint but not faded out, if any.
const Engine::UIWidget* FaintWidgetAbove(const Engine::UIWidget& widget) {
    for (const Engine::GameObject* above = widget.GetGameObject()->Parent(); above; above = above->Parent())
        if (const auto* holder = above->GetComponent<Engine::UIWidget>())
            if (holder->color.a > 0.f && holder->color.a < kFaintTouchAreaAlpha) return holder;
    return nullptr;
}

using FaintTouchAreaTest = SceneTest;

TEST_F(FaintTouchAreaTest, NoShippedWindowHidesVisibleWidgetsInsideAFaintOne) {
    ForEachShippedWindow([](const std::string& file, const Engine::GameObject& root) {
        std::set<const Engine::UIWidget*> reported;
        for (const Engine::UIWidget* widget : root.GetComponentsInChildren<Engine::UIWidget>(true)) {
            if (widget->color.a < 0.5f) continue;
            const Engine::UIWidget* faint = FaintWidgetAbove(*widget);
            if (faint && reported.insert(faint).second)
                ADD_FAILURE() << file << ": " << PathBelow(*faint->GetGameObject(), root) << " (alpha "
                              << faint->color.a << ") hides " << PathBelow(*widget->GetGameObject(), root);
        }
    });
}

// Children of a transparent widget or panel are drawn transparent too, whether the template
// shows them or code adds and shows them later (page dots, tab looks, result marks).
TEST_F(FaintTouchAreaTest, NoShippedWindowHoldsItsContentsInsideATransparentWidget) {
    ForEachShippedWindow([](const std::string& file, const Engine::GameObject& root) {
        const auto check = [&](const Engine::GameObject& holder, float alpha) {
            if (alpha > 0.f || holder.ChildCount() == 0) return;
            const std::string path = PathBelow(holder, root);
            if (kFadedInHolders.count(file + ":" + path)) return;
            ADD_FAILURE() << file << ": " << path << " (alpha 0) hides its children, such as "
                          << PathBelow(*holder.Child(0), root);
        };
        for (const Engine::UIWidget* widget : root.GetComponentsInChildren<Engine::UIWidget>(true))
            check(*widget->GetGameObject(), widget->color.a);
        for (const Engine::UIPanel* panel : root.GetComponentsInChildren<Engine::UIPanel>(true))
            check(*panel->GetGameObject(), panel->alpha);
    });
}

} // namespace
} // namespace Vek::Module::UI::Testing

// A widget passes its alpha on to the widgets below it, so a nearly transparent sprite
// that only marks a touch area hides whatever is placed inside it. The shipped windows
// keep such areas as plain widgets, which draw nothing and leave their contents seen.

#include "TemplateTestSupport.h"

#include "ui/template/WindowTemplateBuilder.h"

#include <filesystem>
#include <set>

namespace Vek::Module::UI::Testing {
namespace {

// Below this a widget is invisible on screen; alpha 0 itself is the start of a fade-in.
constexpr float kFaintTouchAreaAlpha = 0.02f;

std::string PathBelow(const Engine::GameObject& object, const Engine::GameObject& root) {
    std::string path = root.Name();
    std::vector<std::string> names;
    for (const Engine::GameObject* o = &object; o && o != &root; o = o->Parent()) names.push_back(o->Name());
    for (auto name = names.rbegin(); name != names.rend(); ++name) path += "/" + *name;
    return path;
}

// The nearest widget above `widget` that is faint but not faded out, if any.
const Engine::UIWidget* FaintWidgetAbove(const Engine::UIWidget& widget) {
    for (const Engine::GameObject* above = widget.GetGameObject()->Parent(); above; above = above->Parent())
        if (const auto* holder = above->GetComponent<Engine::UIWidget>())
            if (holder->color.a > 0.f && holder->color.a < kFaintTouchAreaAlpha) return holder;
    return nullptr;
}

using FaintTouchAreaTest = SceneTest;

TEST_F(FaintTouchAreaTest, NoShippedWindowHidesVisibleWidgetsInsideAFaintOne) {
    const std::filesystem::path windows =
        std::filesystem::path(VEK_SOURCE_DIR) / "content" / "ui" / "windows";
    int built = 0;
    for (const auto& entry : std::filesystem::directory_iterator(windows)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (text.str().find("\"root\"") == std::string::npos) continue; // the window list, not a template
        std::string error;
        Engine::GameObject* root = BuildWindowTemplateFromJson(text.str(), &error);
        ASSERT_NE(root, nullptr) << entry.path() << ": " << error;
        ++built;
        std::set<const Engine::UIWidget*> reported;
        for (const Engine::UIWidget* widget : root->GetComponentsInChildren<Engine::UIWidget>(true)) {
            if (widget->color.a < 0.5f) continue;
            const Engine::UIWidget* faint = FaintWidgetAbove(*widget);
            if (faint && reported.insert(faint).second)
                ADD_FAILURE() << entry.path().filename().string() << ": "
                              << PathBelow(*faint->GetGameObject(), *root) << " (alpha " << faint->color.a
                              << ") hides " << PathBelow(*widget->GetGameObject(), *root);
        }
        Engine::Object::DestroyImmediate(root);
    }
    EXPECT_GT(built, 0) << "no window template under " << windows;
}

} // namespace
} // namespace Vek::Module::UI::Testing

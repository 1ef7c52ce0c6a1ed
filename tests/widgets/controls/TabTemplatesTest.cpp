// Tab strips declared on window templates: the tabs take their ids from the template, a
// window copy's strip holds the copy's own tabs (also a copy of a live window), and a tab id that is no
// number is logged and left at 0.

#include "ListTestScene.h"

#include "engine/log/EngineLog.h"
#include "engine/ui/UISprite.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/controls/TabTemplates.h"

#include <string>
#include <vector>

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;

// A strip of two tabs whose second tab's id text is `secondId`.
std::string TabStripTemplate(const std::string& secondId) {
    auto tab = [](const std::string& name, const std::string& id) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "UIWidget", "width": 100, "height": 40},
                  {"type": "Vek.Module.Widgets.TabButton", "id": ")" +
               id + R"("}],
                  "children": [{"name": "lightBg", "components": [{"type": "UISprite"}]},
                               {"name": "darkBg", "components": [{"type": "UISprite"}]},
                               {"name": "label", "components": [{"type": "UILabel", "text": "T"}]}]})";
    };
    return R"({"prefab": "UI/Test/TabStrip", "root": {"name": "TabStrip", "children": [
               {"name": "tabList", "components": [{"type": "Vek.Module.Widgets.TabButtonList", "gap": "4"}],
                "children": [)" +
           tab("first", "0") + "," + tab("second", secondId) + "]}]}}";
}

class TabTemplatesTest : public Testing::SceneTest {
protected:
    GameObject* Window(const std::string& secondId) {
        RegisterTabTemplateComponents();
        std::string error;
        GameObject* built = UI::BuildWindowTemplateFromJson(TabStripTemplate(secondId), &error);
        EXPECT_NE(built, nullptr) << error;
        if (!built) return nullptr;
        GameObject* window = Engine::Object::Instantiate(*built, root);
        Engine::Object::DestroyImmediate(built);
        window->SetActive(true);
        Frames(1);
        return window;
    }
};

TEST_F(TabTemplatesTest, ATemplateStripSelectsItsOwnTabsByTheirIds) {
    GameObject* window = Window("7");
    ASSERT_NE(window, nullptr);
    auto* strip = window->GetComponentAt<TabButtonList>("tabList");
    auto* second = window->GetComponentAt<TabButton>("tabList/second");
    ASSERT_TRUE(strip && second);
    EXPECT_EQ(strip->gap, 4);
    // The copy's strip lists the copy's tabs, not the template's.
    ASSERT_EQ(strip->buttonList.size(), 2u);
    EXPECT_EQ(strip->buttonList[1], second);
    EXPECT_EQ(second->id, 7);
    EXPECT_EQ(second->lightBg, window->GetComponentAt<Engine::UISprite>("tabList/second/lightBg"));

    std::vector<int> selected;
    strip->InitTabButtonList();
    strip->OnSelectHandler = [&selected](int id) { selected.push_back(id); };
    strip->SetSelect(7);
    window->FindChild("tabList/first")->SendMessage("OnClick");
    EXPECT_EQ(selected, (std::vector<int>{7, 0}));
    EXPECT_FALSE(second->IsTabSelect());
    EXPECT_FALSE(second->lightBg->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(second->darkBg->GetGameObject()->ActiveSelf());

    // A copy of the live window (its strip already filled) lists its own tabs too.
    GameObject* copy = Engine::Object::Instantiate(*window, root);
    auto* copiedStrip = copy->GetComponentAt<TabButtonList>("tabList");
    ASSERT_EQ(copiedStrip->buttonList.size(), 2u);
    EXPECT_EQ(copiedStrip->buttonList[1], copy->GetComponentAt<TabButton>("tabList/second"));
}

TEST_F(TabTemplatesTest, ATabIdThatIsNoNumberIsLoggedAndLeftAtZero) {
    std::vector<std::string> warnings;
    const int listener = Engine::EngineLog::AddListener(
        [&warnings](Engine::LogType type, std::string_view message, auto, bool) {
            if (type == Engine::LogType::Warning) warnings.emplace_back(message);
        });
    GameObject* window = Window("two");
    Engine::EngineLog::RemoveListener(listener);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetComponentAt<TabButton>("tabList/second")->id, 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"two\" is no number"), std::string::npos) << warnings[0];
}

} // namespace
} // namespace Vek::Module::Widgets

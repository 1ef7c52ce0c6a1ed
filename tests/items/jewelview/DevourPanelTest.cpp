// The devour summary panel: every part hidden without a jewel and shown with one, the
// food list emptied when the jewel changes hands, and only the current jewel's changes
// refresh it.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/jewels/JewelItem.h"
#include "items/jewelview/DevourPanel.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

TEST(DevourPanelTest, ItShowsItsPartsOnlyWithAJewelAndFollowsOnlyTheCurrentOne) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* root = Engine::GameObject::Create("Summary");
    for (const char* part : {"Name", "Level", "Attr", "rightLabel1"})
        Engine::GameObject::Create(part, root)->AddComponent<Engine::UILabel>();
    auto* panel = root->AddComponent<DevourPanel>();
    const auto shown = [root](const char* part) { return root->FindChild(part)->ActiveSelf(); };

    panel->Source(nullptr);
    for (const char* part : {"Name", "Level", "Attr", "rightLabel1"}) EXPECT_FALSE(shown(part)) << part;

    const auto first = std::make_shared<JewelItem>(), second = std::make_shared<JewelItem>();
    panel->Source(first);
    EXPECT_TRUE(shown("Name"));
    EXPECT_TRUE(shown("Attr"));
    EXPECT_NE(root->GetComponentAt<Engine::UILabel>("Level")->text().find("[-]"), std::string::npos);
    panel->fodder = {second};
    panel->Source(second);
    EXPECT_TRUE(panel->fodder.empty()) << "a new jewel starts without food";

    root->FindChild("Name")->SetActive(false);
    first->OnItemChange.Invoke();
    EXPECT_FALSE(shown("Name")) << "the previous jewel no longer refreshes the panel";
    second->OnItemChange.Invoke();
    EXPECT_TRUE(shown("Name"));
}

} // namespace
} // namespace Vek::Module::Inventory

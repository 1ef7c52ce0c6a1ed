// The map window over the model's nodes: the forts show the marks of the model's current
// nodes, also after the model has rebuilt them for a new progress report.

#include "activities/shop/firework/FireworkModel.h"
#include "activities/shop/fireworkview/FireworkView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "proto/S_ActDungeon_InfoRes_0x961.h"
#include "proto/S_ActDungeon_StateInform_0x967.h"
#include "tests/activities/shop/firework/FortressTables.h"

#include <gtest/gtest.h>

namespace Vek::Module::Firework {
namespace {

using Engine::GameObject;

TEST(FireworkMapWindowTest, TheFortsFollowTheNodesOfEveryProgressReport) {
    Engine::Scene scene;
    scene.MakeActive();
    FireworkModel model;
    // Fortress 0 opens 1, 1 opens 2; clearing layer 0 reveals layer 1.
    Testing::GiveMapTables(model, {{0, 0, {1}}, {1, 1, {2}}, {2, 1, {}}}, {{0, {1}}});
    Core::PB::S_ActDungeon_StateInform_0x967 open;
    open.state = 0;
    model.OnFireworkState(open);

    GameObject* root = GameObject::Create("Firework");
    GameObject* forts =
        GameObject::Create("forts", GameObject::Create("mapcontain", GameObject::Create("panel", root)));
    for (const char* id : {"1", "2"}) {
        GameObject* fort = GameObject::Create(id, forts);
        for (const char* mark : {"objvisible", "objavailable", "objbeaten"}) GameObject::Create(mark, fort);
        fort->AddComponent<FireworkFort>();
    }
    auto* view = root->AddComponent<FireworkView>();
    const auto shown = [forts](const char* path) { return forts->FindChild(path)->ActiveSelf(); };
    view->RefreshMap();
    EXPECT_TRUE(shown("1/objavailable"));
    EXPECT_FALSE(shown("2/objavailable"));

    // A new report rebuilds the model's nodes: fortress 1 cleared, 2 attackable.
    Core::PB::S_ActDungeon_InfoRes_0x961 progress;
    progress.state = 0;
    progress.cityid = {0, 1};
    model.OnInfo(progress);
    view->RefreshMap();
    EXPECT_TRUE(shown("1/objbeaten"));
    EXPECT_FALSE(shown("1/objavailable"));
    EXPECT_TRUE(shown("2/objavailable"));
    Engine::Object::DestroyImmediate(root);
}

} // namespace
} // namespace Vek::Module::Firework

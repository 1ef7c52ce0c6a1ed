// An offer tile re-layers its essence object for the rule text: the object's children and
// grandchildren take the 3D layer, the object itself and anything deeper keep theirs.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Physics.h"
#include "items/gemrefine/GemRefineView.h"

#include <gtest/gtest.h>

namespace Vek::Module::GemRefine {
namespace {

using Engine::GameObject;

TEST(OfferTileTest, ReLayeringMovesTheEssencesChildrenAndGrandchildrenOnly) {
    Engine::Scene scene;
    scene.MakeActive();
    constexpr int kOwnLayer = 5, kEffectLayer = 9;
    Engine::LayerMask::SetLayerName(kEffectLayer, GRFItem::kEffectLayer);
    GameObject* tile = GameObject::Create("Tile0");
    auto* item = tile->AddComponent<GRFItem>();
    GameObject* effect = GameObject::Create("essence", tile);
    GameObject* child = GameObject::Create("child", effect);
    GameObject* grandchild = GameObject::Create("grandchild", child);
    GameObject* deeper = GameObject::Create("deeper", grandchild);
    for (GameObject* part : {effect, child, grandchild, deeper}) part->SetLayer(kOwnLayer);
    item->effectShow = effect;
    item->SetLayer();
    EXPECT_EQ(effect->Layer(), kOwnLayer) << "the essence object keeps its layer";
    EXPECT_EQ(child->Layer(), kEffectLayer);
    EXPECT_EQ(grandchild->Layer(), kEffectLayer);
    EXPECT_EQ(deeper->Layer(), kOwnLayer) << "below the grandchildren nothing moves";
    Engine::LayerMask::ClearNames();
}

} // namespace
} // namespace Vek::Module::GemRefine

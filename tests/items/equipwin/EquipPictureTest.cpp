// The pieces' pictures in the equipment windows: the picture loads by its asset name into
// the texture of its node, and a signet level puts the signet row's Fx2 effect under it,
// scaled and sorted as the window asks; a new piece replaces the effect, and an effect
// that arrives after it was replaced is dropped.

#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UIPanel.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipPicture.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::Inventory {
namespace {

using Engine::GameObject;

// Root and child both start at queue 3000, so a test can tell a look that changes the root's queue
// from one that changes the child's too.
constexpr const char* kEffect = R"({"prefab": "Effect/Signet/Fx_Tiger",
  "root": {"name": "Fx_Tiger", "components": [{"type": "Vek.Module.Widgets.SetRenderQueue", "renderQueue": "3000"}],
    "children": [{"name": "sparks", "components": [{"type": "Vek.Module.Widgets.SetRenderQueue", "renderQueue": "3000"}]}]}})";

// Loads are faked: the hook keeps each request's callback in pending until a test calls Arrive, so
// a test decides when, and in which order, answers come.
class EquipPictureTest : public ::testing::Test {
protected:
    // A fatal assertion cannot stand in a constructor, hence SetUp; if it fails here the test body
    // is skipped.
    void SetUp() override {
        // Registered before the compile below, because the template names SetRenderQueue
        // components.
        Widgets::RegisterRenderQueueTemplate();
        std::string error;
        effect = UI::CompileWindowTemplate(kEffect, "Fx_Tiger.json", nullptr, &error);
        ASSERT_FALSE(effect.empty()) << error;
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback done) {
            asked.push_back(name);
            // A multimap keeps a second request for a name that is still pending; a plain map's
            // emplace would drop its callback.
            pending.emplace(name, std::move(done));
        };
        scene.MakeActive();
        picture = GameObject::Create("Image");
        picture->AddComponent<CommonUI::UIImage>();

        SignetConfig tiger;
        tiger.id(1);
        tiger.type(1);
        tiger.grade(2);
        tiger.position(0);
        tiger.Fx2("Fx_Tiger");
        signets.Add(1, std::move(tiger));
        sword.signetConfig = &signets;
        // 7001 sits above the low 16 bits, which stay zero.
        sword.data.position = 7001 << 16;
    }
    // The hook captures this fixture, so it must go before the fixture does; TearDown runs even
    // after a failed SetUp.
    void TearDown() override { Vek::Engine::UIAssetLoad::Hook() = nullptr; }

    // Answers the request for `name`, the effect template or a picture.
    void Arrive(const std::string& name) {
        auto found = pending.find(name);
        // A fatal failure here leaves Arrive alone, not the calling test.
        ASSERT_NE(found, pending.end()) << name;
        // The callback leaves pending before it runs, so one request is answered once even if the
        // callback asks for another load.
        Core::LoadCallback done = std::move(found->second);
        pending.erase(found);
        if (name == "Fx_Tiger")
            done(name, std::make_shared<Engine::TextAsset>(name, effect));
        else
            done(name,
                 std::make_shared<Engine::TextureAsset>(name, std::make_shared<Engine::Texture2D>(64, 64)));
    }
    std::vector<GameObject*> Effects() const {
        std::vector<GameObject*> made;
        // A child marked for destruction can still be listed, so it is not counted as a present
        // effect.
        for (GameObject* child : picture->Children())
            if (!child->IsDestroying()) made.push_back(child);
        return made;
    }

    Engine::Scene scene;
    std::string effect;
    std::vector<std::string> asked;
    std::multimap<std::string, Core::LoadCallback> pending;
    GameObject* picture = nullptr;
    // Declared before the sword, which points at it, and so destroyed after it.
    SignetSet signets;
    EquipmentItem sword;
};

TEST_F(EquipPictureTest, ThePictureLoadsItsAssetIntoTheTexture) {
    ShowFullPicture(picture, "Equip_2001");
    EXPECT_EQ(asked, std::vector<std::string>{"Equip_2001"});
    Arrive("Equip_2001");
    const auto* image = picture->GetComponent<CommonUI::UIImage>();
    ASSERT_TRUE(image->mainTexture);
    EXPECT_EQ(image->mainTexture->width(), 64);

    // Two requests are open at once and the older is answered first. The empty texture then shows
    // two things: the late answer was ignored, and asking for a new picture had already cleared
    // Equip_2001.
    ShowFullPicture(picture, "Equip_2002");
    ShowFullPicture(picture, "Equip_2003");
    Arrive("Equip_2002");
    EXPECT_FALSE(image->mainTexture) << "an older picture never replaces the one asked for";
    Arrive("Equip_2003");
    EXPECT_EQ(image->AssetName(), "Equip_2003");
}

TEST_F(EquipPictureTest, ASignetLevelPutsItsFx2EffectUnderThePictureAsTheWindowAsks) {
    struct Case {
        const char* name;
        // An empty look leaves the defaults: the root ends at 3013, 13 above its template's 3000,
        // while the child keeps 3000. With everyQueue both take 3046 as given.
        SignetLook look;
        int own, inner;
    } cases[] = {
        {"the pages: scale 1, the effect's own queue", {}, 3013, 3000},
        {"the awakening window: every queue",
         {.scale = 320.f, .queue = 3046, .everyQueue = true},
         3046,
         3046},
    };
    // The word holds 1 from bit 16 and 2 from bit 20, the same numbers as the type and grade of
    // the row in SetUp.
    sword.ApplyAttrs({1u << 16 | 2u << 20});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SignetEffect::Show(picture, &sword, c.look);
        // Each pass needs its own request, although piece and effect stay the same; without one
        // Arrive fails.
        Arrive("Fx_Tiger");
        const auto made = Effects();
        ASSERT_EQ(made.size(), 1u) << "the previous effect is gone";
        EXPECT_FLOAT_EQ(made[0]->LocalScale().x, c.look.scale);
        EXPECT_EQ(made[0]->GetComponent<Widgets::SetRenderQueue>()->renderQueue, c.own);
        EXPECT_EQ(made[0]->GetComponentAt<Widgets::SetRenderQueue>("sparks")->renderQueue, c.inner);
        scene.RunFrame();
    }
}

TEST_F(EquipPictureTest, APieceWithoutASignetTakesTheEffectAwayAndALateEffectIsDropped) {
    sword.ApplyAttrs({1u << 16 | 2u << 20});
    SignetEffect::Show(picture, &sword, {});
    Arrive("Fx_Tiger");
    ASSERT_EQ(Effects().size(), 1u);

    // This piece has neither a signet table nor attributes.
    EquipmentItem plain;
    SignetEffect::Show(picture, &plain, {});
    scene.RunFrame();
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(asked.size(), 1u) << "no signet, nothing to load";

    // The second call comes while the sword's load is still open. Arrive finding that request
    // proves the load was really asked for, so the empty result comes from dropping its answer.
    SignetEffect::Show(picture, &sword, {});
    SignetEffect::Show(picture, &plain, {});
    Arrive("Fx_Tiger");
    scene.RunFrame();
    EXPECT_TRUE(Effects().empty()) << "the effect came for a piece no longer shown";
}

} // namespace
} // namespace Vek::Module::Inventory

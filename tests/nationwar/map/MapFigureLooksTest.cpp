// The shipped map figures in the shipped looks: only their pictures are drawn, and a lord,
// a cart and the barbarians turned by their own rules show the side they walk or look to,
// turned towards the viewer, never their backs; a lord that has not walked yet faces the
// viewer too. A dead lord's picture draws grey until he revives.

#include "NationWarTestKit.h"

#include "battle/view/AvatarSprite.h"
#include "battle/view/SpriteAnimation.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UISprite.h"
#include "nationwar/bfield/BfieldTemplates.h"
#include "nationwar/citybattle/NationWarBundleFile.h"
#include "nationwar/map/NationWarAvatars.h"
#include "nationwar/map/NationWarBKing.h"
#include "nationwar/map/NationWarEnvoy.h"
#include "nationwar/map/NationWarManager.h"
#include "nationwar/map/NationWarPlayer.h"
#include "tests/ui/ShippedWindows.h"
#include "widgets/effects/ObjectEffects.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace Vek::Module::NationWar::Testing {
namespace {

enum class FacingSide { Left, Right };

class MapFigureLooksTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        RegisterNationWarTemplateComponents();
        RegisterBfieldTemplateComponents();
        std::string error;
        shipped = UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("NationWar"), &error);
        ASSERT_NE(shipped, nullptr) << error;
        std::ifstream in(std::string(VEK_SOURCE_DIR) +
                         "/content/assets/src/nationwar/NationWarBundle.nwbundle");
        std::stringstream bytes;
        bytes << in.rdbuf();
        bundle = NationWarBundleFile::Read("NationWarBundle", bytes.str());
        ASSERT_NE(bundle, nullptr);
    }
    void TearDown() override {
        for (Engine::GameObject* figure : made) Engine::Object::DestroyImmediate(figure);
        if (shipped) Engine::Object::DestroyImmediate(shipped);
        NationWarFixture::TearDown();
    }
    // A copy of the shipped figure template, in `looks`, at the map's origin.
    Engine::GameObject* Figure(const char* name, const std::shared_ptr<Battle::AvatarData>& looks,
                               const char* action) {
        Engine::GameObject* figure = shipped->FindChild(std::string("world/templates/") + name);
        EXPECT_NE(figure, nullptr) << name;
        if (!figure) return nullptr;
        Engine::GameObject* copy = Engine::Object::Instantiate(*figure, worldObject);
        made.push_back(copy);
        copy->SetLocalPosition({0, 0, 0});
        copy->SetActive(true);
        DressFigure(copy, looks, action);
        return copy;
    }
    // The side the figure's picture shows once it has read its turn.
    static FacingSide Shown(Engine::GameObject* figure) {
        auto* avatar = figure->GetComponentInChildren<Battle::AvatarSprite>(true);
        EXPECT_NE(avatar, nullptr);
        avatar->Step(0.f);
        const Battle::SpriteAnimationClip* clip = avatar->spriteAnimation->Clip();
        EXPECT_NE(clip, nullptr);
        if (!clip) return FacingSide::Right;
        // The pictures are drawn facing right and towards the viewer; left is that mirrored.
        EXPECT_NE(clip->frames.front().find("_135_"), std::string::npos) << clip->frames.front();
        return avatar->spriteIsometric && avatar->spriteIsometric->flip ? FacingSide::Left
                                                                        : FacingSide::Right;
    }

    struct Way {
        Engine::Vector3 to;
        FacingSide side;
    };
    static constexpr Way kWays[] = {{{100, 0, 0}, FacingSide::Right},  {{-100, 0, 0}, FacingSide::Left},
                                    {{60, 80, 0}, FacingSide::Right},  {{-60, 80, 0}, FacingSide::Left},
                                    {{60, -80, 0}, FacingSide::Right}, {{-60, -80, 0}, FacingSide::Left}};

    Engine::GameObject* shipped = nullptr;
    std::shared_ptr<NationWarBundle> bundle;
    std::vector<Engine::GameObject*> made;
};

// A stand-in sprite on a figure's node would draw as a flat block under the picture.
TEST_F(MapFigureLooksTest, TheFigureNodesDrawNoStandInUnderThePictures) {
    Engine::GameObject* figures = shipped->FindChild("world/templates");
    ASSERT_NE(figures, nullptr);
    int seen = 0;
    for (const Battle::AvatarSprite* avatar : figures->GetComponentsInChildren<Battle::AvatarSprite>(true)) {
        ++seen;
        EXPECT_EQ(avatar->GetGameObject()->GetComponent<Engine::UISprite>(), nullptr)
            << avatar->GetGameObject()->Name();
        EXPECT_FALSE(avatar->isY) << avatar->GetGameObject()->Name() << " turns about the view axis";
    }
    EXPECT_EQ(seen, 7) << "a lord, a cart, the king and a group of four";
}

TEST_F(MapFigureLooksTest, ALordShowsTheSideItMarchesToAndFacesTheViewerBeforeItsFirstMarch) {
    NationWarPlayer lord;
    lord.figure = Figure("player", bundle->nationPlayerAvatars.at(0), "idle");
    ASSERT_NE(lord.figure, nullptr);
    EXPECT_EQ(Shown(lord.figure), FacingSide::Left) << "standing unturned";
    ShowFigureAction(lord.figure, "run");
    for (const Way& way : kWays) {
        lord.RotateTo(way.to);
        EXPECT_EQ(Shown(lord.figure), way.side) << way.to.x << "," << way.to.y;
    }
    lord.figure = nullptr;
}

TEST_F(MapFigureLooksTest, ACartAndTheBarbarianKingShowTheSideTheyWalkTo) {
    Engine::GameObject* cart = Figure("envoy", bundle->carriageAvatars.at(0), "run");
    Engine::GameObject* king = Figure("bKing", bundle->barbarianAvatars.at(1), "run");
    ASSERT_NE(cart, nullptr);
    ASSERT_NE(king, nullptr);
    for (const Way& way : kWays) {
        cart->GetComponent<NationWarEnvoy>()->RotateTo(way.to);
        EXPECT_EQ(Shown(cart), way.side) << "cart " << way.to.x << "," << way.to.y;
        king->GetComponent<NationWarBKing>()->RotateTo(way.to);
        EXPECT_EQ(Shown(king), way.side) << "king " << way.to.x << "," << way.to.y;
    }
}

TEST_F(MapFigureLooksTest, ABarbarianOfAGroupFacesItsCentre) {
    Engine::GameObject* group = Figure("bNPC", bundle->barbarianAvatars.at(0), "attack");
    ASSERT_NE(group, nullptr);
    struct Case {
        const char* figure;
        float turn;
        FacingSide side;
    } const cases[] = {{"npc0", 180.f, FacingSide::Right}, {"npc3", 0.f, FacingSide::Left}};
    for (const Case& c : cases) {
        // The group's own turn, as it starts (the figures left of the centre turn round).
        Engine::GameObject* figure = group->FindChild(c.figure);
        figure->SetLocalEulerAngles({0, 0, c.turn});
        EXPECT_EQ(Shown(figure), c.side) << c.figure;
    }
}

TEST_F(MapFigureLooksTest, ADeadLordsPictureDrawsGreyAndARevivedOneInItsColours) {
    NationWarPlayer lord;
    lord.figure = Figure("player", bundle->nationPlayerAvatars.at(0), "idle");
    ASSERT_NE(lord.figure, nullptr);
    const auto* picture = lord.figure->GetComponentAt<Engine::SpriteRenderer>("avatar/sprite");
    ASSERT_NE(picture, nullptr);
    // How the picture's material draws a red texel.
    const auto drawn = [picture] {
        const Engine::MaterialPtr material = picture->material();
        return material ? material->Shade({1.f, 0.f, 0.f, 1.f}, {0.5f, 0.5f})
                        : Engine::Color{1.f, 0.f, 0.f, 1.f};
    };
    lord.OnDeathCDChanged(true);
    const Engine::Color dead = drawn();
    EXPECT_FLOAT_EQ(dead.r, dead.g) << "a dead lord's picture keeps its colours";
    EXPECT_FLOAT_EQ(dead.g, dead.b);
    EXPECT_GT(dead.r, 0.f) << "grey, not black";
    lord.OnDeathCDChanged(false);
    const Engine::Color alive = drawn();
    EXPECT_FLOAT_EQ(alive.r, 1.f) << "a revived lord stays grey";
    EXPECT_FLOAT_EQ(alive.g, 0.f);
    lord.figure = nullptr;
}

} // namespace
} // namespace Vek::Module::NationWar::Testing

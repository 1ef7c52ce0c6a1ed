// The figures of a stage whose unit template carries the template's figure: every unit
// made from it plays its own frames in the looks of the bundle and faces the other side,
// the template's own frames staying blank.

#include "StageKit.h"
#include "battle/view/AvatarSprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "nationwar/bfield/BfieldTemplates.h"
#include "nationwar/citybattle/NationWarBundleFile.h"
#include "ui/template/TemplateComponents.h"

#include <fstream>
#include <sstream>

namespace Vek::Module::NationWar::Testing {
namespace {

// Builds a stage whose unit template gets its figure from the registered avatar component, then
// checks the frames that the spawned units show. This function replaces the bare figure of the
// base fixture: it registers the components, looks the avatar up by name and gives it order 12.
// The test loads the shipped bundle before spawning, then compares attackers, defenders and the
// untouched template.
void AddTemplateFigure(Engine::GameObject& node) {
    RegisterBfieldTemplateComponents();
    const UI::TemplateTextComponentFactory* make = UI::FindTemplateTextComponent("Vek.Module.Battle.Avatar");
    ASSERT_NE(make, nullptr);
    (*make)(node, {{"order", "12"}});
}

class StageFigureTest : public StageFixture {
protected:
    // Set in the constructor because the base SetUp, which runs afterwards, passes it to the stage
    // builder.
    StageFigureTest() { figure = &AddTemplateFigure; }

    static const Engine::SpriteRenderer* LordFrames(const SiegeUnit* unit) {
        return unit->avatar->body->GetComponent<Engine::SpriteRenderer>();
    }
    // Frames shown mirrored: turned half round their upright axis by their orientation keeper.
    static bool TurnedRound(const Engine::SpriteRenderer& frames) {
        return frames.GetGameObject()->LocalEulerAngles().y == 180.f;
    }
};

TEST_F(StageFigureTest, EachUnitPlaysItsOwnFramesInItsSidesLooksFacingTheOtherSide) {
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/assets/src/nationwar/NationWarBundle.nwbundle");
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Given to the stage before SpawnPlayers, so the units made there can be dressed from it.
    siege->bundle = NationWarBundleFile::Read("NationWarBundle", bytes.str());
    ASSERT_NE(siege->bundle, nullptr);
    siege->SetAttacker(1);
    siege->SetDefender(1);
    siege->SpawnPlayers();
    Frames(3);
    struct Case {
        int side;
        bool mirrored;
        const char* soldier;
    } const cases[] = {{0, false, "siege_soldier_attack_idle_90_"},
                       {1, true, "siege_soldier_defence_idle_90_"}};
    for (const Case& c : cases) {
        const SiegeUnit* unit = At(c.side, 0, 1);
        ASSERT_NE(unit, nullptr) << c.side;
        const Engine::SpriteRenderer* lord = LordFrames(unit);
        ASSERT_NE(lord, nullptr) << c.side;
        // A copy still pointing at the template's frames would have another parent here.
        EXPECT_EQ(lord->GetGameObject()->Parent(), unit->GetGameObject())
            << "its own frames, not the template's";
        // The order given to the template's figure has to reach the unit's own frames.
        EXPECT_EQ(lord->sortingOrder, 12);
        // Searching from position 0 tests the beginning of the name; the ending is left open
        // because it changes as the frames play.
        EXPECT_EQ(lord->sprite.rfind("siege_lord_man_idle_90_", 0), 0u) << lord->sprite;
        EXPECT_EQ(TurnedRound(*lord), c.mirrored) << "the defenders look left, the attackers right";
        EXPECT_GT(lord->WorldSize().x, 30.f) << "a frame pixel to a window unit";
        // The soldiers are checked too: their looks differ by side, while the lord's are the same
        // on both.
        for (Battle::AvatarSprite* soldier : unit->soldierGroup->avatars) {
            const auto* frames = soldier->body->GetComponent<Engine::SpriteRenderer>();
            EXPECT_EQ(frames->sprite.rfind(c.soldier, 0), 0u) << frames->sprite;
            EXPECT_EQ(TurnedRound(*frames), c.mirrored);
        }
    }
    const auto* blank = root->FindChild("unit")->GetComponentInChildren<Engine::SpriteRenderer>(true);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->sprite, "") << "the template itself plays nothing";
}

} // namespace
} // namespace Vek::Module::NationWar::Testing

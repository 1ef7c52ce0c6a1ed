// The heroes' heads: stars, the animated health bar with its warning, the looks of the
// high qualities, and cells reused as the row shrinks and grows.

#include "NationWarTestKit.h"
#include "engine/ui/UISprite.h"
#include "nationwar/map/NationWarHeroCell.h"
#include "nationwar/map/NationWarHeroList.h"
#include "nationwar/map/NationWarManager.h"
#include "tests/ui/ShippedWindows.h"
#include "widgets/icons/HeadHero.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Checks head cells on bare objects that have just the named parts a cell works with, reading
// results from child positions, active flags and sprite names. RowHero answers the icon interface
// with fixed values apart from its quality, which is enough to fill a row. The row test joins a
// list to the model, whose health values are keyed by hero id. The last test leaves the bare cells
// and uses the heads of two shipped screens.
class RowHero : public CommonUI::IHeadHero {
public:
    explicit RowHero(int quality) : quality_(quality) {}
    std::uint32_t uid() const override { return 1; }
    std::string htmlName() const override { return "hero"; }
    std::string AssetHead() const override { return "head"; }
    int color() const override { return quality_; }
    int darkHeroDestiny() const override { return 2; }
    int type() const override { return 0; }
    CommonUI::HeroState state() const override { return CommonUI::HeroState::Fight; }
    int starLevel() const override { return 2; }
    int starColor() const override { return 1; }

private:
    int quality_;
};

// A head cell with its bars, frames and star template.
Engine::GameObject* MakeHeadCell(const char* name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    for (const char* part : {"hpBar", "headIcon", "headBg", "dropBlood", "star", "violetGoldFixSprite"})
        Engine::GameObject::Create(part, object)->AddComponent<Engine::UISprite>();
    Engine::GameObject::Create("starContainer", object);
    // The star is a template and stays hidden; the stars that show are put into starContainer.
    object->FindChild("star")->SetActive(false);
    // The cell goes on last, when its parts are already in place.
    object->AddComponent<NationWarHeroCell>();
    return object;
}

class NationWarHeroListTest : public NationWarFixture {
protected:
    NationWarHeroCell* Cell() { return MakeHeadCell("cell", worldObject)->GetComponent<NationWarHeroCell>(); }
    static Engine::GameObject* Part(NationWarHeroCell* cell, const char* path) {
        return cell->GetGameObject()->FindChild(path);
    }
};

TEST_F(NationWarHeroListTest, StarsAreCappedAtThreeAndCentred) {
    NationWarHeroCell* cell = Cell();
    struct Case {
        bool hasStar;
        int level;
        // Stars stand 18 apart around x 17: two at 17 - 9 = 8 and 17 + 9 = 26, three at -1, 17 and
        // 35. Level 5 gives the same row as level 3.
        std::vector<float> xs;
    } const cases[] = {
        {true, 1, {17}},         {true, 2, {8, 26}}, {true, 3, {-1, 17, 35}},
        {true, 5, {-1, 17, 35}}, {true, 0, {}},      {false, 3, {}},
    };
    // One cell serves all the cases, so stars of an earlier case must be gone before the next row
    // is read.
    for (const Case& c : cases) {
        cell->SetStar(c.hasStar, 4, c.level);
        std::vector<float> xs;
        for (Engine::GameObject* star : Part(cell, "starContainer")->Children()) {
            xs.push_back(star->LocalPosition().x);
            EXPECT_EQ(star->GetComponent<Engine::UISprite>()->spriteName, "T_CommonUI_Battle_Star4");
        }
        EXPECT_EQ(xs, c.xs) << c.level;
    }
}

TEST_F(NationWarHeroListTest, AHealthDropRunsInEqualStepsWithTheWarning) {
    NationWarHeroCell* cell = Cell();
    // The first call sets the bar at once and gives the animated call a value to start from.
    cell->SetHp(0.3f, false);
    cell->SetHp(0.1f, true);
    EXPECT_TRUE(Part(cell, "dropBlood")->ActiveSelf());
    // From 0.3 to 0.1 in ten steps makes -0.02 a step.
    EXPECT_NEAR(cell->deltaHp, -0.02f, 1e-6);
    int steps = 0;
    // The limit of 100 keeps a run that never ends from hanging the test.
    while (cell->changeHp && steps < 100) {
        cell->PhysicsStep();
        ++steps;
    }
    // Ten steps of the physics length (0.2 s) move the bar; the next one ends the run.
    EXPECT_EQ(steps, 11);
    // Ten float additions may drift a little, so the bar is compared loosely, while lastHp must
    // match as a float.
    EXPECT_NEAR(cell->Fill(), 0.1f, 0.001f);
    EXPECT_FLOAT_EQ(cell->lastHp, 0.1f);
    cell->SetHp(0.5f, true);
    EXPECT_FALSE(Part(cell, "dropBlood")->ActiveSelf()) << "no warning above the threshold";
}

TEST_F(NationWarHeroListTest, HighQualitiesGetTheirFrames) {
    NationWarHeroCell* cell = Cell();
    cell->ShowCell("head", 1, 9, false, 0, 0, false, 2);
    EXPECT_EQ(Part(cell, "violetGoldFixSprite")->GetComponent<Engine::UISprite>()->spriteName,
              "T_Head_Icon_Fix9");
    EXPECT_TRUE(Part(cell, "headBg")->ActiveSelf());
    // The same cell goes from quality 9 to 11, so the frame and background of the earlier quality
    // have to be switched off.
    cell->ShowCell("head", 1, 11, false, 0, 0, false, 2);
    EXPECT_FALSE(Part(cell, "headBg")->ActiveSelf());
    EXPECT_FALSE(Part(cell, "violetGoldFixSprite")->ActiveSelf());
    // MakeHeadCell creates neither of these two parts, so the cell has to add them itself. Their
    // sprite names end in quality and destiny, here 11 and 2.
    EXPECT_EQ(Part(cell, "fixBattleDarkHero")->GetComponent<Engine::UISprite>()->spriteName,
              "T_Battle_Head_Fix11_2");
    EXPECT_EQ(Part(cell, "bgDarkHero")->GetComponent<Engine::UISprite>()->spriteName, "T_Battle_Head_Bg11_2");
}

TEST_F(NationWarHeroListTest, CellsAreHiddenWhenTheRowShrinksAndReusedWhenItGrows) {
    Engine::GameObject* object = Engine::GameObject::Create("headList", worldObject);
    Engine::GameObject* grid = Engine::GameObject::Create("grid", object);
    // The template sits beside the grid and not in it, so it does not count among the row's cells.
    MakeHeadCell("cellTemplate", object)->SetActive(false);
    auto* list = object->AddComponent<NationWarHeroList>();
    list->model = model;
    std::vector<NationWarHeroHead> six;
    // The id is the key under which the model keeps the hero's health.
    for (int id = 1; id <= 6; ++id) six.push_back({std::make_shared<RowHero>(3), id});
    list->InitHeros(six);
    ASSERT_EQ(grid->Children().size(), 6u);
    // Kept so that the regrown row can be seen to show this very object again.
    Engine::GameObject* sixth = grid->Children()[5];
    list->InitHeros({six.begin(), six.begin() + 5});
    EXPECT_FALSE(sixth->ActiveSelf());
    list->InitHeros(six);
    EXPECT_EQ(grid->Children().size(), 6u) << "no new cell";
    EXPECT_TRUE(sixth->ActiveSelf());
    model->heros[6] = 0.25f;
    // Hero 6 is the sixth in the row, so its 0.25 has to arrive at cell index 5.
    list->FollowModel();
    EXPECT_FLOAT_EQ(list->cells[5]->Fill(), 0.25f);
}

// The shipped screens' heads darken when their hero falls and clear when it stands again.
TEST(NationWarHeroCellLooks, AShippedHeadDarkensWhenItsHeroFallsAndClearsWhenItStands) {
    RegisterNationWarTemplateComponents();
    // Window name before the colon, path of the cell after it. With no path the first cell found
    // in the window is taken, inactive ones included.
    for (const char* path : {"NationWar:mainUI/headList/cellTemplate", "NationWarSiege:"}) {
        SCOPED_TRACE(path);
        const std::string spec = path;
        const std::string window = spec.substr(0, spec.find(':')), at = spec.substr(spec.find(':') + 1);
        Engine::GameObject* shipped = Vek::Testing::InstantiateShippedWindow(window, false);
        ASSERT_NE(shipped, nullptr);
        NationWarHeroCell* cell = nullptr;
        if (at.empty()) {
            const auto cells = shipped->GetComponentsInChildren<NationWarHeroCell>(true);
            cell = cells.empty() ? nullptr : cells.front();
        } else {
            cell = shipped->GetComponentAt<NationWarHeroCell>(at);
        }
        ASSERT_NE(cell, nullptr);
        auto* head = cell->GetGameObject()->GetComponentAt<Engine::UISprite>("headIcon");
        ASSERT_NE(head, nullptr);
        auto atlas = std::make_shared<Engine::UIAtlas>();
        atlas->name = "heads of " + window;
        // The head gets an atlas with a known name, so that darkening and clearing can be followed
        // by name.
        head->atlas = atlas;
        cell->SetCellGray();
        EXPECT_NE(head->atlas->name, atlas->name) << "the fallen head draws from its darkened copy";
        cell->SetCellNormal();
        EXPECT_EQ(head->atlas->name, atlas->name);
        Engine::Object::DestroyImmediate(shipped);
    }
}

} // namespace
} // namespace Vek::Module::NationWar::Testing

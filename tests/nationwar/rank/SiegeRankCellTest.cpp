// The country block: rows in board order with their places and no alliance labels in
// the normal war; in the union war the allies share a place and a city total and name
// each other; rows beyond the block's three are not drawn.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/rank/SiegeRankCell.h"
#include "nationwar/status/NationWarStatus.h"
#include "proto/S_NationWar_FinishBoard_0x841.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// Builds the object tree the cell draws into and follows the data's real path: Board sends a
// server message into rank, and refershCells then draws rank's list onto the three rows. The cell
// also reads status, so a union war test sets the target country before it refreshes. Results are
// read back from the labels, sprites and active flags, not from the model.
class SiegeRankCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // The names are keyed by 371 plus the country id: country 0 is North (371) and country 2
        // is South (373).
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               std::string("371;North\n372;West\n373;South\n"));
        GameObject* root = GameObject::Create("block");
        for (int i = 0; i < 3; ++i) {
            GameObject* row = GameObject::Create("row" + std::to_string(i), root);
            for (const char* name : {"flage", "mengSp", "bg", "titleSp"})
                GameObject::Create(name, row)->AddComponent<Engine::UISprite>();
            for (const char* name : {"cityNum", "countyName", "countyNum", "cityTotalName", "cityTotalNum"})
                GameObject::Create(name, row)->AddComponent<Engine::UILabel>();
        }
        cell = root->AddComponent<SiegeRankCell>();
        cell->userData = &status;
        cell->model = &rank;
    }
    // The position in both lists is the country id, so cities {2, 7, 4} give 7 cities to country
    // 1.
    void Board(std::vector<std::uint32_t> cities, std::vector<std::uint32_t> honours) {
        Core::PB::S_NationWar_FinishBoard_0x841 board;
        board.cities = std::move(cities);
        board.honors = std::move(honours);
        rank.OnMySiegeBoard(board);
    }
    std::string Label(int row, const char* name) const {
        return cell->GetGameObject()
            ->FindChild("row" + std::to_string(row) + "/" + name)
            ->GetComponent<Engine::UILabel>()
            ->text();
    }
    std::string Sprite(int row, const char* name) const {
        return cell->GetGameObject()
            ->FindChild("row" + std::to_string(row) + "/" + name)
            ->GetComponent<Engine::UISprite>()
            ->spriteName;
    }
    // ActiveSelf reads the object's own flag, so the answer does not depend on whether the row or
    // the block is shown.
    bool Shown(int row, const char* name) const {
        return cell->GetGameObject()->FindChild("row" + std::to_string(row) + "/" + name)->ActiveSelf();
    }

    std::unique_ptr<Engine::Scene> scene;
    NationWarStatus status;
    NWRankModel rank;
    SiegeRankCell* cell = nullptr;
};

TEST_F(SiegeRankCellTest, TheNormalWarShowsTheBoardAsItCame) {
    // Countries 0 and 1 both hold 4 cities but get places 1 and 2: without a target, equal cities
    // do not share a place.
    Board({4, 4, 1}, {9, 7, 0});
    cell->refershCells(*rank.siegeList());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Sprite(i, "titleSp"), "T_TrialRank_Rank" + std::to_string(i + 1));
        EXPECT_FALSE(Shown(i, "mengSp"));
        EXPECT_EQ(Label(i, "cityTotalNum"), "");
    }
    EXPECT_EQ(Sprite(2, "flage"), "T_CommonUI_CountryFlag2");
    EXPECT_EQ(Label(0, "cityNum"), "4");
}

TEST_F(SiegeRankCellTest, TheAlliesShareAPlaceAndATotalAndNameEachOther) {
    status.targetCountry(1);
    // Honours are 5 + 5 = 10 for the allies against 1, but they do not count here, because 6 and 7
    // cities are no tie.
    Board({2, 7, 4}, {5, 1, 5});
    cell->refershCells(*rank.siegeList());
    // Allies 6 cities against Shu's 7: Shu first, Wei and Wu second together.
    EXPECT_EQ(Sprite(0, "flage"), "T_CommonUI_CountryFlag1");
    EXPECT_FALSE(Shown(0, "mengSp"));
    for (int row : {1, 2}) {
        EXPECT_EQ(Sprite(row, "titleSp"), "T_TrialRank_Rank2");
        EXPECT_EQ(Label(row, "cityTotalNum"), "6");
        EXPECT_TRUE(Shown(row, "mengSp"));
    }
    EXPECT_EQ(Sprite(1, "flage"), "T_CommonUI_CountryFlag0");
    // Row 1 is country 0 and names country 2, and row 2 does the reverse; the name stands inside a
    // colour tag closed by [-].
    EXPECT_EQ(Label(1, "countyNum"), "[ff645c]South[-]");
    EXPECT_EQ(Label(2, "countyNum"), "[ee73f3]North[-]");
}

TEST_F(SiegeRankCellTest, ACityTieGoesToTheSideWithMoreHonours) {
    status.targetCountry(1);
    // Cities tie at 3 + 3 = 6 against 6, so honours decide: 30 + 5 = 35 beats 10. The side after
    // the shared first place is second, not third.
    Board({3, 6, 3}, {30, 10, 5});
    cell->refershCells(*rank.siegeList());
    EXPECT_EQ(Sprite(0, "titleSp"), "T_TrialRank_Rank1");
    EXPECT_EQ(Sprite(1, "titleSp"), "T_TrialRank_Rank1");
    EXPECT_EQ(Sprite(2, "flage"), "T_CommonUI_CountryFlag1");
    EXPECT_EQ(Sprite(2, "titleSp"), "T_TrialRank_Rank2");
}

TEST_F(SiegeRankCellTest, EntriesBeyondTheRowsAreNotDrawn) {
    std::vector<NWSiegeRankVO> four(4);
    for (int i = 0; i < 4; ++i) {
        four[static_cast<std::size_t>(i)].countryId = i;
        // flage holds the place, not a flag: the entry at index 2 gets 3, which is the number
        // expected in its title sprite.
        four[static_cast<std::size_t>(i)].flage = i + 1;
    }
    cell->refershCells(four);
    EXPECT_EQ(Sprite(2, "titleSp"), "T_TrialRank_Rank3");
    // The limit of three applies to drawing only; the cell still keeps the full list it was given.
    EXPECT_EQ(cell->shown().size(), 4u);
}

} // namespace
} // namespace Vek::Module::NationWar

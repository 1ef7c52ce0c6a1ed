// The union-war entry and board: target and allies with flags and server names, no
// target, the enter button following the union state, the rule rows from constant 925
// on, and the board's taken counts.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/cards/NationWarRuleCell.h"
#include "nationwar/union/NWUnionService.h"
#include "nationwar/unionentry/NWUnionEntry.h"
#include "nationwar/unionentry/NWUnionRankView.h"
#include "nationwar/unionentry/UnionEntryPorts.h"
#include "player/account/UserData.h"
#include "proto/S_NationWar_FinishBoard_0x841.h"
#include "social/ranklist/NWRankModel.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;

// The fixture routes the ports, which every view reads through UnionEntryPorts::Current(), to its
// own service and rank members. Tests change those members and then look at what the views wrote
// into their child objects.
class NWUnionEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // Two constants have values here and any other id gives an empty list. 925 supplies the
        // first rule id shown, 100, and 944 supplies the two needed city counts, 3 and 5.
        service.ports.constant = [](int id) {
            const std::map<int, std::vector<int>> constants{{925, {100}}, {944, {3, 5}}};
            const auto found = constants.find(id);
            return found == constants.end() ? std::vector<int>{} : found->second;
        };
        service.serverNames = {"S1", "S2", "S3"};
        UnionEntryPorts& ports = UnionEntryPorts::Current();
        ports.service = [this] { return &service; };
        ports.rankModel = [this] { return &rank; };
        // Ids below and above 100 are interleaved on purpose, so the filter has to pick by id and
        // cannot simply cut the list at a position.
        ports.ruleRows = [] {
            return std::vector<NationWarRuleRow>{
                {1, "Cities", "a"}, {100, "Union", "b"}, {2, "Food", "c"}, {101, "Win", "d"}};
        };
    }
    // The ports outlive a single test while their lambdas capture this, so they are emptied before
    // the fixture goes away.
    void TearDown() override { UnionEntryPorts::Current() = {}; }

    // OnAllyChange is invoked by hand because the allies are assigned as a plain field. Target and
    // allies are in place before the signal, so a listener reads a consistent set.
    void Union(int target, int ally0, int ally1, int state) {
        NationWarStatus& status = service.nationWarStatus();
        status.targetCountry(target);
        status.allyCountry = {ally0, ally1};
        status.UnionStatus(state);
        status.OnAllyChange.Invoke();
    }
    // The default text "kept" is a marker: a label that still reads "kept" afterwards was not
    // written by the view.
    static GameObject* Labelled(const std::string& name, GameObject* parent, const char* text = "kept") {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<Engine::UILabel>()->text(text);
        return object;
    }
    static void Flagged(const std::string& name, GameObject* parent) {
        GameObject::Create(name, parent)->AddComponent<Engine::UISprite>();
    }
    // Children come first and the components that use them last: the rule row gets its cell before
    // the list is added, and the entry is added once the whole tree stands.
    NWUnionEntry* MakeEntry() {
        GameObject* root = GameObject::Create("NWUnionEntry");
        for (int i = 0; i < 3; ++i) {
            Flagged("flag" + std::to_string(i), root);
            Labelled("serverName" + std::to_string(i), root);
        }
        GameObject::Create("UnionEnterBtn", root);
        GameObject::Create("UnionDisableBtn", root);
        GameObject* rules = GameObject::Create(NWUnionEntry::kRuleList, root);
        GameObject* rule = GameObject::Create("rule", rules);
        Labelled("titleLabel", rule);
        Labelled("textLabel", rule);
        rule->AddComponent<NationWarRuleCell>();
        rules->AddComponent<NationWarRuleList>();
        return root->AddComponent<NWUnionEntry>();
    }
    // The path must lead to an existing child that carries a UILabel.
    static std::string Text(GameObject* root, std::string_view path) {
        return root->FindChild(path)->GetComponent<Engine::UILabel>()->text();
    }
    static std::string Sprite(GameObject* root, std::string_view path) {
        return root->FindChild(path)->GetComponent<Engine::UISprite>()->spriteName;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    NWUnionService service;
    NWRankModel rank;
};

TEST_F(NWUnionEntryTest, TheEntryShowsTargetAndAlliesOrKeepsItsNamesWithoutATarget) {
    struct Case {
        int target, ally0, ally1;
        std::vector<std::string> flags, names;
    };
    // Slot 0 is the target, slots 1 and 2 are the allies, and a country number indexes
    // serverNames: target 1 gives "S2", allies 0 and 2 give "S1" and "S3". Country 3 lies past the
    // three names and means no target, so the labels stay untouched while the flags are still set
    // to 3.
    const Case cases[] = {
        {1, 0, 2, {"1", "0", "2"}, {"S2", "S1", "S3"}},
        {3, 3, 3, {"3", "3", "3"}, {"kept", "kept", "kept"}},
    };
    for (const Case& c : cases) {
        // The state is set before the entry exists, so this checks what the entry reads at its
        // start and not its reaction to a change.
        Union(c.target, c.ally0, c.ally1, 4);
        GameObject* root = MakeEntry()->GetGameObject();
        scene->RunFrames(*clock, 1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Sprite(root, "flag" + std::to_string(i)),
                      "T_CommonUI_CountryFlag" + c.flags[static_cast<std::size_t>(i)])
                << c.target;
            EXPECT_EQ(Text(root, "serverName" + std::to_string(i)), c.names[static_cast<std::size_t>(i)])
                << c.target;
        }
    }
}

TEST_F(NWUnionEntryTest, TheEnterButtonTurnsUsableInPlaceWhenTheUnionWarOpens) {
    Union(1, 0, 2, 4);
    NWUnionEntry* entry = MakeEntry();
    GameObject* root = entry->GetGameObject();
    scene->RunFrames(*clock, 1);
    EXPECT_EQ(service.NWType, 1);
    EXPECT_FALSE(root->FindChild("UnionEnterBtn")->ActiveSelf());
    EXPECT_TRUE(root->FindChild("UnionDisableBtn")->ActiveSelf());
    // No frame runs between this change and the checks, so the entry already on screen has to swap
    // its buttons within the setter call.
    service.nationWarStatus().UnionStatus(5);
    EXPECT_TRUE(root->FindChild("UnionEnterBtn")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("UnionDisableBtn")->ActiveSelf());
    std::vector<int> ids;
    for (const NationWarRuleRow& row : entry->configs()) ids.push_back(row.id);
    // The bound is inclusive: with constant 925 at 100, row 100 stays and rows 1 and 2 drop out,
    // in the order of the source rows.
    EXPECT_EQ(ids, (std::vector<int>{100, 101}));
    const auto* rules = root->GetComponentAt<NationWarRuleList>(NWUnionEntry::kRuleList);
    ASSERT_EQ(rules->cells.size(), 2u) << "one cell per rule from constant 925 on";
    EXPECT_EQ(Text(rules->cells[1]->GetGameObject(), "titleLabel"), "Win");
    EXPECT_EQ(Text(rules->cells[1]->GetGameObject(), "textLabel"), "d");
}

TEST_F(NWUnionEntryTest, TheBoardCountsTheTargetsAndTheAlliesCities) {
    struct Case {
        int target, ally0, ally1;
        std::string targetName, ally0Name, ally1Name, targetFlag, allyFlag;
        std::string targetTaken, alliesTaken;
    };
    // The board's cities are {2, 7, 4}. With target 1 the target row shows cities[1] = 7 and the
    // allies 2 + 4 = 6. Without a target it shows 0, and the allies get 2 + 7 + 4 = 13. In that
    // case the target's name is left alone, but both ally names are cleared.
    const Case cases[] = {{1, 0, 2, "S2", "S1", "S3", "1", "0", "7", "6"},
                          {3, 3, 3, "kept", "", "", "3", "3", "0", "13"}};
    for (const Case& c : cases) {
        Union(c.target, c.ally0, c.ally1, 5);
        GameObject* root = GameObject::Create("board");
        for (const char* row : {"target", "allies"}) {
            GameObject* holder = GameObject::Create(row, root);
            for (const char* name : {"serverName0", "serverName1", "seizeCityNum", "needCityNum"})
                Labelled(name, holder);
            for (const char* name : {"Flag0", "Flag1"}) Flagged(name, holder);
        }
        root->AddComponent<NWUnionRankView>();
        // The view gets its first frame before the board arrives, so the counts below come from
        // its reaction to the board.
        scene->RunFrames(*clock, 1);
        Core::PB::S_NationWar_FinishBoard_0x841 board;
        board.cities = {2, 7, 4};
        board.honors = {0, 0, 0};
        // The board goes straight into the model, and the labels are read without another frame,
        // so the view must update during this call.
        rank.OnMySiegeBoard(board);
        EXPECT_EQ(Text(root, "target/serverName1"), c.targetName);
        EXPECT_EQ(Text(root, "allies/serverName0"), c.ally0Name);
        EXPECT_EQ(Text(root, "allies/serverName1"), c.ally1Name);
        EXPECT_EQ(Sprite(root, "target/Flag1"), "T_CommonUI_CountryFlag" + c.targetFlag);
        EXPECT_EQ(Sprite(root, "allies/Flag0"), "T_CommonUI_CountryFlag" + c.allyFlag);
        // The needed counts are constant 944 in order, first the target's and then the allies',
        // and do not depend on who the target is.
        EXPECT_EQ(Text(root, "target/needCityNum"), "3");
        EXPECT_EQ(Text(root, "allies/needCityNum"), "5");
        EXPECT_EQ(Text(root, "target/seizeCityNum"), c.targetTaken) << c.target;
        EXPECT_EQ(Text(root, "allies/seizeCityNum"), c.alliesTaken) << c.target;
    }
}

} // namespace
} // namespace Vek::Module::NationWar

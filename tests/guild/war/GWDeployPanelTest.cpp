// The deployment panel: who may be deployed, which deployment map a target camp
// consults, the order of the rows and where they stand, and the placement request.

#include "GWViewTestKit.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "guild/war/view/GWDeployPanelView.h"
#include "proto/C_GuildWar_CampSet_0x860.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::GuildWar::Testing {
namespace {

// Checks how guild members become deployment rows, first on SortDeployCandidates alone and then
// through the built panel. Members put into the guild are filtered by grade, marked as free or
// deployed from the model's rear or front map, and sorted; setCampId turns that list into cells. A
// cell's button sends the placement request, and a deploy signal makes a row read the model again.
// Guild and model must therefore be filled before the sort or setCampId runs.
class GWDeployPanelTest : public GWViewFixture {
protected:
    void SetUp() override {
        GWViewFixture::SetUp();
        JoinGuild(4, 3);
    }
    // A member with the grade `params` above its job word (params1 = info >> 20).
    void AddMember(std::uint32_t id, std::uint64_t params, std::uint64_t battlePoint) {
        PB::CommonPlayerInfo member = Member(id, 0, params);
        member.battlePoint = battlePoint;
        guild.selfGuild->players.push_back(std::move(member));
    }
    // Keeps the order of the list, so one comparison checks both who is in it and how it is
    // sorted.
    static std::vector<std::uint32_t> Ids(const std::vector<GWDeployStatusVO>& vos) {
        std::vector<std::uint32_t> ids;
        for (const auto& vo : vos) ids.push_back(vo.player->playerId);
        return ids;
    }
};

TEST_F(GWDeployPanelTest, OnlyMembersOfGradeThreeAndUpAreCandidates) {
    // The fixture's own members go first, so that the expected lists hold just those added here.
    guild.selfGuild->players.clear();
    // The grade is the part above the low four bits: 0x25 gives 2 and is left out, 0x35 gives 3
    // and 0x45 gives 4.
    AddMember(1, 0x25, 100);
    AddMember(2, 0x35, 100);
    AddMember(3, 0x45, 100);
    EXPECT_EQ(Ids(SortDeployCandidates(guild, service.Model(), 3, 0)), (std::vector<std::uint32_t>{2, 3}));
}

TEST_F(GWDeployPanelTest, FreeMembersComeFirstEachGroupByBattlePointsAndTheTargetsHalfDecides) {
    guild.selfGuild->players.clear();
    AddMember(1, 0x30, 900);
    AddMember(2, 0x30, 1200);
    AddMember(3, 0x30, 500);
    AddMember(4, 0x30, 2000); // guards rear camp 5
    AddMember(5, 0x30, 3000); // guards front camp 12 only
    GWModel& model = service.Model();
    // Both maps are keyed by player id, and the entry repeats that id beside the guarded camp.
    model.rearDic[4] = GWDeployVO{4, 5};
    model.frontDic[5] = GWDeployVO{5, 12};
    // Target 3 consults the rear map: member 4 is deployed at camp 5 and goes last despite his
    // 2000 points, while member 5, who stands in the front, counts as free and leads with 3000.
    // Target 11 consults the front map, and the two change places. Target 20 consults neither, so
    // all five are free and points alone decide.
    struct Case {
        int target;
        std::vector<std::uint32_t> order;
        std::uint32_t deployed; // the member listed as deployed, 0 none
        int guard;
    } const cases[] = {{3, {5, 2, 1, 3, 4}, 4, 5}, {11, {4, 2, 1, 3, 5}, 5, 12}, {20, {5, 4, 2, 1, 3}, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const auto vos = SortDeployCandidates(guild, model, c.target, 1);
        EXPECT_EQ(Ids(vos), c.order);
        for (const auto& vo : vos) {
            const bool deployed = vo.player->playerId == c.deployed;
            EXPECT_EQ(vo.status, deployed ? 1 : 0);
            // A free member carries guard 0, also when the other half's map has him at a camp.
            EXPECT_EQ(vo.guardId, deployed ? c.guard : 0);
            EXPECT_EQ(vo.currentCampId, c.target);
            EXPECT_EQ(vo.currentPos, 1);
        }
    }
}

TEST_F(GWDeployPanelTest, RowsStand110ApartAndTheirButtonPlacesTheMember) {
    service.writeInitData();
    guild.selfGuild->players.clear();
    AddMember(1, 0x30, 900);
    AddMember(2, 0x30, 1200);
    AddMember(3, 0x30, 500);
    service.Model().rearDic[3] = GWDeployVO{3, 5};
    auto* panel = Window<GWDeployPanelView>("GuildWarDeploy");
    ASSERT_TRUE(panel);
    // The last argument tells whether the position is lit; false brings up the note checked next.
    panel->setCampId(3, 1, false);
    EXPECT_TRUE(Shown(panel->GetGameObject(), "pointView")) << "a dark position";
    const auto& cells = panel->cellList();
    ASSERT_EQ(cells.size(), 3u);
    // The first row stands at 130 and each further one 110 lower: 130 - 110 = 20, 20 - 110 = -90.
    const float ys[] = {130.f, 20.f, -90.f};
    for (std::size_t k = 0; k < cells.size(); ++k)
        EXPECT_EQ(cells[k]->GetGameObject()->LocalPosition().y, ys[k]) << k;
    // The free member's first sprite, the deployed one's second with its camp's name.
    EXPECT_TRUE(Shown(cells[0]->GetGameObject(), "btn/btn0"));
    EXPECT_FALSE(Shown(cells[0]->GetGameObject(), "btn/btn1"));
    EXPECT_EQ(LabelText(cells[0]->GetGameObject(), "campName"), Text(GWDeployCell::kFreeText));
    EXPECT_TRUE(Shown(cells[2]->GetGameObject(), "btn/btn1"));
    EXPECT_EQ(LabelText(cells[2]->GetGameObject(), "campName"), "camp5");

    // The first cell is member 2, the strongest free one with 1200 points, so his id goes out with
    // camp 3, position 1: 1 + 3 * 8 = 25.
    cells[0]->onClickDeploy();
    const auto sets = Requests<PB::C_GuildWar_CampSet_0x860>(0x860);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].pos, 1u | 3u << 3);
    EXPECT_EQ(sets[0].playerId, 2u);

    // Placed in the rear, the member's row turns to the deployed button.
    service.Model().rearDic[2] = GWDeployVO{2, 3};
    // The signal carries just the player id, so the model has to be changed before it is sent. The
    // row turns in place: member 2 is still in the first cell and is not sorted behind the free
    // members.
    GWSignal::deploySignal.Dispatch(2);
    EXPECT_TRUE(Shown(cells[0]->GetGameObject(), "btn/btn1"));
    EXPECT_EQ(LabelText(cells[0]->GetGameObject(), "campName"), "camp3");
}

TEST_F(GWDeployPanelTest, AFifthRowScrollsIntoTheListsViewAndRowsShowTheMembersIcon) {
    guild.selfGuild->players.clear();
    // Points fall as ids rise, from 999 to 995, so row k shows member k + 1.
    for (std::uint32_t id = 1; id <= 5; ++id) AddMember(id, 0x30, 1000 - id);
    auto* panel = Window<GWDeployPanelView>("GuildWarDeploy");
    ASSERT_TRUE(panel);
    panel->setCampId(3, 1, true);
    const auto& cells = panel->cellList();
    ASSERT_EQ(cells.size(), 5u);
    Engine::GameObject* rows = panel->GetGameObject()->FindChild("rows");
    auto* clip = rows->GetComponent<Engine::UIPanel>();
    auto* scroll = rows->GetComponent<Engine::UIScrollView>();
    ASSERT_TRUE(clip && scroll);
    // Visibility is judged at the row's own position, a single point, not over its whole area.
    const auto inView = [&](std::size_t k) { return clip->IsVisible(cells[k]->GetGameObject()->Position()); };
    EXPECT_TRUE(inView(0));
    EXPECT_TRUE(inView(3));
    EXPECT_FALSE(inView(4)) << "the fifth row starts below the view";
    // Moving up by two steps puts the fifth row where the third stood, inside the view, and pushes
    // the first one out at the top.
    scroll->MoveRelative({0.f, 2.f * GWDeployPanelView::kRowStep, 0.f});
    EXPECT_TRUE(inView(4));
    EXPECT_FALSE(inView(0));
    auto* icon = cells[0]->GetGameObject()->GetComponentAt<Engine::UISprite>("playerIcon");
    ASSERT_TRUE(icon);
    // The icon's name ends in the member's sex, taken from the row's own data so the check holds
    // whichever member leads.
    EXPECT_EQ(icon->spriteName, "T_PlayerIcon_" + std::to_string(cells[0]->deployVO().player->sex));
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing

// The clash's deployment screen, crew window and player window as their shipped
// templates build them: the pages of carts and their board buttons, the end of the
// deployment, the crew slots filling in, boarding, the remaining load of a map cart and
// the player window's action in both modes.

#include "GuildPldTestKit.h"
#include "engine/ui/Lightmaps.h"
#include "engine/ui/UISprite.h"
#include "guild/clash/view/GuildPldCarCell.h"
#include "guild/clash/view/GuildPldDeployCell.h"
#include "guild/clash/view/GuildPldDeployView.h"
#include "guild/clash/view/GuildPldMainUI.h"
#include "guild/clash/view/GuildPldPlayerView.h"
#include "guild/clash/view/GuildPldReadyView.h"
#include "heroes/core/HeroInfo.h"
#include "proto/C_GuildClash_CartEnter_0x4DA.h"
#include "proto/C_GuildClash_Rob_0x4E1.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/HeroIconList.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::GuildPlunder::Testing {
namespace {

// Fixture for the deployment windows. It starts with the player in a guild, the clash in status 2
// and two boardings allowed. Its helpers put carts into the ready model, open windows from their
// templates and read back which cells and heads are active. The tests change the model or dispatch
// a signal and then look at the game objects.
class GuildPldDeployViewsTest : public GuildPldViewFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below work on its service. The guild is
        // joined before the status arrives, since handling a status copies the guild and its
        // members into the clash model.
        GuildPldViewFixture::SetUp();
        JoinGuild();
        Status(2);
        // With the own id these two values decide how many boardings are left: the limit of 2 less
        // the carts that hold kOwn.
        service.readyModel().MaxDeployNum = 2;
        service.readyModel().selfPlayerId = kOwn;
    }
    // Carts 0 to count - 1, quality id % 3, crews by cart id.
    void Carts(int count, std::map<int, std::vector<std::uint32_t>> crews = {}) {
        // Writes ids 0 to count - 1 over what the model holds and leaves higher ids alone, so a
        // test that reloads carts clears the map first. Cart 4, for example, gets quality 1.
        for (int id = 0; id < count; ++id) {
            GPReadyCartVO cart{id, id % 3, {0, 0, 0}, {{}, {}, {}}};
            // A player id of 0 is a free slot, so a cart without an entry in the map stays open in
            // all three slots.
            if (crews.count(id)) cart.players = crews[id];
            service.readyModel().allCarts[id] = cart;
        }
    }
    // Reads the active flag of each cell's own object in cell order, so the result also tells
    // which position of the page is empty.
    std::vector<bool> CellsShown(const GuildPldReadyView& ready) const {
        std::vector<bool> shown;
        for (const GuildPldCarCell* cell : ready.cells())
            shown.push_back(cell->GetGameObject()->ActiveSelf());
        return shown;
    }
    // Steps one frame after handing over the cart, which is enough for the first slot only. Tests
    // that look at later slots must advance the clock themselves.
    GuildPldDeployView* Crew(const GPReadyCartVO& cart) {
        GuildPldDeployView* crew = Window<GuildPldDeployView>("GuildPldDeploy");
        crew->SetDeployData(&cart, 1);
        Seconds(1.0 / 60.0);
        return crew;
    }
    // Looks at the direct children of the list and keeps the active ones that carry a HeadIcon.
    // Without a list the result is empty, so the caller's size check fails instead of a null
    // pointer being followed.
    static std::vector<const CommonUI::HeadIcon*> ShownHeads(const GuildPldPlayerView& window) {
        std::vector<const CommonUI::HeadIcon*> shown;
        if (Engine::GameObject* list = window.GetGameObject()->FindChild("heroIconList"))
            for (Engine::GameObject* head : list->Children())
                if (const auto* icon = head->GetComponent<CommonUI::HeadIcon>(); icon && head->ActiveSelf())
                    shown.push_back(icon);
        return shown;
    }
    // One crew member of a cart on the map. The player record goes through the same parser the
    // widgets use; robbed is how often this member's share was robbed and lowers what the cart
    // still carries.
    GuildPldCartVO Entry(std::uint32_t id, int robbed, bool npc = false, std::uint64_t legion = 0) {
        GuildPldCartVO entry;
        entry.player = CommonUI::CommonPlayer::ParsePlayerInfo(Player(id, 0, legion), nullptr, false);
        entry.robbedCount = robbed;
        entry.isNpc = npc;
        return entry;
    }
};

// A page holds six cells, so eleven carts put ids 0 to 5 on page one and 6 to 10 on page two,
// leaving the sixth cell of page two inactive.
TEST_F(GuildPldDeployViewsTest, ElevenCartsFillTwoPagesAndThePageButtonsStopAtTheEnds) {
    Carts(11);
    auto* ready = Window<GuildPldReadyView>("GuildPldReady");
    Seconds(1.0 / 60.0);
    EXPECT_EQ(CellsShown(*ready), std::vector<bool>(6, true));
    // The lightmaps are global engine state: they are set while this screen is up and must be
    // empty again once it hides, or the next scene would be lit with them.
    EXPECT_FALSE(Engine::LightmapSettings::lightmaps().empty());
    ready->ToNextBtn();
    EXPECT_EQ(CellsShown(*ready), (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(LabelText(ready->GetGameObject(), "batchLabel"),
              Text(116) + Utils::StringUtils::Number2Text(2) + Text(826));
    // Five more steps from page 2 would reach 7, but the number stops at 5. Pages without carts
    // can still be opened and show six inactive cells.
    for (int k = 0; k < 5; ++k) ready->ToNextBtn();
    EXPECT_EQ(ready->batchId, 5);
    EXPECT_EQ(CellsShown(*ready), std::vector<bool>(6, false));
    // Six steps back from page 5 would pass below the first page; the number stops at 1.
    for (int k = 0; k < 6; ++k) ready->ToLastBtn();
    EXPECT_EQ(ready->batchId, 1);
    ready->OnClickHide();
    EXPECT_TRUE(Engine::LightmapSettings::lightmaps().empty());
    EXPECT_EQ(closed, std::vector<int>{GuildPldWindows::kMainUI});
}

// A layout check on the templates alone: no carts are loaded, because the cell positions and the
// size of their hit areas are already there when the window is built.
TEST_F(GuildPldDeployViewsTest, TheCartsOfAPageStandClearOfTheClashBarAboveThem) {
    // The bar's banner, in the screen's units (both windows stand at the screen's centre).
    const Engine::GameObject* bar = Window<GuildPldMainUI>("GuildPldMainUI")->GetGameObject();
    const Engine::GameObject* info = bar->FindChild("Info");
    const Engine::GameObject* banner = bar->FindChild("Info/stageBg");
    const auto* bannerSprite = banner->GetComponent<Engine::UISprite>();
    // Positions are taken as sprite centres, hence half the width or height to reach an edge. The
    // offsets of parent and child are added because each position is local to its parent.
    const float barRight = info->LocalPosition().x + banner->LocalPosition().x + bannerSprite->width() / 2.f;
    const float barBottom =
        info->LocalPosition().y + banner->LocalPosition().y - bannerSprite->height() / 2.f;
    const Engine::GameObject* cells =
        Window<GuildPldReadyView>("GuildPldReady")->GetGameObject()->FindChild("cells");
    for (const Engine::GameObject* cell : cells->Children()) {
        const auto* hit = cell->FindChild("hit")->GetComponent<Engine::UISprite>();
        const float left = cells->LocalPosition().x + cell->LocalPosition().x - hit->width() / 2.f;
        const float top = cells->LocalPosition().y + cell->LocalPosition().y + hit->height() / 2.f;
        // Being clear on one axis is enough: the cell lies wholly right of the banner or wholly
        // below it, with y growing upwards. Both comparisons are strict, so edges that touch count
        // as overlapping.
        EXPECT_TRUE(left > barRight || top < barBottom) << cell->Name();
    }
}

// Each row changes one condition for the board button and states, per cell, whether the button and
// the own player's icon show. In the row without boards left, kOwn sits in carts 0 and 2, which
// uses up both boardings, so cart 1 loses its button although all its slots are free.
TEST_F(GuildPldDeployViewsTest, TheBoardButtonNeedsAFreeSlotTheDeploymentBoardsLeftAndAnotherCart) {
    struct Case {
        const char* what;
        int status;
        std::map<int, std::vector<std::uint32_t>> crews;
        std::vector<bool> board, own; // cells 0 to 2
    } const cases[] = {
        {"open carts", 2, {}, {true, true, true}, {false, false, false}},
        {"a full cart", 2, {{1, {501, 502, 503}}}, {true, false, true}, {false, false, false}},
        {"the own cart", 2, {{0, {kOwn, 0, 0}}}, {false, true, true}, {true, false, false}},
        {"no boards left",
         2,
         {{0, {kOwn, 0, 0}}, {2, {0, kOwn, 0}}},
         {false, false, false},
         {true, false, true}},
        {"after the deployment", 3, {}, {false, false, false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        // Carts of the previous row would keep their crews, and with them the count of used
        // boardings, if the map were not emptied here.
        service.readyModel().allCarts.clear();
        Carts(3, c.crews);
        // The status is written before the window opens, so the cells are built under the phase of
        // this row.
        service.model().status = c.status;
        auto* ready = Window<GuildPldReadyView>("GuildPldReady");
        Seconds(1.0 / 60.0);
        const std::vector<GuildPldCarCell*> cells = ready->cells();
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(Shown(cells[k]->GetGameObject(), "deploy"), c.board[k]) << c.what << " cell " << k;
            EXPECT_EQ(Shown(cells[k]->GetGameObject(), "playerIcon"), c.own[k]) << c.what << " cell " << k;
        }
        // Destroyed at once and not at the end of the frame, so that the next row does not run
        // beside a window built from old carts.
        Engine::Object::DestroyImmediate(ready->GetGameObject());
    }
}

// Two ways out of the screen: status 4 puts up a notice and waits for its callback, while status 3
// hides the screen directly.
TEST_F(GuildPldDeployViewsTest, TheFirstTransportRoundAsksBeforeTheScreenGoesAndTheEndOfDeploymentHidesIt) {
    Carts(2);
    auto* ready = Window<GuildPldReadyView>("GuildPldReady");
    Seconds(1.0);
    int hidden = 0;
    ready->OnHide.Add([&hidden] { ++hidden; });
    Status(4);
    // The message is out but the hide count is still 0, so nothing has closed before the player
    // answers.
    EXPECT_EQ(messages, std::vector<int>{1233});
    EXPECT_EQ(hidden, 0);
    // An ASSERT, since the next line indexes the vector and would read past its end if no notice
    // had been stored.
    ASSERT_EQ(notices.size(), 1u);
    // Stands for the player's answer to the notice; the hide must come from this callback.
    notices[0]();
    EXPECT_EQ(hidden, 1);
    Seconds(1.0);
    Status(3);
    EXPECT_EQ(hidden, 2);
}

// Follows one crew window through its life: the slots appear one by one, a click on a free slot is
// refused or sent depending on the status, and crew updates redraw only the cart with the same id.
TEST_F(GuildPldDeployViewsTest, CrewSlotsFillInAQuarterSecondApartAndAnEmptySlotBoardsOnlyInDeployment) {
    const GPReadyCartVO cart{4, 1, {501, 0, 0}, {{}, {}, {}}};
    GuildPldDeployView* crew = Crew(cart);
    Engine::GameObject* self = crew->GetGameObject();
    // After the single frame of Crew() only slot 0 is up. Each further 0.25 seconds adds one slot,
    // so all three stand after half a second.
    EXPECT_TRUE(Shown(self, "cells/cell0"));
    EXPECT_FALSE(Shown(self, "cells/cell1"));
    Seconds(0.25);
    EXPECT_TRUE(Shown(self, "cells/cell1"));
    EXPECT_FALSE(Shown(self, "cells/cell2"));
    Seconds(0.25);
    EXPECT_TRUE(Shown(self, "cells/cell2"));
    EXPECT_TRUE(Shown(self, "cells/cell0/playerContainer"));
    EXPECT_EQ(LabelText(self, "cells/cell0/playerContainer/nameLabel"), "p501");
    EXPECT_TRUE(Shown(self, "cells/cell1/shadow"));
    // One of three slots is taken, and a cart of quality 1 carries 2000.
    EXPECT_EQ(LabelText(self, "DeployUI/PlayerNumLabel"), Text(825) + "1/3");
    EXPECT_EQ(LabelText(self, "DeployUI/DeploySourceLabel"), Text(87) + "2000");
    EXPECT_EQ(LabelText(self, "carName"), "silver");

    // The window is already open when the status changes, so the slot has to check the phase at
    // the click and not only when it was drawn.
    service.model().status = 3;
    crew->cell(1)->OnClickDeploy();
    Written();
    EXPECT_EQ(messages, std::vector<int>{1227});
    EXPECT_EQ(SentCount(0x4DA), 0u);
    service.model().status = 2;
    crew->cell(1)->OnClickDeploy();
    Written();
    const auto sent = Requests<PB::C_GuildClash_CartEnter_0x4DA>(0x4DA);
    ASSERT_EQ(sent.size(), 1u);
    // The request packs the cart id in the low bits and the slot from bit 10: cart 4, slot 1 gives
    // 4 + 1024 = 1028.
    EXPECT_EQ(sent[0].cartId, 4u | 1u << 10);
    EXPECT_TRUE(Shown(self, "cells/cell1/selectionCircle"));
    EXPECT_FALSE(Shown(self, "cells/cell0/selectionCircle"));

    // The crew update of another cart leaves the shown one; its own shows the new member.
    GPReadyCartVO other{5, 0, {0, 502, 0}, {{}, {}, {}}};
    GuildPldSignal::deployUpdate.Dispatch(other);
    EXPECT_TRUE(Shown(self, "cells/cell1/shadow"));
    GPReadyCartVO boarded = cart;
    boarded.players[1] = kOwn;
    GuildPldSignal::deployUpdate.Dispatch(boarded);
    EXPECT_EQ(LabelText(self, "cells/cell1/playerContainer/nameLabel"), "p500");
    EXPECT_EQ(LabelText(self, "DeployUI/PlayerNumLabel"), Text(825) + "2/3");
}

// What is left is the load less 10 percent of a member's share for each robbery. With 1000 loaded
// and shares of 50, 30 and 20 percent, one robbery of each member costs 50 + 30 + 20, so 900
// remain.
TEST_F(GuildPldDeployViewsTest, AMapCartShowsItsCrewAndWhatItStillCarries) {
    struct Case {
        std::vector<int> robbed;
        int left;
    } const cases[] = {{{1}, 1000 - 50}, {{1, 1, 1}, 1000 - 50 - 30 - 20}, {{0, 0, 0}, 1000}};
    for (const Case& c : cases) {
        std::vector<GuildPldCartVO> crewList;
        for (std::size_t k = 0; k < c.robbed.size(); ++k) crewList.push_back(Entry(600 + k, c.robbed[k]));
        GuildPldDeployView* crew = Window<GuildPldDeployView>("GuildPldDeploy");
        crew->SetDeployData(crewList, 0);
        // Longer than the half second the three slots need to appear, so the checks below see the
        // finished crew.
        Seconds(0.6);
        Engine::GameObject* self = crew->GetGameObject();
        EXPECT_TRUE(Shown(self, "CartUI"));
        EXPECT_FALSE(Shown(self, "DeployUI"));
        EXPECT_EQ(LabelText(self, "CartUI/CartSourceLabel"), std::to_string(c.left));
        EXPECT_EQ(SpriteAtlas(self, "CartUI/FactionFlag"), "NationWarCountryAtlas");
        // Slot 1 shows either its member or the shadow of an empty place. Only the row with a
        // single member leaves it empty.
        EXPECT_EQ(Shown(self, "cells/cell1/playerContainer"), c.robbed.size() > 1);
        EXPECT_EQ(Shown(self, "cells/cell1/shadow"), c.robbed.size() == 1);
        Engine::Object::DestroyImmediate(self);
    }
}

// The button shows for the own entry whatever the job, and for another member with job 2 but not
// with job 0. The pair handed to the window is the player and the slot: kOwn in slot 0, player 501
// in slot 1.
TEST_F(GuildPldDeployViewsTest, TheDeploymentButtonFollowsTheJobAndLeavesTheSlot) {
    const GPReadyCartVO cart{3, 0, {kOwn, 501, 0}, {{{101, 2, 1, nullptr}}, {}, {}}};
    struct Case {
        std::uint32_t member;
        int job;
        bool button;
    } const cases[] = {{kOwn, 0, true}, {501, 0, false}, {501, 2, true}};
    for (const Case& c : cases) {
        service.model().selfJob = c.job;
        auto* window = Window<GuildPldPlayerView>("GuildPldPlayer");
        window->SetPlayerData(cart, {service.model().GetPlayer(c.member), c.member == kOwn ? 0 : 1});
        Seconds(1.0 / 60.0);
        EXPECT_EQ(Shown(window->GetGameObject(), "Btn"), c.button) << c.member << " job " << c.job;
        // The member's icon carries the member's level.
        EXPECT_EQ(LabelText(window->GetGameObject(), "playerIcon/levelLabel"),
                  std::to_string(service.model().GetPlayer(c.member)->level));
        // Frames of earlier rows are dropped, so the count below belongs to this row's click. A
        // click without a visible button must send nothing.
        sender.frames.clear();
        window->OnClickBtn();
        Written();
        EXPECT_EQ(SentCount(0x4DA), c.button ? 1u : 0u);
        Engine::Object::DestroyImmediate(window->GetGameObject());
    }
    // Only the last row's frame is still held: player 501 in slot 1 of cart 3. Bit 12 sets leaving
    // apart from boarding, which uses the same message without it: 3 + 1024 + 4096 = 5123.
    EXPECT_EQ(Requests<PB::C_GuildClash_CartEnter_0x4DA>(0x4DA)[0].cartId, 3u | 1u << 10 | 1u << 12);
}

// The same window in its map mode. The index into the two guild ids decides between the tip and
// the button, and for a cart that can no longer be attacked the NPC flag decides between a refusal
// and a request.
TEST_F(GuildPldDeployViewsTest, OnTheMapOwnMembersGetATipAndAnNpcOfARobbedCartIsRefused) {
    service.cartModel().guildIds = {7, 9};
    service.cartModel().currIndex = 0;
    auto* window = Window<GuildPldPlayerView>("GuildPldPlayer");
    GuildPldCartVO mate = Entry(501, 0);
    // The crew entry's hero records give the heads, not the packed words of the record.
    mate.player->heros = {0x0307};
    mate.heroes.push_back(std::make_shared<Hero::HeroInfo>());
    mate.heroes.back()->config.id(7);
    mate.heroes.back()->config.asset("hero7");
    window->SetPlayerData(mate, {mate.player, 0}, 0);
    Seconds(1.0 / 60.0);
    EXPECT_FALSE(Shown(window->GetGameObject(), "Btn"));
    EXPECT_TRUE(Shown(window->GetGameObject(), "tipLabel"));
    // Each hero is a head of the list that draws the hero's portrait.
    const auto* heads = window->GetGameObject()->GetComponentAt<CommonUI::HeroIconList>("heroIconList");
    ASSERT_NE(heads, nullptr);
    ASSERT_EQ(heads->source().size(), 1u);
    // Compares pointers, so the list must hold the very record of the crew entry and not one
    // rebuilt with equal values.
    EXPECT_EQ(heads->source()[0], mate.heroes[0]);
    const std::vector<const CommonUI::HeadIcon*> shown = ShownHeads(*window);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->source(), mate.heroes[0]);
    const auto* portrait = shown[0]->GetGameObject()->GetComponentAt<CommonUI::UIImage>("heroImage");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->LoadAssetName(), mate.heroes[0]->AssetHead());

    // Moves to the second guild's carts, where the button replaces the tip.
    service.cartModel().currIndex = 1;
    service.cartModel().canAttack = false;
    const GuildPldCartVO npc = Entry(700, 1, true, 2);
    window->SetPlayerData(npc, {npc.player, 1}, 0);
    window->UpdateBtn();
    EXPECT_TRUE(Shown(window->GetGameObject(), "Btn"));
    window->OnClickBtn();
    EXPECT_EQ(messages, std::vector<int>{1230});
    // Same robbed count and same canAttack value as the NPC before, so the NPC flag makes the
    // difference.
    const GuildPldCartVO rival = Entry(701, 1);
    window->SetPlayerData(rival, {rival.player, 2}, 0);
    window->OnClickBtn();
    Written();
    const auto robs = Requests<PB::C_GuildClash_Rob_0x4E1>(0x4E1);
    // No frames were cleared in between, so a count of one also shows that the refused click on
    // the NPC sent nothing.
    ASSERT_EQ(robs.size(), 1u);
    EXPECT_EQ(robs[0].playerId, 701u);
    EXPECT_FALSE(robs[0].isNPC);
}

// Needs no fixture, because the function is static and works on the row alone. The result has a
// fixed length of five: longer lists are cut in their order, shorter ones are filled with 0, and a
// null row gives five zeros.
TEST(GuildPldPlayerViewNpc, AnNpcCrewShowsAtMostFiveHeroes) {
    GPNpcLegion row;
    row.heros = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(GuildPldPlayerView::GetNpcHeros(&row), (std::array<int, 5>{1, 2, 3, 4, 5}));
    row.heros = {9};
    EXPECT_EQ(GuildPldPlayerView::GetNpcHeros(&row), (std::array<int, 5>{9, 0, 0, 0, 0}));
    EXPECT_EQ(GuildPldPlayerView::GetNpcHeros(nullptr), (std::array<int, 5>{}));
}

} // namespace
} // namespace Vek::Module::GuildPlunder::Testing

// A camp's defender slots and the defender window, as the shipped camp and defender
// templates build them: what a slot shows by half, platform and slot state, the
// window's texts and button, and the button's request.

#include "GWViewTestKit.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "guild/war/view/GWCityPanelView.h"
#include "guild/war/view/GWPlayer.h"
#include "guild/war/view/GWPlayerInfo.h"
#include "proto/C_GuildWar_CampAttack_0x864.h"
#include "proto/C_GuildWar_CampSet_0x860.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::GuildWar::Testing {
namespace {

using Engine::GameObject;

// Builds the camp and defender windows from their templates, puts one defender record on a slot
// and checks what both then display and send. Defender makes the player, Show wraps it in a record
// on the camp panel's first slot, and setData hands that same slot to the defender window, whose
// texts and request follow from it. Show therefore comes before setData, and a test about the
// enemy half clears isOurGuild before either call. The last test leaves the window aside and
// follows the delay between showing a figure and its redraw.
class GWDefenderTest : public GWViewFixture {
protected:
    void SetUp() override {
        GWViewFixture::SetUp();
        // Camp row 3 with position 1 on a dark platform at war level 0.
        row.campId(3);
        row.playerNum = {4};
        // hideNum lists the dark positions, so index 1 stands in the dark and index 0 is lit.
        row.hideNum = {"1"};
        camp = Window<GWCityPanelView>("GuildWarCamp");
        info = Window<GWPlayerInfo>("GuildWarPlayer");
    }
    std::shared_ptr<CommonUI::CommonPlayer> Defender(std::uint32_t id, std::uint32_t sex) {
        PB::CommonPlayerInfo record = Member(id, 0);
        record.battlePoint = 36000;
        auto player = CommonUI::CommonPlayer::ParsePlayerInfo(record, nullptr, false);
        // Sex is set on the parsed player, as the record carries none here; it picks the animator
        // wherever the defender may be seen.
        player->sex = sex;
        // Hero 101 at star level 3, and hero 103, as the service keeps a defender's words.
        player->heros = {101 | 3u << 8, 103};
        return player;
    }
    // Slot `index` of the camp panel showing a record of that position.
    GWPlayer* Show(int index, int alive, int exposed, std::shared_ptr<CommonUI::CommonPlayer> player) {
        // The same slot serves each position: index() below decides which one it stands for, not
        // its place in the panel.
        GWPlayer* slot = camp->Slot(0);
        slot->config(&row);
        slot->index(index);
        auto record = std::make_shared<GWPlayerVO>();
        record->campId = 3;
        record->pos = index;
        record->aliveState = alive;
        record->exposeState = exposed;
        record->player = std::move(player);
        slot->playerVO(record);
        // The figure is drawn a moment after the record arrives, so this waits past that delay;
        // without it the labels would still show the previous case.
        Seconds(0.1);
        return slot;
    }

    // Slots are given the address of this row, so it lives in the fixture and not in a helper's
    // local.
    PB::GWConfig row;
    GWCityPanelView* camp = nullptr;
    GWPlayerInfo* info = nullptr;
};

TEST_F(GWDefenderTest, FiguresAndTheDefenderWindowByHalfPlatformAndState) {
    ASSERT_TRUE(camp && info);
    // One row gives the input (half, position, state, sex) and what must follow. An enemy who is
    // alive, unexposed and on a dark position is the hidden case: name, heroes and power are
    // withheld, and the animator stays 0 although the sex is 1, so the figure gives nothing away.
    // The same enemy on a lit position shows m7 and animator 1.
    struct Case {
        const char* what;
        bool own;
        int index, alive, exposed;
        std::uint32_t sex;
        const char* name; // null: the hidden-defender text
        bool exposeMark;
        int animator;
        const char* clip;
        bool button, darkDesc;
    } const cases[] = {
        {"own dark known", true, 1, 1, 1, 1, "m7", true, 1, "pos", true, false},
        {"own lit hidden", true, 0, 1, 0, 0, "m7", false, 0, "pos", true, false},
        {"own lit fallen", true, 0, 0, 1, 0, "m7", false, 0, "lost_pos", false, false},
        {"enemy dark hidden", false, 1, 1, 0, 1, nullptr, false, 0, "pos", true, true},
        {"enemy lit hidden", false, 0, 1, 0, 1, "m7", false, 1, "pos", true, false},
        {"enemy dark fallen", false, 1, 0, 1, 0, "m7", false, 0, "lost_pos", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The half is read from the model, so it has to be set before the slot and the window are
        // filled.
        service.Model().isOurGuild = c.own;
        GWPlayer* slot = Show(c.index, c.alive, c.exposed, Defender(7, c.sex));
        const GameObject* figure = slot->GetGameObject();
        EXPECT_EQ(slot->isLight(), c.index == 0);
        EXPECT_EQ(LabelText(figure, "nameLabel"), c.name ? c.name : Text(GWPlayer::kHiddenNameText));
        EXPECT_EQ(Shown(figure, "exposeLabel"), c.exposeMark);
        EXPECT_EQ(slot->animator(), c.animator);
        EXPECT_EQ(slot->playedClip(), c.clip);
        EXPECT_TRUE(Shown(figure, std::string("playerContainer/") + GWPlayer::kAnimators[c.animator]));
        // There are two animators, so 1 - c.animator is the other one; it must be switched off
        // when a reused slot changes figure.
        EXPECT_FALSE(Shown(figure, std::string("playerContainer/") + GWPlayer::kAnimators[1 - c.animator]));

        info->setData(slot, slot->isLight());
        const GameObject* window = info->GetGameObject();
        // A fallen defender gets no button on either half: he can be neither taken off nor
        // attacked.
        EXPECT_EQ(Shown(window, "btn"), c.button);
        EXPECT_EQ(LabelText(window, "btn/btn_label"),
                  Text(c.own ? GWPlayerInfo::kTakeOffText : GWPlayerInfo::kAttackText));
        EXPECT_EQ(window->FindChild("btn")->LocalPosition().y, c.own ? -146.f : -137.f);
        EXPECT_EQ(Shown(window, "darkDesc"), c.darkDesc);
        EXPECT_EQ(Shown(window, "heroParent"), !c.darkDesc);
        // The hero word is 3 * 256 + 101 = 869; the sprite name must use 101 alone, without the
        // star level above the low eight bits.
        EXPECT_EQ(window->GetComponentAt<Engine::UISprite>("heroParent/Hero0")->spriteName, "T_HeroHead_101");
        EXPECT_EQ(LabelText(window, "heroParent/Hero1/id"), "103");
        // Two heroes fill places 0 and 1, and the place left over is switched off.
        EXPECT_FALSE(window->FindChild("heroParent/Hero2")->ActiveSelf());
        EXPECT_EQ(LabelText(window, "battle_label"),
                  c.darkDesc ? Text(GWPlayerInfo::kHiddenPowerText) : std::string("36000"));
    }
}

TEST_F(GWDefenderTest, AnEmptyOwnSlotShowsItsShadowAndKeepsTheWindowsButton) {
    ASSERT_TRUE(camp && info);
    // The alive state is 0 as for a fallen defender, but there is no player; that difference keeps
    // the button here.
    GWPlayer* slot = Show(0, 0, 0, nullptr);
    EXPECT_TRUE(Shown(slot->GetGameObject(), "shadow"));
    EXPECT_FALSE(Shown(slot->GetGameObject(), "playerContainer"));
    info->setData(slot, true);
    EXPECT_TRUE(Shown(info->GetGameObject(), "btn"));
    // In the war's end no button is offered.
    service.Model().guildState = Ended;
    // The window takes the war state in when it is filled, so it is filled again after the change.
    info->setData(slot, true);
    EXPECT_FALSE(Shown(info->GetGameObject(), "btn"));
}

TEST_F(GWDefenderTest, TheButtonAttacksAnEnemySlot) {
    ASSERT_TRUE(camp && info);
    service.Model().isOurGuild = false;
    info->setData(Show(2, 1, 1, Defender(41, 0)), true);
    info->onDeployOrAttack();
    const auto attacks = Requests<PB::C_GuildWar_CampAttack_0x864>(0x864);
    ASSERT_EQ(attacks.size(), 1u);
    // The position sits in the low three bits and the camp above them: 2 + 3 * 8 = 26.
    EXPECT_EQ(attacks[0].pos, 2u | 3u << 3);
}

TEST_F(GWDefenderTest, TheButtonTakesAnOwnDefenderOff) {
    ASSERT_TRUE(camp && info);
    info->setData(Show(1, 1, 0, Defender(42, 0)), false);
    info->onDeployOrAttack();
    const auto sets = Requests<PB::C_GuildWar_CampSet_0x860>(0x860);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].pos, 1u | 3u << 3);
    // Player id 0 in a placement request empties the position; the id taken off is kept in
    // revertPlayerId.
    EXPECT_EQ(sets[0].playerId, 0u);
    EXPECT_EQ(service.Model().revertPlayerId, 42);
}

TEST_F(GWDefenderTest, TheFigureRefreshesAMomentAfterItIsShownAndASecondShowReplacesIt) {
    ASSERT_TRUE(camp);
    GWPlayer* slot = Show(0, 1, 1, Defender(7, 0));
    GameObject* figure = slot->GetGameObject();
    figure->SetActive(false);
    slot->player(Defender(8, 0));
    EXPECT_EQ(LabelText(figure, "nameLabel"), "m7") << "hidden, the figure waits";
    figure->SetActive(true);
    Seconds(0.02);
    figure->SetActive(false);
    figure->SetActive(true);
    // By now 0.06 s have passed since the first show but only 0.04 s since the second. The old
    // name proves that the first wait was dropped; 0.03 s later the second one has run out.
    Seconds(0.04);
    EXPECT_EQ(LabelText(figure, "nameLabel"), "m7") << "the second show restarted the wait";
    Seconds(0.03);
    EXPECT_EQ(LabelText(figure, "nameLabel"), "m8");
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing

// The city battle screen's stage asks for its fighters' records in one batch through the
// nation war's request and shows the names the batch reply brings; a guard is named after
// the city without asking.

#include "NationWarTestKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "nationwar/citybattle/PlayerInfoService.h"
#include "nationwar/citybattle/SiegePlaces.h"
#include "nationwar/map/NationWarSiege.h"
#include "nationwar/map/NationWarSiegeField.h"
#include "proto/C_NationWar_OtherPlayerInfo_0x830.h"
#include "proto/Codec.h"
#include "proto/S_Player_BatchInfo_0x2B.h"
#include "tests/nationwar/citybattle/SiegeStageObjects.h"
#include "ui/text/StringLangUtil.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Follows a fight from the siege model to the names above its fighters. A battle pushed to
// pendingBattles is staged by UpdateRows, which puts the fighters on their rows' fight spots; the
// player ids go out as request 0x830, which Asked collects. The batch reply enters through
// packets.Handle and Update and reaches the units already standing there. SetUp must enter the
// city before it shows the screen.
class CityBattleNamePlateTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        scene.RunFrames(*clock, 1, 0.1); // the world's model starts before a city is entered, as in play
        Enter({{1, 1, 1, 0, 0, 0, 0}, {2, 0, 6, 0, 0, 12, 0}}, 2);
        Engine::GameObject* object = Engine::GameObject::Create("NationWarSiege", worldObject);
        // The stage's objects are in place before the screen component is added, and the screen
        // gets its world before Show.
        BuildSiegeStageObjects(Engine::GameObject::Create("stage", object));
        screen = object->AddComponent<NationWarSiege>();
        screen->world = world;
        screen->Show();
        scene.RunFrames(*clock, 1, 0.1);
    }
    // Returns one inner list for each 0x830 request since the last call, so a single batch reads
    // {{5001, 5002}} and two separate requests would read {{5001}, {5002}}.
    std::vector<std::vector<std::uint32_t>> Asked() {
        packets.Update();
        std::vector<std::vector<std::uint32_t>> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode == 0x830)
                if (auto request = PB::DecodeAs<PB::C_NationWar_OtherPlayerInfo_0x830>(frame.body))
                    out.push_back(request->playerId);
            // Each frame is acknowledged, whatever its opcode, with its own id and generation,
            // which is why the frames are cleared only after the loop.
            packets.OnSendOK(frame.id, frame.opcode, frame.generation);
        }
        sender.frames.clear();
        return out;
    }
    Engine::Scene scene;
    NationWarSiege* screen = nullptr;
};

TEST_F(CityBattleNamePlateTest, StagedFightersGetTheirNamesFromOneBatchReply) {
    ASSERT_NE(screen->GetGameObject()->GetComponent<PlayerInfoService>(), nullptr);
    NationWarSiegeField* field = screen->Field();
    ASSERT_NE(field, nullptr);
    NationWarSiegeModel* siege = model->siegeModel.get();
    siege->totalPlayerNums = {4, 4};
    field->SpawnPlayers();
    // The result is dropped on purpose: it takes away what entering and spawning have sent, so the
    // next call shows the battle's request alone.
    Asked();
    siege->pendingBattles.push_back(SiegeBattle{.playerIdAtk = 5001, .playerIdDef = 5002});
    field->UpdateRows();
    ASSERT_TRUE(siege->ongoingBattles[1]) << "rows 1 meet in row 1";
    EXPECT_EQ(Asked(), (std::vector<std::vector<std::uint32_t>>{{5001, 5002}}));
    // Row takes the side first, 0 for the attackers and 1 for the defenders, then the row's
    // number. The unit is fetched before the reply arrives, so the checks below show that this
    // same unit is updated in place.
    SiegeUnit* attacker = field->Row(0, 1)->At(SiegeRow::kFightSpot);
    ASSERT_TRUE(attacker);
    PB::S_Player_BatchInfo_0x2B batch;
    PB::CommonPlayerInfo info;
    // The reply brings only one of the two players asked for; the id ties the name to the
    // attacker.
    info.userId = 5001;
    info.name("Guan Ping");
    batch.playerInfo.push_back(std::move(info));
    packets.Handle(Core::SocketId::Main,
                   Core::NetObject{std::make_shared<PB::S_Player_BatchInfo_0x2B>(std::move(batch)), nullptr});
    packets.Update();
    ASSERT_TRUE(attacker->player());
    EXPECT_EQ(attacker->player()->name, "Guan Ping");
    EXPECT_EQ(attacker->playerAvatar->nameLabel->text(), "Guan Ping");

    // The defender is marked as a guard and gets no player id, so 5003 is the only id left to ask
    // for.
    siege->pendingBattles.push_back(SiegeBattle{.playerIdAtk = 5003, .isDefNPC = true});
    field->UpdateRows();
    ASSERT_TRUE(siege->ongoingBattles[2]) << "rows 2 meet in row 2";
    EXPECT_EQ(Asked(), (std::vector<std::vector<std::uint32_t>>{{5003}})) << "nothing asked for the guard";
    SiegeUnit* guard = field->Row(1, 2)->At(SiegeRow::kFightSpot);
    ASSERT_TRUE(guard);
    // No reply has been handed in for this battle, so the label can only come from the city's name
    // and the shared guard text.
    EXPECT_EQ(guard->playerAvatar->nameLabel->text(),
              siege->cityVO->city->cityName + Utils::StringLangUtil::Instance().STR_NW_GUARD());
    EXPECT_EQ(guard->playerAvatar->factionSprite->spriteName, guard->sprite_flag + "3") << "the guards' flag";
}

} // namespace
} // namespace Vek::Module::NationWar::Testing

// The city battle stage plays out the city battle model: filling it from the model's
// counts with the own figure taken from the front slot, the reported winner winning, the
// second own fight waiting for a new own figure, surplus figures leaving from the back and
// never the own one, and a side without players dropping every queued fight. The own
// figure wears the player's looks and carries the player's buff models while it stands.

#include "battle/core/data/AvatarData.h"
#include "battle/view/AvatarSprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "nationwar/citybattle/NationWarBundle.h"
#include "nationwar/citybattle/SiegePlaces.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarSiegeField.h"
#include "nationwar/map/NationWarSiegeModel.h"
#include "nationwar/map/PlayerBuffContainer.h"
#include "tests/nationwar/citybattle/SiegeStageObjects.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

using State = SiegeUnit::State;

class NationWarSiegeFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        Engine::Time::BeginFrame();
        worldObject = Engine::GameObject::Create("world");
        model = worldObject->AddComponent<NationWarModel>();
        model->siegeModel = std::make_unique<NationWarSiegeModel>();
        Engine::GameObject* stage = Engine::GameObject::Create("stage", worldObject);
        Testing::BuildSiegeStageObjects(stage);
        field = stage->AddComponent<NationWarSiegeField>();
        field->model = model;
        auto self = std::make_shared<CommonUI::CommonPlayer>();
        self->name = "Self";
        self->sex = CommonUI::CommonPlayer::WOMAN;
        field->account = self;
    }
    void TearDown() override {
        Engine::Object::DestroyImmediate(worldObject);
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
    }
    NationWarSiegeModel& siege() { return *model->siegeModel; }
    SiegeUnit* At(int side, int row, int slot) const { return field->Row(side, row)->At(slot); }
    bool Filled(int side, int row, int slot) const { return At(side, row, slot) != nullptr; }
    // Walks and fights for `seconds` in frames of a tenth.
    void Run(double seconds) { scene.RunFrames(*clock, int(seconds * 10), 0.1); }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock;
    Engine::GameObject* worldObject = nullptr;
    NationWarModel* model = nullptr;
    NationWarSiegeField* field = nullptr;
};

TEST_F(NationWarSiegeFieldTest, TenAttackersAndOneDefenderFillTheFrontAndBackSlots) {
    siege().totalPlayerNums = {10, 1};
    field->SpawnPlayers();
    for (int row = 0; row < 3; ++row)
        for (int slot = 1; slot <= 2; ++slot) EXPECT_TRUE(Filled(0, row, slot)) << row << slot;
    EXPECT_TRUE(Filled(1, 0, 1));
    EXPECT_FALSE(Filled(1, 0, 2));
    EXPECT_FALSE(Filled(1, 1, 1));
    EXPECT_EQ(field->selfPlayer.Get(), At(0, 0, 1)) << "the own figure is the front one";
    ASSERT_TRUE(field->selfPlayer->player());
    EXPECT_EQ(field->selfPlayer->player()->name, "Self");
    EXPECT_EQ(field->fightingPlayerNums, (std::array<int, 2>{6, 1})) << "no extra figure for the player";
}

TEST_F(NationWarSiegeFieldTest, TheReportedWinnerWinsTheFight) {
    struct Case {
        int result;
        State attacker, defender;
    } const cases[] = {{0, State::Win, State::Die}, {1, State::Die, State::Win}};
    for (const Case& c : cases) {
        siege().totalPlayerNums = {4, 1};
        siege().ongoingBattles = {};
        field->SpawnPlayers();
        siege().pendingBattles = {SiegeBattle{.playerIdAtk = 5, .playerIdDef = 6, .result = c.result}};
        field->UpdateRows();
        ASSERT_TRUE(siege().ongoingBattles[0]) << "the back attacker meets the defender in row 0";
        SiegeUnit* attacker = At(0, 0, 0);
        SiegeUnit* defender = At(1, 0, 0);
        ASSERT_TRUE(attacker && defender);
        EXPECT_NE(attacker, field->selfPlayer.Get()) << "the own figure fights only its own fights";
        Run(6.0);
        EXPECT_EQ(attacker->state, c.attacker) << c.result;
        EXPECT_EQ(defender->state, c.defender) << c.result;
        Run(4.0);
        EXPECT_FALSE(siege().ongoingBattles[0]) << "both ended and left the row";
        EXPECT_FALSE(Filled(0, 0, 0));
        field->Clear();
        Run(0.1);
    }
}

TEST_F(NationWarSiegeFieldTest, TheSecondOwnFightWaitsForANewOwnFigureInTheFrontSlot) {
    siege().totalPlayerNums = {2, 3};
    field->SpawnPlayers();
    const SiegeBattle own{.playerIdAtk = 700, .playerIdDef = 9, .result = 0, .isSelfBattle = true};
    siege().pendingSelfBattles = {own, own};
    field->UpdateRows();
    ASSERT_TRUE(siege().ongoingBattles[0]);
    EXPECT_TRUE(siege().isSelfFighting);
    SiegeUnit* first = At(0, 0, 0);
    EXPECT_EQ(first, field->selfPlayer.Get());
    for (int frame = 0; frame < 200 && siege().ongoingBattles[0]; ++frame) Run(0.1);
    ASSERT_FALSE(siege().ongoingBattles[0]) << "the first own fight ended";
    EXPECT_EQ(siege().pendingSelfBattles.size(), 1u) << "no own figure stands in front yet";
    ASSERT_TRUE(field->selfPlayer);
    EXPECT_NE(field->selfPlayer.Get(), first);
    SiegeUnit* second = field->selfPlayer.Get();
    for (int frame = 0; frame < 200 && !siege().pendingSelfBattles.empty(); ++frame) Run(0.1);
    EXPECT_TRUE(siege().pendingSelfBattles.empty());
    EXPECT_TRUE(siege().isSelfFighting);
    EXPECT_EQ(At(0, 0, 0), second) << "the new own figure stepped to the front and fights";
}

TEST_F(NationWarSiegeFieldTest, SurplusLeavesFromTheBackAndNeverTheOwnFigure) {
    siege().totalPlayerNums = {6, 1};
    field->SpawnPlayers();
    siege().totalPlayerNums = {1, 1};
    field->UpdateRows();
    EXPECT_EQ(field->fightingPlayerNums[0], 1);
    EXPECT_TRUE(Filled(0, 0, 1)) << "the own figure stays";
    for (int row = 0; row < 3; ++row) EXPECT_FALSE(Filled(0, row, 2)) << row;
    siege().totalPlayerNums = {0, 1};
    field->UpdateRows();
    EXPECT_TRUE(Filled(0, 0, 1)) << "even when its side counts none";
}

TEST_F(NationWarSiegeFieldTest, ASideWithoutPlayersDropsEveryQueuedFight) {
    siege().totalPlayerNums = {3, 0};
    field->SpawnPlayers();
    siege().pendingBattles = {SiegeBattle{}};
    siege().pendingSelfBattles = {SiegeBattle{.isSelfBattle = true}};
    field->UpdateRows();
    EXPECT_TRUE(siege().pendingBattles.empty());
    EXPECT_TRUE(siege().pendingSelfBattles.empty());
}

TEST_F(NationWarSiegeFieldTest, FiguresWearTheBundlesLooksTheOwnOneWalkingInByThePlayersSex) {
    auto bundle = std::make_shared<NationWarBundle>("NationWarBundle");
    for (const char* name : {"man", "woman"})
        bundle->siegePlayerAvatars.push_back(std::make_shared<Battle::AvatarData>(name));
    for (const char* name : {"attackers", "defenders"})
        bundle->siegeSoldierAvatars.push_back(std::make_shared<Battle::AvatarData>(name));
    field->bundle = bundle;
    siege().selfSide = 1;
    siege().totalPlayerNums = {1, 0};
    field->SpawnPlayers();
    SiegeUnit* self = field->selfPlayer.Get();
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self, At(1, 0, 2)) << "no defender stood in front: the player walks in";
    const auto look = [](const SiegeUnit* unit) {
        return unit->avatar->avatarData ? unit->avatar->avatarData->Name() : std::string();
    };
    EXPECT_EQ(look(self), "woman");
    EXPECT_EQ(look(At(0, 0, 1)), "man") << "the other figures wait for their records";
    const auto soldiers = [](const SiegeUnit* unit) {
        return unit->soldierGroup->avatarData ? unit->soldierGroup->avatarData->Name() : std::string();
    };
    EXPECT_EQ(soldiers(self), "defenders");
    EXPECT_EQ(soldiers(At(0, 0, 1)), "attackers");
}

TEST_F(NationWarSiegeFieldTest, TheBuffModelsStandOnTheOwnFigureUntilItGoes) {
    auto* models =
        Engine::GameObject::Create("playerBuffContainer", worldObject)->AddComponent<PlayerBuffContainer>();
    models->load = [](const std::string&, std::function<void(Engine::GameObject*)>) {};
    field->playerBuffContainer = models;
    siege().totalPlayerNums = {1, 1};
    field->SpawnPlayers();
    ASSERT_NE(field->selfPlayer.Get(), nullptr);
    EXPECT_EQ(models->container(), field->selfPlayer->fxContainer);
    field->RemovePlayer(field->selfPlayer.Get());
    EXPECT_EQ(models->container(), nullptr) << "emptied and detached before the figure goes";
}

} // namespace
} // namespace Vek::Module::NationWar

// The city battle screen: a match goes out at once unless the player is tired and
// protected, when the clearing cost is asked instead; a city change forgets the target;
// the target picker takes the first card toggled on and names it; the tiredness shows with
// its colour and the speed-up button while protected; the side buttons open their windows;
// the buff list and the own figure's buff models follow the war's buffs; a won city opens
// the take-city window, a lost one shows its effect and closes the screen, and a change met
// while closed is shown on opening for its own city only; the call button's red point and
// the win streak follow the war, and the shipped streak pops its number; the barbarian
// attack goes out only for barbarians in the city whose cool-down is over, and its refusals
// are told; the battle roller fills its report; the head list shows the fighting heroes;
// the city's treasure box counts down while there is one; a played card's effect shows
// after its delay on the own figure, whose render queue takes it in, or on its buff's
// cells; destroyed, the screen closes the battle preview.

#include "NationWarTestKit.h"
#include "engine/inject/Signal.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/UserHeroData.h"
#include "nationwar/map/CountryCardCell.h"
#include "nationwar/map/NWSiegeBox.h"
#include "nationwar/map/NationWarBarbarianPanel.h"
#include "nationwar/map/NationWarBattleRoller.h"
#include "nationwar/map/NationWarBuffCell.h"
#include "nationwar/map/NationWarHeroList.h"
#include "nationwar/map/NationWarSiege.h"
#include "nationwar/map/NationWarSiegeField.h"
#include "nationwar/map/PlayerBuffContainer.h"
#include "nationwar/map/ReportMsg.h"
#include "nationwar/map/SiegeCountryCell.h"
#include "nationwar/union/NationWarSignals.h"
#include "proto/C_NationWar_BarAttack_0x818.h"
#include "proto/Codec.h"
#include "proto/S_NationWar_Cities_0x833.h"
#include "tests/nationwar/citybattle/SiegeStageObjects.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/text/Localized.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/UIColorLabel.h"

#include <algorithm>

namespace Vek::Module::NationWar::Testing {
namespace {

class NationWarSiegeTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        // The own unit in city 2: a neutral city with its guards and six Wei players.
        Enter({{1, 1, 1, 0, 0, 0, 0}, {2, 0, 6, 0, 0, 12, 0}}, 2);
        Engine::GameObject* object = Engine::GameObject::Create("NationWarSiege", worldObject);
        screen = object->AddComponent<NationWarSiege>();
        screen->world = world;
    }
    int Matches() {
        packets.Update();
        int count = 0;
        for (const auto& frame : sender.frames) {
            count += frame.opcode == 0x816;
            packets.OnSendOK(frame.id, frame.opcode, frame.generation);
        }
        packets.Update();
        return count;
    }
    // The picker's panel under the screen: a card list with one card to copy, and the
    // target label.
    CountryCardList* AddPicker() {
        Engine::GameObject* root = screen->GetGameObject();
        Engine::GameObject* panel = Engine::GameObject::Create("selectPanel", root);
        Engine::GameObject* listObject = Engine::GameObject::Create("countryCardList", panel);
        Engine::GameObject* grid = Engine::GameObject::Create("grid", listObject);
        grid->AddComponent<Engine::UIGrid>();
        Engine::GameObject* card = Engine::GameObject::Create("card", grid);
        for (const char* name : {"flagSprite", "sideSprite", "checkmark"})
            Engine::GameObject::Create(name, card)->AddComponent<Engine::UISprite>();
        card->AddComponent<CountryCardCell>();
        Engine::GameObject* target = Engine::GameObject::Create("selectTarget", root);
        Engine::GameObject::Create("selectTargetLabel", target)->AddComponent<Engine::UILabel>();
        return listObject->AddComponent<CountryCardList>();
    }
    // The types of the barbarian attacks a press sends with the city's barbarians and the
    // two cool-downs as given.
    template <class Case>
    std::vector<int> BarAttacksSent(const Case& c) {
        sender.frames.clear();
        City(2).barStatus(c.status);
        model->barAttackCD.Set(c.npcCd);
        model->bKingAttackCD.Set(c.kingCd);
        screen->OnClickBarAttackButton();
        packets.Update();
        std::vector<int> types;
        for (const auto& frame : sender.frames)
            if (frame.opcode == 0x818)
                if (auto request = PB::DecodeAs<PB::C_NationWar_BarAttack_0x818>(frame.body))
                    types.push_back(static_cast<int>(request->type));
        return types;
    }
    // City 2's counts sent again.
    void Recount(const CitySpec& city) {
        PB::S_NationWar_Cities_0x833 cities;
        cities.cities = CityWords({city});
        service->OnNationWarCities(cities);
    }
    Engine::Scene scene;
    NationWarSiege* screen = nullptr;
};

TEST_F(NationWarSiegeTest, AMatchGoesOutUnlessThePlayerIsTiredAndProtected) {
    ASSERT_GT(model->siegeModel->GetEnemeyCount(), 0);
    struct Case {
        int tired;
        bool protectedFlag;
        bool sent;
    } const cases[] = {{0, true, true}, {30, false, true}, {30, true, false}};
    for (const Case& c : cases) {
        messages.clear();
        sender.frames.clear();
        model->selfPlayerVO->tiredCD.Set(c.tired);
        model->selfPlayerVO->isTiredProtected = c.protectedFlag;
        screen->OnClickRandomButton();
        EXPECT_EQ(Matches(), c.sent ? 1 : 0) << c.tired << c.protectedFlag;
        EXPECT_EQ(messages, c.sent ? std::vector<int>{} : std::vector<int>{514})
            << c.tired << c.protectedFlag;
    }
}

TEST_F(NationWarSiegeTest, ACityChangeForgetsTheTarget) {
    screen->Show();
    screen->selectedEnemy = 1;
    model->siegeModel->OnCityChange();
    EXPECT_EQ(screen->selectedEnemy, -1);
}

TEST_F(NationWarSiegeTest, ThePickerTakesTheFirstCardToggledOnAndNamesIt) {
    CountryCardList* cards = AddPicker();
    Engine::GameObject* root = screen->GetGameObject();
    screen->Show();
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_FALSE(root->FindChild("selectPanel")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("selectTarget")->ActiveSelf());
    // Four Shu players join: the enemies with players are Shu and the guards.
    Recount({2, 0, 6, 4, 0, 12, 0});
    screen->OnClickSelectButton();
    scene.RunFrames(*clock, 1, 0.1);
    ASSERT_TRUE(root->FindChild("selectPanel")->ActiveSelf());
    std::vector<int> factions;
    for (const CountryCardCell* card : cards->cells)
        if (card->GetGameObject()->ActiveSelf()) factions.push_back(card->source()->faction);
    ASSERT_EQ(factions, (std::vector<int>{1, 3}));

    // Nothing toggled: the panel goes and no target is taken.
    screen->OnSelectEnemy();
    EXPECT_FALSE(root->FindChild("selectPanel")->ActiveSelf());
    EXPECT_EQ(screen->selectedEnemy, -1);

    // The second card touched: the guards are the target and named after text 550.
    screen->OnClickSelectButton();
    scene.RunFrames(*clock, 1, 0.1);
    Engine::GameObject* guards = cards->cells[1]->GetGameObject();
    guards->SendMessage("OnClick");
    EXPECT_TRUE(guards->FindChild("checkmark")->ActiveSelf());
    screen->OnSelectEnemy();
    EXPECT_EQ(screen->selectedEnemy, 3);
    ASSERT_TRUE(root->FindChild("selectTarget")->ActiveSelf());
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("selectTarget/selectTargetLabel")->text(),
              Utils::Text(550) + CommonUI::CommonPlayer::FactionName3()[3]);

    // A city change forgets it and hides the label.
    model->siegeModel->OnCityChange();
    EXPECT_EQ(screen->selectedEnemy, -1);
    EXPECT_FALSE(root->FindChild("selectTarget")->ActiveSelf());
}

TEST_F(NationWarSiegeTest, ThePickerDoesNotOpenWithoutEnemies) {
    AddPicker();
    screen->Show();
    messages.clear();
    // The guards gone, Wei alone in the city: nobody to fight.
    Recount({2, 0, 6, 0, 0, 0, 0});
    ASSERT_LT(model->siegeModel->GetEnemeyCount(), 1);
    screen->OnClickSelectButton();
    EXPECT_EQ(messages, std::vector<int>{520});
    EXPECT_FALSE(screen->GetGameObject()->FindChild("selectPanel")->ActiveSelf());
}

TEST_F(NationWarSiegeTest, TirednessShowsItsTimeAndTheSpeedUpOnlyWhileProtected) {
    Engine::GameObject* root = screen->GetGameObject();
    Engine::GameObject* display = Engine::GameObject::Create("tiredCdGO", root);
    auto* label = Engine::GameObject::Create("cdLabel", display)->AddComponent<CommonUI::UIColorLabel>();
    Engine::GameObject* speedUp = Engine::GameObject::Create("speedUpButton", root);
    struct Case {
        int tired;
        bool protectedFlag;
        bool shown;
        const char* time;
        int color;
    } const cases[] = {{90, true, true, "01:30", 7}, {30, false, true, "00:30", 2}, {0, true, false, "", 0}};
    for (const Case& c : cases) {
        label->text("");
        label->MColorId(0);
        model->selfPlayerVO->tiredCD.Set(c.tired);
        model->selfPlayerVO->isTiredProtected = c.protectedFlag;
        screen->UpdateTiredCD();
        EXPECT_EQ(display->ActiveSelf(), c.shown) << c.tired;
        EXPECT_EQ(label->text(), c.time) << c.tired;
        EXPECT_EQ(label->MColorId(), c.color) << c.tired;
        EXPECT_EQ(speedUp->ActiveSelf(), c.shown && c.protectedFlag) << c.tired;
    }
}

TEST_F(NationWarSiegeTest, TheSideButtonsOpenTheRankingForTheWarTheTasksAndTheClearingAsk) {
    model->IsOpenNW = false;
    screen->OnClickPKButton();
    EXPECT_EQ(rankModes, std::vector<bool>{false});
    screen->OnClickFormationButton();
    EXPECT_EQ(opened, (std::vector<int>{175, 173}));
    model->clearCdCost = 30;
    screen->OnClickSpeedUp();
    EXPECT_EQ(messages, std::vector<int>{514});
    // Confirmed with the food short: the buy-food window instead of the request.
    model->selfPlayerVO->food(10);
    ASSERT_TRUE(lastOk);
    lastOk();
    EXPECT_EQ(opened.back(), 156);
}

TEST_F(NationWarSiegeTest, TheBuffListAndTheBuffModelsFollowTheWarsBuffs) {
    Engine::GameObject* root = screen->GetGameObject();
    Engine::GameObject* listObject = Engine::GameObject::Create("buffList", root);
    Engine::GameObject* grid = Engine::GameObject::Create("grid", listObject);
    grid->AddComponent<Engine::UIGrid>();
    Engine::GameObject::Create("cell", grid)->AddComponent<NationWarBuffCell>();
    auto* list = listObject->AddComponent<NationWarBuffList>();
    auto* models =
        Engine::GameObject::Create("playerBuffContainer", root)->AddComponent<PlayerBuffContainer>();
    BuildSiegeStageObjects(Engine::GameObject::Create("stage", root));
    const auto ids = [](const auto& buffs) {
        std::vector<int> found;
        for (const auto& buff : buffs) found.push_back(buff->config.id);
        return found;
    };
    screen->Show();
    // Only the buff always shown while the city does not burn; no model.
    EXPECT_EQ(ids(list->source()), std::vector<int>{11});
    EXPECT_TRUE(models->buffs().empty());
    // The city starts to burn: the burn buff joins the list and puts its model on.
    City(2).burn = 2;
    model->OnBuffListChange();
    EXPECT_EQ(ids(list->source()), (std::vector<int>{2, 11}));
    ASSERT_EQ(models->buffs().size(), 1u);
    EXPECT_EQ(models->buffs()[0].config.id, 2);
    EXPECT_EQ(models->buffs()[0].count, 2);
    const SiegeUnit* self = screen->Field()->selfPlayer.Get();
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(models->container(), self->fxContainer) << "on the own figure";
    // Hidden, the screen no longer follows them.
    screen->Hide();
    City(2).burn = 0;
    model->OnBuffListChange();
    EXPECT_EQ(ids(list->source()), (std::vector<int>{2, 11}));
}

TEST_F(NationWarSiegeTest, TheTreasureBoxOfTheCityCountsDownAndHidesWithoutOne) {
    Engine::GameObject* boxObject = Engine::GameObject::Create("SiegeBox", screen->GetGameObject());
    auto* label =
        Engine::GameObject::Create(NWSiegeBox::kLabelPath, boxObject)->AddComponent<CommonUI::UIColorLabel>();
    auto* box = boxObject->AddComponent<NWSiegeBox>();
    const auto boxes = [](std::vector<std::pair<int, int>> cityAndSeconds) {
        std::vector<NationWarBoxVO> made;
        for (const auto& [city, seconds] : cityAndSeconds) {
            made.push_back({.cityID = city});
            made.back().boxTime.Set(seconds);
        }
        return made;
    };
    model->boxVOs = boxes({{3, 600}, {2, 75}});
    screen->Show();
    scene.RunFrames(*clock, 1, 0.1);
    ASSERT_NE(box->vo(), nullptr);
    EXPECT_EQ(box->vo()->cityID, 2) << "the box of the screen's city";
    EXPECT_TRUE(boxObject->ActiveSelf());
    EXPECT_EQ(label->text(), "00:01:14");
    model->boxVOs = boxes({{3, 600}});
    NationWarSignals::onAppearTreasure()();
    EXPECT_FALSE(boxObject->ActiveSelf()) << "the city's box went";
    model->boxVOs = boxes({{2, 30}});
    NationWarSignals::onAppearTreasure()();
    EXPECT_TRUE(boxObject->ActiveSelf()) << "a new box appears";
    screen->Hide();
    model->boxVOs = {};
    NationWarSignals::onAppearTreasure()();
    EXPECT_EQ(box->vo()->cityID, 2) << "a closed screen no longer follows the boxes";
}

TEST_F(NationWarSiegeTest, APlayedCardsEffectShowsAfterItsDelayOnTheOwnFigureOrOnItsBuffsCells) {
    Engine::GameObject* root = screen->GetGameObject();
    Engine::GameObject* listObject = Engine::GameObject::Create("buffList", root);
    Engine::GameObject* grid = Engine::GameObject::Create("grid", listObject);
    grid->AddComponent<Engine::UIGrid>();
    Engine::GameObject::Create("cell", grid)->AddComponent<NationWarBuffCell>();
    listObject->AddComponent<NationWarBuffList>();
    BuildSiegeStageObjects(Engine::GameObject::Create("stage", root));
    Engine::GameObject* effect = Engine::GameObject::Create("effectTemplate");
    effect->SetActive(false);
    Engine::GameObject::Create("glow", effect)
        ->AddComponent<Engine::Renderer>()
        ->material(std::make_shared<Engine::Material>());
    const PlayerBuffContainer::Loader before = PlayerBuffContainer::SharedLoader();
    PlayerBuffContainer::SharedLoader() = [effect](const std::string& asset, auto done) {
        done(asset == "fx" ? effect : nullptr);
    };
    screen->Show();
    scene.RunFrames(*clock, 1, 0.1);
    const SiegeUnit* self = screen->Field()->selfPlayer.Get();
    ASSERT_NE(self, nullptr);
    const auto shownUnder = [](const Engine::GameObject* parent) {
        const Engine::GameObject* shown = parent->FindChild("fx");
        return shown && shown->ActiveSelf();
    };
    const auto buffCells = [root](int buffId) {
        std::vector<const Engine::GameObject*> cells;
        for (const NationWarBuffCell* cell : root->GetComponentsInChildren<NationWarBuffCell>())
            if (cell->GetGameObject()->ActiveInHierarchy() && cell->source() &&
                cell->source()->config.id == buffId)
                cells.push_back(cell->GetGameObject());
        return cells;
    };
    ASSERT_EQ(buffCells(11).size(), 1u);
    // The figure's container orders its effects' renderers in front of the stage.
    auto* order = self->fxContainer->AddComponent<Widgets::SetRenderQueue>();
    order->isIncludeChildren = true;
    order->renderQueue = 3100;
    scene.RunFrames(*clock, 1, 0.1);

    NationWarCardVO card{
        .config = {.id = 1, .fxAsset = "fx", .fxTarget = NationWarSiege::kFxOnOwnFigure, .delay = 0.5f}};
    model->OnCardUse(card);
    scene.RunFrames(*clock, 3, 0.1);
    EXPECT_FALSE(shownUnder(self->fxContainer)) << "waits for the card's delay";
    scene.RunFrames(*clock, 3, 0.1);
    EXPECT_TRUE(shownUnder(self->fxContainer));
    EXPECT_EQ(self->fxContainer->GetComponentAt<Engine::Renderer>("fx/glow")->material()->renderQueue, 3100)
        << "the container's render queue takes in the new effect";

    card.config = {.id = 2, .buffId = 11, .fxAsset = "fx", .fxTarget = NationWarSiege::kFxOnBuffCells};
    model->OnCardUse(card);
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_TRUE(shownUnder(buffCells(11).front())) << "on the cell of the card's buff";

    Core::Testing::NetLog log;
    card.config = {.id = 3, .fxAsset = "gone", .fxTarget = NationWarSiege::kFxOnOwnFigure};
    model->OnCardUse(card);
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_EQ(log.Count("Missing BuffFx gone"), 1);
    PlayerBuffContainer::SharedLoader() = before;
    Engine::Object::DestroyImmediate(effect);
}

TEST_F(NationWarSiegeTest, TheCallButtonsRedPointShowsWhileTheWarHoldsACall) {
    Engine::GameObject* button = Engine::GameObject::Create("commandButton", screen->GetGameObject());
    Engine::GameObject* point = Engine::GameObject::Create("commandButtonPoint", button);
    screen->Show();
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_FALSE(point->ActiveSelf());
    model->Calls.push_back(std::make_shared<NationWarCallVO>());
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_TRUE(point->ActiveSelf());
    model->Calls.clear();
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_FALSE(point->ActiveSelf());
}

TEST_F(NationWarSiegeTest, TheWinStreakShowsAfterOpeningAndFollowsTheOwnRecord) {
    Engine::GameObject* combo = Engine::GameObject::Create("comboEffect", screen->GetGameObject());
    auto* label = Engine::GameObject::Create("comboLabel", combo)->AddComponent<Engine::UILabel>();
    auto* animator = combo->AddComponent<Engine::Animator>();
    animator->AddState(NationWarSiege::kComboState, 1.f);
    const int streak = Engine::Animator::StringToHash(NationWarSiege::kComboState);
    model->selfPlayerVO->chains(2);
    screen->Show();
    EXPECT_FALSE(combo->ActiveSelf()) << "shown a moment after opening";
    scene.RunFrames(*clock, 5, 0.1);
    ASSERT_TRUE(combo->ActiveSelf());
    EXPECT_EQ(label->text(), "2");
    EXPECT_EQ(animator->currentStateHash(), streak);
    model->selfPlayerVO->chains(3);
    EXPECT_EQ(label->text(), "3");
    model->selfPlayerVO->chains(0);
    EXPECT_FALSE(combo->ActiveSelf());
    // Closed, the screen no longer follows the record.
    screen->Hide();
    model->selfPlayerVO->chains(4);
    EXPECT_EQ(label->text(), "3");
}

TEST_F(NationWarSiegeTest, TheShippedStreakPopsItsNumberAndSettles) {
    std::string error;
    Engine::GameObject* built =
        UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource("NationWarSiege"), &error);
    ASSERT_NE(built, nullptr) << error;
    built->SetActive(true);
    Engine::GameObject* combo = built->FindChild("comboEffect");
    ASSERT_NE(combo, nullptr);
    combo->SetActive(true);
    auto* animator = combo->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr) << "the streak has its animation";
    Engine::GameObject* number = combo->FindChild("comboLabel");
    ASSERT_NE(number, nullptr);
    animator->Play(Engine::Animator::StringToHash(NationWarSiege::kComboState));
    scene.RunFrames(*clock, 6, 1.0 / 60);
    EXPECT_GT(number->LocalScale().x, 1.f) << "the number pops up";
    scene.RunFrames(*clock, 60, 1.0 / 60);
    EXPECT_FLOAT_EQ(number->LocalScale().x, 1.f) << "and settles";
    Engine::Object::DestroyImmediate(built);
}

// Each attack awaits its answer: in each table the one that goes out comes last.
struct BarAttackCase {
    CityBarStatus status;
    int npcCd, kingCd;
    int sentType; // -1: nothing sent
};

TEST_F(NationWarSiegeTest, TheBarbariansAreAttackedOnceTheirCoolDownIsOver) {
    const BarAttackCase cases[] = {
        {CityBarStatus::Npc, 30, 0, -1}, {CityBarStatus::None, 0, 0, -1}, {CityBarStatus::Npc, 0, 30, 0}};
    for (const BarAttackCase& c : cases)
        EXPECT_EQ(BarAttacksSent(c), c.sentType < 0 ? std::vector<int>{} : std::vector<int>{c.sentType})
            << int(c.status) << c.npcCd << c.kingCd;
}

TEST_F(NationWarSiegeTest, TheBarbarianKingIsAttackedOnceHisCoolDownIsOver) {
    const BarAttackCase cases[] = {{CityBarStatus::King, 0, 30, -1}, {CityBarStatus::King, 30, 0, 1}};
    for (const BarAttackCase& c : cases)
        EXPECT_EQ(BarAttacksSent(c), c.sentType < 0 ? std::vector<int>{} : std::vector<int>{c.sentType})
            << c.npcCd << c.kingCd;
}

TEST_F(NationWarSiegeTest, ABarbarianAttackRefusedIsToldByItsMessage) {
    screen->Show();
    messages.clear();
    for (int result = 0; result <= 5; ++result) model->siegeModel->OnAtkBarResponse(result, 0);
    EXPECT_EQ(messages, (std::vector<int>{1270, 1271, 1272, 1273}));
}

TEST_F(NationWarSiegeTest, TheBattleRollerFeedsTheDuelLinesIntoItsReportUntilTheCityChanges) {
    Engine::GameObject* rollerObject = Engine::GameObject::Create("battleRoller", screen->GetGameObject());
    Engine::GameObject* reportObject = Engine::GameObject::Create("report", rollerObject);
    Engine::GameObject::Create("cell", reportObject)->AddComponent<Engine::UILabel>();
    Engine::GameObject* panel = Engine::GameObject::Create("panel", reportObject);
    reportObject->AddComponent<ReportMsg>();
    auto* roller = rollerObject->AddComponent<NationWarBattleRoller>();
    screen->Show();
    ASSERT_EQ(roller->siegeModel, model->siegeModel.get());
    ASSERT_TRUE(roller->report && roller->report->cell);
    scene.RunFrames(*clock, 1, 0.1); // the world settles into the city first
    model->siegeModel->matchMessages = {"Wei beat Shu", "Shu beat Wu"};
    scene.RunFrames(*clock, 15, 0.1);
    EXPECT_TRUE(model->siegeModel->matchMessages.empty());
    EXPECT_EQ(roller->report->num, 2);
    std::vector<std::string> lines;
    for (Engine::GameObject* line : panel->Children())
        lines.push_back(line->GetComponent<Engine::UILabel>()->text());
    EXPECT_EQ(lines, (std::vector<std::string>{"Wei beat Shu", "Shu beat Wu"}));
    model->siegeModel->OnCityChange();
    scene.RunFrames(*clock, 1, 0.1);
    EXPECT_TRUE(panel->Children().empty());
}

TEST_F(NationWarSiegeTest, TheCountryListsShowEachSidesCountriesWithTheirPlayers) {
    for (const char* name : NationWarSiege::kCountryListPaths) {
        Engine::GameObject* listObject = Engine::GameObject::Create(name, screen->GetGameObject());
        Engine::GameObject* grid = Engine::GameObject::Create("grid", listObject);
        grid->AddComponent<Engine::UIGrid>();
        Engine::GameObject* cell = Engine::GameObject::Create("cell", grid);
        Engine::GameObject::Create("numLabel", cell)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("countrySprite", cell)->AddComponent<Engine::UISprite>();
        cell->AddComponent<SiegeCountryCell>();
        listObject->AddComponent<SiegeCountryList>();
    }
    screen->Show();
    scene.RunFrames(*clock, 1, 0.1);
    const auto shown = [this](const char* name) {
        std::vector<std::string> counts;
        for (const SiegeCountryCell* cell :
             screen->GetGameObject()->GetComponentsInChildren<SiegeCountryCell>())
            if (cell->GetGameObject()->ActiveSelf() &&
                cell->GetGameObject()->Parent()->Parent()->Name() == name)
                counts.push_back(cell->countrySprite->spriteName + " " + cell->numLabel->text());
        return counts;
    };
    EXPECT_EQ(shown("atkList"),
              (std::vector<std::string>{"NW_CountryName_0 6", "NW_CountryName_1 0", "NW_CountryName_2 0"}));
    EXPECT_EQ(shown("defList"), (std::vector<std::string>{"NW_CountryName_3 12"}));
}

TEST_F(NationWarSiegeTest, TheBarbarianPanelFollowsTheCitysBarbariansWhileTheScreenIsOpen) {
    Engine::GameObject* panelObject = Engine::GameObject::Create("barbarianPanel", screen->GetGameObject());
    Engine::GameObject* king = Engine::GameObject::Create("bKing", panelObject);
    Engine::GameObject::Create("bNpc", panelObject);
    panelObject->AddComponent<NationWarBarbarianPanel>();
    screen->Show();
    EXPECT_FALSE(panelObject->ActiveSelf()) << "no barbarians in the city";
    City(2).barStatus(CityBarStatus::King);
    EXPECT_TRUE(panelObject->ActiveSelf());
    EXPECT_TRUE(king->ActiveSelf());
    City(2).barStatus(CityBarStatus::None);
    EXPECT_FALSE(panelObject->ActiveSelf());
    screen->Hide();
    City(2).barStatus(CityBarStatus::King);
    EXPECT_FALSE(panelObject->ActiveSelf()) << "a closed screen follows nothing";
}

TEST_F(NationWarSiegeTest, AClosedPreviewClosesTheScreenOnlyWhileTheOwnUnitIsDead) {
    screen->Show();
    ASSERT_NE(model->selfPlayer, nullptr);
    model->siegeModel->OnPreviewClose();
    EXPECT_EQ(std::count(closed.begin(), closed.end(), NationWarSiege::kMenuId), 0);
    model->selfPlayer->isDie = true;
    model->siegeModel->OnPreviewClose();
    EXPECT_EQ(std::count(closed.begin(), closed.end(), NationWarSiege::kMenuId), 1);
}

TEST_F(NationWarSiegeTest, DestroyedTheScreenClosesTheBattlePreviewAndSaysSo) {
    screen->Show();
    closed.clear();
    std::vector<std::string> lines;
    const int listener =
        Engine::EngineLog::AddListener([&lines](Engine::LogType, std::string_view message, std::string_view,
                                                bool) { lines.emplace_back(message); });
    Engine::Object::DestroyImmediate(screen->GetGameObject());
    Engine::EngineLog::RemoveListener(listener);
    EXPECT_EQ(closed, std::vector<int>{NationWarSiege::kPreviewMenu});
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("Siege Destroied") != std::string::npos; }),
              1);
}

TEST_F(NationWarSiegeTest, TheHeadListShowsTheFightingHeroesAndFollowsTheHeroListWhileOpen) {
    Hero::HeroListChangeSignal heroListChanged;
    std::size_t fighting = 2;
    ports.fightingHeroes = [&fighting] { return std::vector<NationWarHeroHead>(fighting); };
    ports.heroChangeSignal = [&heroListChanged] { return &heroListChanged; };
    auto* heads =
        Engine::GameObject::Create("headList", screen->GetGameObject())->AddComponent<NationWarHeroList>();
    screen->Show();
    EXPECT_EQ(heads->source.size(), 2u);
    EXPECT_EQ(heads->model, model);
    fighting = 3;
    heroListChanged.Dispatch();
    EXPECT_EQ(heads->source.size(), 3u);
    screen->Hide();
    fighting = 1;
    heroListChanged.Dispatch();
    EXPECT_EQ(heads->source.size(), 3u) << "closed, the screen no longer follows the heroes";
}

class NationWarSiegeOwnerTest : public NationWarSiegeTest {
protected:
    void SetUp() override {
        NationWarSiegeTest::SetUp();
        ports.openMenuThen = [this](int menu, std::function<void(UI::Window&)>) { opened.push_back(menu); };
        for (const char* name : {"atkLoseEffect", "defLoseEffect"})
            Engine::GameObject::Create(name, screen->GetGameObject());
    }
    bool Shown(const char* path) const { return screen->GetGameObject()->FindChild(path)->ActiveSelf(); }
};

TEST_F(NationWarSiegeOwnerTest, AWinOpensTheTakeCityWindowALossShowsItsEffectAndCloses) {
    screen->Show();
    struct Case {
        OwnerChangeType change;
        const char* effect;
        bool won;
    } const cases[] = {{OwnerChangeType::AtkWin, nullptr, true},
                       {OwnerChangeType::AtkLose, "atkLoseEffect", false},
                       {OwnerChangeType::DefLose, "defLoseEffect", false}};
    for (const Case& c : cases) {
        opened.clear();
        closed.clear();
        model->siegeModel->ownerChange = c.change;
        model->siegeModel->OnOwerChange();
        EXPECT_EQ(model->siegeModel->ownerChange, OwnerChangeType::None) << int(c.change);
        EXPECT_EQ(opened, c.won ? std::vector<int>{179} : std::vector<int>{}) << int(c.change);
        if (c.effect) {
            EXPECT_TRUE(Shown(c.effect)) << int(c.change);
        }
        scene.RunFrames(*clock, 19, 0.1);
        EXPECT_TRUE(closed.empty()) << "the effect stays two seconds";
        scene.RunFrames(*clock, 3, 0.1);
        for (const char* effect : {"atkLoseEffect", "defLoseEffect"}) EXPECT_FALSE(Shown(effect)) << effect;
        EXPECT_EQ(closed, c.won ? std::vector<int>{} : std::vector<int>{151}) << int(c.change);
    }
}

TEST_F(NationWarSiegeOwnerTest, TheOwnUnitsDeathTakesALoseEffectAwayAndClosesTheScreenWhileShown) {
    screen->Show();
    model->siegeModel->ownerChange = OwnerChangeType::DefLose;
    model->siegeModel->OnOwerChange();
    ASSERT_TRUE(Shown("defLoseEffect"));
    model->selfPlayerVO->deathCD(0);
    EXPECT_TRUE(closed.empty()) << "a revival leaves the screen open";
    model->selfPlayerVO->deathCD(30);
    EXPECT_FALSE(Shown("defLoseEffect"));
    EXPECT_EQ(closed, std::vector<int>{151});
    screen->Hide();
    closed.clear();
    model->selfPlayerVO->deathCD(30);
    EXPECT_TRUE(closed.empty()) << "a closed screen no longer follows the record";
}

TEST_F(NationWarSiegeOwnerTest, AChangeMetWhileClosedIsShownOnOpeningForItsOwnCityOnly) {
    model->siegeModel->ownerChange = OwnerChangeType::AtkLose;
    model->siegeModel->ownerChangeCity = 5;
    screen->Show();
    EXPECT_FALSE(Shown("atkLoseEffect"));
    EXPECT_EQ(model->siegeModel->ownerChange, OwnerChangeType::AtkLose);
    screen->Hide();
    model->siegeModel->ownerChangeCity = 2;
    screen->Show();
    EXPECT_TRUE(Shown("atkLoseEffect"));
    EXPECT_EQ(model->siegeModel->ownerChange, OwnerChangeType::None);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing

/*
 * Builds the home city's views from bare game objects and drives them with touches, frames and
 * server messages. CityViewsTest provides a scene, the city service and a CityViewServices whose
 * ports lead back into the fixture, and its helpers make cells, option views and templates. Data
 * runs from a structure list through the service's records into a cell or panel, which has to be
 * refreshed or ticked before its parts show the change. Starting and destroying objects takes a
 * scene frame, so tests run one where that matters. The pure layout, naming and rate functions are
 * tested directly.
 */
#include "tests/heroes/window/GuideViewKit.h"
#include "tests/player/city/CityTestSupport.h"

#include "battle/screen/PopUpTextContainer.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UIDragObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "heroes/barracks/BarrackTechService.h"
#include "platform/PlatformManager.h"
#include "player/account/UserSignals.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/ImperialCityData.h"
#include "player/cityview/ImperialCityMerchant.h"
#include "player/cityview/ImperialCityOptionCell.h"
#include "player/cityview/ImperialCityOptionView.h"
#include "player/cityview/ImperialCityPanelView.h"
#include "player/cityview/ImperialCitySoldierAnimation.h"
#include "player/cityview/ImperialCityStructureCell.h"
#include "player/cityview/ImperialCityStructureEffect.h"
#include "player/cityview/ImperialCityUnlockCell.h"
#include "player/cityview/ImperialCityUpLevelPanelView.h"
#include "player/cityview/OptionActions.h"
#include "player/cityview/OptionLayout.h"
#include "pve/tower/TowerService.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournamentex/model/GlobalPVPExService.h"
#include "startup/AppSignals.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/MenuConfig.h"
#include "ui/text/TimeToString.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <stdexcept>

namespace Vek::Module::ImperialCity::Test {
namespace {

// The arguments are index, count, button width, button height, view height and gap. Neighbours
// stand 100 + 20 = 120 apart and the row is centred, so index c of three lies at (c - 1) * 120.
TEST(ImperialCityOptionLayout, ThreeButtonsOfWidth100AndGap20SitAtMinus120Zero120) {
    std::vector<float> xs;
    for (int c = 0; c < 3; ++c) xs.push_back(OptionPosition(c, 3, 100, 100, 400, 20).x);
    EXPECT_EQ(xs, (std::vector<float>{-120, 0, 120}));
}

// A row takes at most four buttons. Indexes 0 to 3 fill the lower one, centred around (c - 1.5) *
// 120, and indexes 4 and 5 start again at its left end instead of being centred on their own.
TEST(ImperialCityOptionLayout, SixButtonsFillFourBelowAndTwoLeftAlignedAbove) {
    std::vector<OptionSlot> slots;
    for (int c = 0; c < 6; ++c) slots.push_back(OptionPosition(c, 6, 100, 80, 400, 20));
    for (int c = 1; c < 4; ++c) EXPECT_EQ(slots[c].y, slots[0].y);
    EXPECT_EQ(slots[4].y, slots[0].y + 100); // one row of 80 plus the gap above
    EXPECT_EQ(slots[5].y, slots[4].y);
    EXPECT_EQ(slots[4].x, slots[0].x);
    EXPECT_EQ(slots[5].x, slots[1].x);
    EXPECT_EQ(slots[4].delay, slots[0].delay); // delays repeat per column
    EXPECT_EQ(slots[0].x, -180);               // four buttons centred: -180, -60, 60, 180
}

TEST(ImperialCityLayoutAsset, FieldsAreReadAndABrokenTextIsAnError) {
    std::string error;
    const auto layout = ParseImperialCityData(
        R"({"cellDatas": [{"id": 7, "cellTrans": {"p": [1, 2, 0]}, "colliderData": {"s": [160, 110, 0]},
            "animationTrans": [{"framerate": 12, "namePrefix": "smoke_"}]}]})",
        error);
    ASSERT_TRUE(layout) << error;
    ASSERT_EQ(layout->cellDatas.size(), 1u);
    EXPECT_EQ(layout->cellDatas[0].id, 7);
    EXPECT_EQ(layout->cellDatas[0].cellTrans.p.y, 2);
    EXPECT_EQ(layout->cellDatas[0].cellTrans.s.x, 1); // scale defaults to one
    EXPECT_EQ(layout->cellDatas[0].animationTrans[0].namePrefix, "smoke_");
    // The text is well-formed JSON; the cell without any fields is what gets it refused. The
    // result is then empty and error holds the reason.
    EXPECT_FALSE(ParseImperialCityData("{\"cellDatas\": [{}]}", error));
    EXPECT_FALSE(error.empty());
}

// Common ground of the view tests: the city service of CityFixture plus the ports the views call.
// Templates, pictures, the clock and the message box are plain members, so a test changes the
// surroundings by editing them.
class CityViewsTest : public ::testing::Test, public CityFixture {
protected:
    void SetUp() override {
        // GameObject::Create takes no scene, so one has to be active before the first object is
        // made.
        scene.MakeActive();
        Bundle bundle;
        InfoConfig forge = Info(12, 8, 1);
        // Two menus make the forge ask for the option view. Tests hide menu 75 to bring it down to
        // one.
        forge.optionIds = {18, 75};
        // The open levels cover the kinds of closed structure: 30 is a lord level and 2105 a
        // campaign level. Constant 881 is the lord level from which the merchant appears.
        bundle
            .Table("manor", RowList<InfoConfig>(Info(0, 0, 1), Info(3, 1, 30), Info(4, 1, 2105),
                                                Info(7, 3, 99), std::move(forge)))
            .Table("manor_structure", RowList<LevelConfig>(Level(0, 1), Level(0, 2), Level(8, 1)))
            .Table("const_vars", RowList<Core::PB::ConstVarsConfig>(Const(881, 30)));
        Start(bundle);
        // Only the palace and the forge have server state. The other structures have records with
        // a null ms, so a touch on them explains why they are closed.
        List(2, Structure(0, 1), Structure(12, 1));
        views.service = service.get();
        views.userData = user;
        views.now = [this] { return now; };
        views.showMessage = [this](int id, std::vector<std::string> args) { shown.emplace_back(id, args); };
        views.openOptionView = std::make_shared<ImperialCityOpenOptionViewSignal>();
        views.closeOptionView = std::make_shared<ImperialCityCloseOptionViewSignal>();
        views.barrackTechService = barracks;
        views.moudleContext = &context;
        // An unknown name gives null, which is how a test removes a template: it erases the entry.
        views.loadTemplate = [this](const std::string& name) -> Engine::GameObject* {
            const auto found = templates.find(name);
            return found == templates.end() ? nullptr : found->second;
        };
        EffectTemplate();
        ImperialCityModel::newbieGuideWatcher = &guide;
        // Pictures arrive at once, inside the request, with the size the test entered for them. A
        // name that was not entered arrives as null, so views also have to cope with pictures that
        // do not exist.
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback done) {
            const auto size = pictures.find(name);
            done(name, size == pictures.end() ? nullptr
                                              : std::make_shared<Engine::TextureAsset>(
                                                    name, std::make_shared<Engine::Texture2D>(
                                                              size->second.first, size->second.second)));
        };
    }

    // The watcher pointer and the load hook are static and refer to this fixture. Left in place,
    // they would dangle as soon as the test ends.
    void TearDown() override {
        ImperialCityModel::newbieGuideWatcher = nullptr;
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
    }

    // A bare cell with no plate or picture, enough for touches and signals. The services are set
    // before the record, because the cell works through them.
    ImperialCityStructureCell* Cell(std::int32_t id) {
        Engine::GameObject* object = Engine::GameObject::Create("Cell" + std::to_string(id));
        auto* cell = object->AddComponent<ImperialCityStructureCell>();
        cell->services = &views;
        cell->id = id;
        cell->Vo(service->GetStructureVO(id));
        return cell;
    }

    // The effect template with its parts, as the cell copies it: the countdown, the bubble,
    // the barracks' work and the effects, the last three with a particle system each (the
    // mine's second one inactive).
    void EffectTemplate() {
        // Child names matter here: the effect component and the cells find their parts by them.
        // The holder is switched off at the end, so the template itself does not show.
        Engine::GameObject* holder = Engine::GameObject::Create(ImperialCityStructureCell::kEffectTemplate);
        Engine::GameObject::Create("Time", holder)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("Progress", holder)->AddComponent<Engine::UIProgressBar>();
        Engine::GameObject* bubble = Engine::GameObject::Create("Bubble", holder);
        bubble->AddComponent<Engine::TweenPosition>();
        Engine::GameObject::Create("Icon", bubble)->AddComponent<Engine::UISprite>();
        for (const char* part : {"Hammer", "UpLeveling", "UpLeveled", "BarrackEffect"})
            Engine::GameObject::Create(part, holder);
        for (const char* part : {"Dwellings", "Mine", "Gold"}) {
            auto* system = Engine::GameObject::Create(part, holder)->AddComponent<Engine::ParticleSystem>();
            // With playOnAwake off, a system that emits later was started by the cell and not by
            // being shown.
            system->playOnAwake = false;
        }
        Engine::GameObject* spark = Engine::GameObject::Create("Spark", holder->FindChild("Mine"));
        spark->AddComponent<Engine::ParticleSystem>()->playOnAwake = false;
        // Inactive on purpose: a search through active children alone would miss it.
        spark->SetActive(false);
        holder->AddComponent<ImperialCityStructureEffect>();
        holder->SetActive(false);
        templates[ImperialCityStructureCell::kEffectTemplate] = holder;
    }

    // A cell with its plate, as the cell template has it.
    ImperialCityStructureCell* EffectCell(std::int32_t id) {
        // The plate stands at y -70, and the cell places its countdown, bar and hammer relative to
        // it.
        Engine::GameObject* object = Engine::GameObject::Create("EffectCell" + std::to_string(id));
        Engine::GameObject::Create("Title", object)->SetLocalPosition({0, -70, 0});
        auto* cell = object->AddComponent<ImperialCityStructureCell>();
        cell->services = &views;
        cell->id = id;
        cell->Vo(service->GetStructureVO(id));
        return cell;
    }

    // The view is 400 high and the button 100 wide. With the template's height of 100 a single row
    // lies at y = -200 + 50 = -150, the base value of the button tests.
    ImperialCityOptionView* OptionView() {
        Engine::GameObject* root = Engine::GameObject::Create("OptionView");
        root->AddComponent<Engine::UIWidget>()->height(400);
        Engine::GameObject::Create("Cells", root);
        Engine::GameObject* button = Engine::GameObject::Create("OptionTemplate", root);
        button->AddComponent<Engine::UIWidget>()->width(100);
        button->AddComponent<ImperialCityOptionCell>();
        auto* view = root->AddComponent<ImperialCityOptionView>();
        view->services = &views;
        return view;
    }

    // Builds the screen's map from a layout of these structures, each at its place.
    static void BuildMap(ImperialCityPanelView& view,
                         const std::vector<std::pair<std::int32_t, Engine::Vector3>>& cells) {
        // InitMap has to come first: it prepares the map that BuildMap then fills with cells.
        view.InitMap();
        ImperialCityData layout;
        for (const auto& [id, at] : cells) {
            ImperialCityStructureData cell;
            cell.id = id;
            cell.cellTrans.p = at;
            layout.cellDatas.push_back(cell);
        }
        view.BuildMap(layout);
    }

    // The templates the screen copies the parade from: the soldier column and the merchant
    // on his horse with his bubble.
    void ParadeTemplates() {
        // Both sources are switched off once complete, so a copy shows only when the screen turns
        // it on, and an active parade in a test is known to come from the screen.
        Engine::GameObject* soldiers = Engine::GameObject::Create(ImperialCityPanelView::kSoldierTemplate);
        soldiers->AddComponent<Engine::UILabel>();
        soldiers->AddComponent<ImperialCitySoldierAnimation>();
        Engine::GameObject* merchant = Engine::GameObject::Create(ImperialCityPanelView::kMerchantTemplate);
        Engine::GameObject::Create("Horse", merchant)->AddComponent<Engine::UIDragObject>();
        Engine::GameObject* bubble = Engine::GameObject::Create(
            "Bubble", Engine::GameObject::Create("ImperialCityStructureEffect", merchant));
        bubble->SetActive(false);
        Engine::GameObject::Create("Icon", bubble)->AddComponent<Engine::UISprite>();
        merchant->AddComponent<ImperialCityMerchant>();
        for (Engine::GameObject* source : {soldiers, merchant}) source->SetActive(false);
        templates[ImperialCityPanelView::kSoldierTemplate] = soldiers;
        templates[ImperialCityPanelView::kMerchantTemplate] = merchant;
    }

    Engine::Scene scene;
    // Members are built in declaration order: the registry has to stand before the module root,
    // and both before the context that is constructed from them.
    Engine::TypeRegistry registry;
    Core::ModuleRoot moduleRoot{registry};
    Core::ModuleContext context{moduleRoot, registry};
    std::shared_ptr<BarrackTech::BarrackTechService> barracks =
        std::make_shared<BarrackTech::BarrackTechService>();
    std::map<std::string, Engine::GameObject*> templates;
    // The pictures the asset loader has, by name: width and height.
    std::map<std::string, std::pair<int, int>> pictures;
    // The guide's state: no guide configured, so no first zoom is due.
    NewbieGuide::NewbieGuideWatcher guide;
    CityViewServices views;
    // The time in seconds that the cells read through views.now. Tests move it by hand, so the
    // pause between two touches is exact.
    double now = 10;
    std::vector<std::pair<int, std::vector<std::string>>> shown;
};

TEST_F(CityViewsTest, TouchesLessThan07SecondsApartCountOnce) {
    ImperialCityStructureCell* closed = Cell(3); // no server state: each accepted touch says why
    const struct {
        double gap;
        std::size_t messages;
    } cases[] = {{0.5, 1}, {0.8, 2}};
    for (const auto& c : cases) {
        shown.clear();
        // Ten seconds carry the clock well past the last touch of the previous case, so the first
        // touch here always counts. After 0.5 seconds the second is dropped and after 0.8 it is
        // taken.
        now += 10;
        closed->OnClick();
        now += c.gap;
        closed->OnClick();
        EXPECT_EQ(shown.size(), c.messages) << c.gap;
    }
    // Structure 3 opens at lord level 30, and message 204 carries that number.
    EXPECT_EQ(shown.back(), (std::pair<int, std::vector<std::string>>{204, {"30"}}));
}

// The palace is on its way to level 2. The parts hang on the plate at y -70: the bar 22 above it,
// the hammer 32 above and 15 to the right, the time label 38 above.
TEST_F(CityViewsTest, ABuildingCellShowsItsBarHammerAndWorkAboveThePlateAndHidesThemWhenDone) {
    List(2, Structure(0, 1, 30), Structure(12, 1));
    ImperialCityStructureCell* cell = EffectCell(0);
    cell->UpdateView();
    ImperialCityStructureEffect* effect = cell->IcsEffect();
    ASSERT_NE(effect, nullptr);
    Engine::GameObject* bar = effect->mProgressBar->GetGameObject();
    EXPECT_TRUE(bar->ActiveSelf());
    EXPECT_TRUE(effect->hammerEffect->ActiveSelf());
    EXPECT_TRUE(effect->upLevelingEffect->ActiveSelf());
    EXPECT_EQ(bar->LocalPosition(), (Engine::Vector3{0, -48, 0}));
    EXPECT_EQ(effect->hammerEffect->LocalPosition(), (Engine::Vector3{15, -38, 0}));
    EXPECT_EQ(effect->timeLabel->GetGameObject()->LocalPosition(), (Engine::Vector3{0, -32, 0}));
    EXPECT_FLOAT_EQ(effect->mProgressBar->value(), 0.5f); // 30 of the level's 60 seconds left
    // The finished-work effects start hidden.
    EXPECT_FALSE(effect->upLeveledEffect->ActiveSelf());

    // The new list replaces the record's state, so the cell is handed its record again before the
    // refresh. Without a countdown the three working parts have to go.
    List(2, Structure(0, 2), Structure(12, 1));
    cell->Vo(service->GetStructureVO(0));
    cell->UpdateView();
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_FALSE(effect->hammerEffect->ActiveSelf());
    EXPECT_FALSE(effect->upLevelingEffect->ActiveSelf());
}

TEST_F(CityViewsTest, CollectEffectsFollowTheStructureKindAndTouchesAndLevelUpsSound) {
    std::vector<std::string> sounds;
    views.playSound = [&sounds](const std::string& name) { sounds.push_back(name); };
    // Structure 3 gets server state here although its open level is 30: the list decides, not the
    // lord's level. Its 20 waiting goods make it a dwelling with something to collect.
    List(2, Structure(0, 1), Structure(3, 1, 0, 0, 20), Structure(12, 1));
    ImperialCityStructureCell* dwelling = EffectCell(3);
    ImperialCityStructureCell* palace = EffectCell(0);
    // The refresh comes before the collect effect because it creates the effect object the
    // particles belong to.
    dwelling->UpdateView();
    palace->UpdateView();
    dwelling->PlayCollectEffect();
    ImperialCityStructureEffect* effect = dwelling->IcsEffect();
    EXPECT_TRUE(effect->dwellingsEffect->ActiveSelf());
    EXPECT_TRUE(effect->dwellingsEffect->GetComponent<Engine::ParticleSystem>()->isEmitting());
    EXPECT_FALSE(effect->mineEffect->ActiveSelf());
    palace->PlayCollectEffect(); // a palace collects nothing
    EXPECT_FALSE(palace->IcsEffect()->goldEffect->ActiveSelf());

    // The dwelling has a press sound of its own and the palace uses the common button sound.
    // Releasing is silent, so the finished level comes third in the list.
    dwelling->OnPress(true);
    palace->OnPress(true);
    palace->OnPress(false);
    palace->PlayUpLeveledEffect();
    EXPECT_TRUE(palace->IcsEffect()->upLeveledEffect->ActiveSelf());
    EXPECT_EQ(sounds, (std::vector<std::string>{"audio_ImperialCity_build_dwellings",
                                                "audio_common_menubutton", "audio_ImperialCity_levelup"}));
}

// The image keeps the picture's own size and is enlarged by its scale of 1.5, while the cell's
// widget has to hold the enlarged size in whole units. Plain rounding up at one half would give
// 149 and 17 where 148 and 16 are expected.
TEST_F(CityViewsTest, TheStructuresPictureIsScaledAndTheCellTakesItsSizeRoundedHalfToEven) {
    ImperialCityStructureCell* cell = EffectCell(12);
    cell->GetGameObject()->AddComponent<Engine::UIWidget>();
    cell->structureImage =
        Engine::GameObject::Create("Image", cell->GetGameObject())->AddComponent<CommonUI::UIImage>();
    cell->imageScale = 1.5f;
    // Summer adds no suffix to the picture name, so the names below depend on the variant alone.
    service->Model().season = ImperialCitySeason::Summer;
    const struct {
        std::int32_t variant;
        const char* asset;
        int width, height, cellWidth, cellHeight;
    } cases[] = {
        {0, "T_ImperialCity_Structure_12", 101, 99, 152, 148}, // 151.5 and 148.5 go to the even side
        {2, "T_ImperialCity_Structure_12_2", 20, 11, 30, 16},  // 16.5 to 16
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        pictures[c.asset] = {c.width, c.height};
        // Variant 0 leaves the number out of the name; variant 2 appends _2.
        service->Model().imageIdDict[12] = c.variant;
        cell->UpdateView();
        EXPECT_EQ(cell->structureImage->LoadAssetName(), c.asset);
        EXPECT_EQ(cell->structureImage->width(), c.width) << "drawn at the picture's own size";
        EXPECT_EQ(cell->structureImage->GetGameObject()->LocalScale(), (Engine::Vector3{1.5f, 1.5f, 1.5f}));
        const Engine::UIWidget* own = cell->GetGameObject()->GetComponent<Engine::UIWidget>();
        EXPECT_EQ(own->width(), c.cellWidth);
        EXPECT_EQ(own->height(), c.cellHeight);
    }
}

// The cell owns the copy from its first refresh until it is hidden. Particle lists are collected
// per effect on first use, and they have to be emptied together with the copy, or they would point
// at destroyed systems.
TEST_F(CityViewsTest, TheEffectObjectIsCopiedOnTheFirstRefreshAndGoesWithItsParticlesWhenTheCellIsHidden) {
    ImperialCityStructureCell* cell = EffectCell(12);
    EXPECT_EQ(cell->IcsEffect(), nullptr);
    scene.RunFrame(); // the cell starts, and its show refreshes it
    ImperialCityStructureEffect* effect = cell->IcsEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetGameObject()->Parent(), cell->GetGameObject());
    EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
    EXPECT_NE(effect->mineEffect, templates[ImperialCityStructureCell::kEffectTemplate]->FindChild("Mine"))
        << "the copy's own parts";
    cell->PlayMineEffect();
    // The mine's own system and the inactive spark below it make two.
    ASSERT_EQ(cell->mineEffectPS.size(), 2u) << "the inactive spark is collected too";
    for (Engine::ParticleSystem* system : cell->mineEffectPS) EXPECT_TRUE(system->isEmitting());
    EXPECT_TRUE(cell->upLeveledEffectPS.empty()) << "collected on first use only";

    // The reference does not keep the object alive. The cell drops its effect as soon as it is
    // hidden, but the object is destroyed in the next frame, so the reference reads null only
    // after RunFrame.
    const Engine::Ref<Engine::GameObject> first(effect->GetGameObject());
    cell->GetGameObject()->SetActive(false);
    EXPECT_EQ(cell->IcsEffect(), nullptr);
    EXPECT_TRUE(cell->mineEffectPS.empty());
    scene.RunFrame();
    EXPECT_EQ(first.Get(), nullptr);
    cell->GetGameObject()->SetActive(true);
    ASSERT_NE(cell->IcsEffect(), nullptr) << "the show's refresh makes a new one";
    EXPECT_NE(cell->IcsEffect()->GetGameObject(), first.Get());

    // Without the template the cell has no countdown or bubble, and its touches still work.
    templates.erase(ImperialCityStructureCell::kEffectTemplate);
    // With the template erased the refresh has nothing to copy and leaves the effect null. The
    // touch must not go through it, and the message about level 30 still appears.
    ImperialCityStructureCell* closed = EffectCell(3);
    closed->UpdateView();
    EXPECT_EQ(closed->IcsEffect(), nullptr);
    closed->OnClick();
    EXPECT_EQ(shown.back(), (std::pair<int, std::vector<std::string>>{204, {"30"}}));
}

// Barracks and forge read the same research state, so only the structure's kind can tell them
// apart. The effect's position comes from the layout entry, which is handed over before the
// refresh.
TEST_F(CityViewsTest, TheBarracksShowsItsWorkAtItsLayoutPlaceOnlyWhileResearchIsLeft) {
    List(2, Structure(0, 1), Structure(7, 1), Structure(12, 1));
    ImperialCityStructureCell* barrack = EffectCell(7);
    ImperialCityStructureCell* forge = EffectCell(12);
    ImperialCityStructureData layout;
    layout.id = 7;
    layout.barrackEffectTrans.p = {5, 60, 0};
    barrack->IcsData(layout);
    barracks->Model().leftTime = 30;
    for (ImperialCityStructureCell* cell : {barrack, forge}) cell->UpdateView();
    EXPECT_TRUE(barrack->IcsEffect()->barrackEffect->ActiveSelf());
    EXPECT_EQ(barrack->IcsEffect()->barrackEffect->LocalPosition(), (Engine::Vector3{5, 60, 0}));
    EXPECT_FALSE(forge->IcsEffect()->barrackEffect->ActiveSelf()) << "only the barracks researches";
    barracks->Model().leftTime = 0;
    barrack->UpdateView();
    EXPECT_FALSE(barrack->IcsEffect()->barrackEffect->ActiveSelf());
}

// A name is built from an optional Nostalgic_ prefix, the structure id, the variant unless it is
// 0, and _winter when the last argument is set. Id 15 with variant 1 in winter therefore ends in
// _15_1_winter.
TEST(ImperialCityImages, AssetsFollowEditionVariantAndSeason) {
    EXPECT_EQ(ImperialCityStructureCell::ImageAsset(false, 7, 0, false), "T_ImperialCity_Structure_7");
    EXPECT_EQ(ImperialCityStructureCell::ImageAsset(false, 15, 1, true),
              "T_ImperialCity_Structure_15_1_winter");
    EXPECT_EQ(ImperialCityStructureCell::ImageAsset(true, 2, 0, true),
              "Nostalgic_T_ImperialCity_Structure_2_winter");
    EXPECT_EQ(ImperialCityPanelView::MapAsset(false, 3), "T_ImperialCity_Structure_Map_3");
    EXPECT_EQ(ImperialCityPanelView::MapAsset(true, 0), "Nostalgic_T_ImperialCity_Structure_Map_0");
    EXPECT_EQ(ImperialCityPanelView::SeasonDecorationAsset(ImperialCitySeason::Fall), "seasonFx_Fall");
}

// Open level 2105 splits into chapter 2105 / 1000 = 2 and level 2105 % 1000 = 105. It is reported
// with message 205 instead of the 204 used for lord levels.
TEST_F(CityViewsTest, ACampaignLevelRequirementNamesChapterAndLevel) {
    Cell(4)->OnClick();
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::vector<std::string>>>{{205, {"2", "105"}}}));
}

// With 18 and 75 visible the forge asks for the option view. Once 75 is hidden the single menu
// opens directly, so the list of requests does not grow.
TEST_F(CityViewsTest, AStructureWithSeveralVisibleOptionsAsksForTheOptionView) {
    std::vector<std::int32_t> asked;
    views.openOptionView->AddListener([&](std::int32_t id) { asked.push_back(id); });
    ImperialCityStructureCell* forge = Cell(12);
    forge->OnClick();
    EXPECT_EQ(asked, std::vector<std::int32_t>({12}));
    service->AddStructureHideMenu(75); // one visible option opens directly
    // One second gets the second touch past the 0.7 second limit; otherwise it would be dropped
    // and the test would pass for the wrong reason.
    now += 1;
    forge->OnClick();
    EXPECT_EQ(asked, std::vector<std::int32_t>({12}));
}

// With closeOnClick set, the highlight does not report its own touch. The cell reports it after
// its action has run, so the guide's next step already finds the option view requested.
TEST_F(CityViewsTest, AGuidesHighlightOnAStructureEndsItsStepOnlyAfterTheTouchHasOpenedItsOptions) {
    ImperialCityStructureCell* forge = Cell(12);
    auto* highlight = UI::ScenarioObject::Of(Engine::GameObject::Create("Image", forge->GetGameObject()));
    highlight->closeOnClick = true;
    std::vector<std::int32_t> asked;
    views.openOptionView->AddListener([&](std::int32_t id) { asked.push_back(id); });
    int reported = 0;
    highlight->OnClickHandler.Add([&](int) { ++reported; });
    highlight->OnClick(); // the image's own touch leaves the report to the cell
    EXPECT_EQ(reported, 0);
    forge->OnClick();
    EXPECT_EQ(asked, std::vector<std::int32_t>({12}));
    EXPECT_EQ(reported, 1);
    // A structure without options does nothing, and so ends no step.
    ImperialCityStructureCell* palace = Cell(0);
    highlight = UI::ScenarioObject::Of(Engine::GameObject::Create("Image", palace->GetGameObject()));
    highlight->closeOnClick = true;
    highlight->OnClickHandler.Add([&](int) { ++reported; });
    // The clock moves on so that the palace's touch cannot be dropped as a repeat. The missing
    // report is then due to the palace having no options.
    now += 1;
    palace->OnClick();
    EXPECT_EQ(reported, 1);
}

// Hidden menus are removed before the layout counts the buttons. Three of four remain and get the
// places of a row of three, -120, 0 and 120; counting 75 would have shifted them.
TEST_F(CityViewsTest, AHiddenMenuLeavesNoGapAndIsNotCounted) {
    service->AddStructureHideMenu(75);
    ImperialCityOptionView* view = OptionView();
    view->ShowView(12, std::vector<std::int32_t>{18, 75, 79, 80});
    std::vector<std::int32_t> menus;
    std::vector<float> xs;
    for (ImperialCityOptionCell* cell : view->OptionCells()) {
        menus.push_back(cell->OpId());
        xs.push_back(cell->GetGameObject()->LocalPosition().x);
    }
    EXPECT_EQ(menus, (std::vector<std::int32_t>{18, 79, 80}));
    EXPECT_EQ(xs, (std::vector<float>{-120, 0, 120}));
    // The lookup goes by menu id and not by position: menu 79 was third in the request and is
    // second among the cells.
    EXPECT_EQ(view->GetOptionCell(79), view->OptionCells()[1]);
}

TEST_F(CityViewsTest, ButtonsFadeInRisingPastTheirRestAndSettleOneTenthOfASecondApart) {
    // The virtual clock makes tween times exact. The returned object is kept for the whole test
    // because it also moves the time on.
    const auto clock = Engine::Time::UseVirtualClock();
    ImperialCityOptionView* view = OptionView();
    Engine::GameObject* button = view->GetGameObject()->FindChild("OptionTemplate");
    // One fade of 0.15 seconds and two moves, 0.12 seconds for the rise past the resting place and
    // 0.06 for settling back. Both moves sit on the same object, so the view has to run them one
    // after the other.
    button->AddComponent<Engine::TweenAlpha>()->duration = 0.15f;
    button->AddComponent<Engine::TweenPosition>()->duration = 0.12f;
    button->AddComponent<Engine::TweenPosition>()->duration = 0.06f;
    view->ShowView(12, std::vector<std::int32_t>{18, 79});
    ASSERT_EQ(view->OptionCells().size(), 2u);
    Engine::GameObject* first = view->OptionCells()[0]->GetGameObject();
    Engine::GameObject* second = view->OptionCells()[1]->GetGameObject();
    // Two buttons stand 120 apart at -60 and 60, and the row starts at y -400 / 2 + 100 / 2 =
    // -150.
    EXPECT_EQ(first->LocalPosition(), (Engine::Vector3{-60, -150, 0})) << "it starts at its computed place";
    EXPECT_EQ(second->GetComponent<Engine::UIWidget>()->alpha(), 0.f);
    // Converts a time span into 60 Hz frames, rounded to the nearest: 0.05 seconds are 3 frames
    // and 0.5 seconds are 30. The clock has to move before the frame that reads it.
    const auto seconds = [&](double span) {
        for (int frames = static_cast<int>(span * 60 + 0.5); frames > 0; --frames) {
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    };
    seconds(0.05);
    EXPECT_GT(first->LocalPosition().y, -150) << "the first rises";
    EXPECT_EQ(second->LocalPosition().y, -150) << "the second waits its tenth of a second";
    // 0.55 seconds have passed in total. The second button needs its delay of 0.1 and then 0.12 +
    // 0.06 for the moves, so both rest at -150 + 105 = -45 and are fully visible.
    seconds(0.5);
    for (Engine::GameObject* shown : {first, second}) {
        EXPECT_EQ(shown->LocalPosition().y, -150 + 105);
        EXPECT_EQ(shown->GetComponent<Engine::UIWidget>()->alpha(), 1.f);
    }
}

// The template's label is added and the view switched off before any frame has run, so no start-up
// step can have prepared the buttons. ShowView itself has to find the label and fill it in.
TEST_F(CityViewsTest, TheFirstShowOfAnInactiveViewNamesItsButtons) {
    ImperialCityOptionView* view = OptionView();
    Engine::GameObject* name =
        Engine::GameObject::Create("Name", view->GetGameObject()->FindChild("OptionTemplate"));
    name->AddComponent<Engine::UILabel>();
    view->GetGameObject()->SetActive(false);
    view->ShowView(0, std::vector<std::int32_t>{390, 392});
    ASSERT_EQ(view->OptionCells().size(), 2u);
    Engine::GameObject* label = view->OptionCells()[1]->GetGameObject()->FindChild("Name");
    EXPECT_EQ(label->GetComponent<Engine::UILabel>()->text(), "392"); // no menu table: the id
}

// A guide pins its highlight to a ScenarioObject, so the view attaches one to the buttons it makes
// and not just to those a guide asks for.
TEST_F(CityViewsTest, EveryOptionButtonIsAGuideTarget) {
    ImperialCityOptionView* view = OptionView();
    view->ShowView(12, std::vector<std::int32_t>{18, 79});
    ASSERT_EQ(view->OptionCells().size(), 2u);
    for (ImperialCityOptionCell* cell : view->OptionCells())
        EXPECT_NE(cell->GetGameObject()->GetComponent<UI::ScenarioObject>(), nullptr) << cell->OpId();
}

// The view is anchored while the screen is 400 high, and the screen then grows to 500 with no
// frame in between. A layout that used the stored height would place the button 50 too high.
TEST_F(CityViewsTest, AViewAnchoredToTheScreenLaysItsRowOutByTheScreensHeightOfTheMoment) {
    ImperialCityOptionView* view = OptionView();
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    screen->AddComponent<Engine::UIWidget>()->SetDimensions(600, 400);
    view->GetGameObject()->SetParent(screen);
    view->GetGameObject()->GetComponent<Engine::UIWidget>()->SetAnchor(screen);
    screen->GetComponent<Engine::UIWidget>()->SetDimensions(600, 500); // the screen turned
    view->ShowView(12, std::vector<std::int32_t>{18});
    // The template has no tweens here, so the button stands 105 above its starting place at once,
    // at -95.
    ASSERT_EQ(view->OptionCells().size(), 1u);
    // y = -V / 2 + H / 2 with V the new 500 and H the template's 100, then 105 above it.
    EXPECT_FLOAT_EQ(view->OptionCells()[0]->GetGameObject()->LocalPosition().y, -250 + 50 + 105);
}

// This form of ShowView takes the menus from the structure's own row. Id 25 has no record, so the
// view has to return before it switches itself on or makes a button.
TEST_F(CityViewsTest, TheOptionViewOfAStructureWithoutRecordStaysAsItWas) {
    ImperialCityOptionView* view = OptionView();
    view->GetGameObject()->SetActive(false);
    view->ShowView(25);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->OptionCells().empty());
}

// Menus 325, 1050 and 780 have entry signals of their own, while 534 is passed on by its id. In
// either case the option view is told to close, once for each of the four buttons.
TEST_F(CityViewsTest, OptionsOfScriptFeaturesDispatchTheirEntrySignalsAndTheRestOpenMenus) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    views.onClickToOpenMenu = std::make_shared<ImperialCityOnClickToOpenMenu>();
    int minion = 0, extra6 = 0, violet = 0, closes = 0;
    std::vector<std::int32_t> toScripts;
    // The signals are bound in the context that the views hold, so these listeners hear the same
    // instances the option action dispatches.
    binder.GetOrBindSingle<Core::MinionEnterSignal>()->AddListener([&] { ++minion; });
    binder.GetOrBindSingle<Core::ExtraEntrySignal6>()->AddListener([&] { ++extra6; });
    binder.GetOrBindSingle<Core::VioletHeroSignal>()->AddListener([&] { ++violet; });
    views.onClickToOpenMenu->AddListener([&](std::int32_t id) { toScripts.push_back(id); });
    views.closeOptionView->AddListener([&] { ++closes; });
    ImperialCityOptionView* view = OptionView();
    view->ShowView(12, std::vector<std::int32_t>{325, 1050, 534, 780});
    for (ImperialCityOptionCell* cell : view->OptionCells()) cell->OnClick();
    EXPECT_EQ(minion, 1);
    EXPECT_EQ(extra6, 1);
    EXPECT_EQ(violet, 1);
    EXPECT_EQ(toScripts, std::vector<std::int32_t>{534});
    EXPECT_EQ(closes, 4);
    // False means that no special action belongs to the menu, which leaves the caller to open it
    // in the ordinary way.
    EXPECT_FALSE(RunOptionAction(views, 320)); // the farmland opens its menu
}

TEST_F(CityViewsTest, OptionsOfOtherSubsystemsStartThemThroughTheirPortsAndTournamentsCheckTheirState) {
    std::vector<std::string> started;
    // The name is captured by value: the returned callback is called long after the argument is
    // gone. The started list is captured by reference and outlives the calls.
    auto record = [&started](std::string name) { return [&started, name] { started.push_back(name); }; };
    views.features.openContest = record("contest");
    views.features.openSuccor = record("succor");
    views.features.openRedHeroEntry = record("red hero");
    views.features.openPrecious = record("precious");
    views.features.openSiege = record("siege");
    auto tower = std::make_shared<TowerService>();
    auto tournament = std::make_shared<NationWar::GlobalPVPService>();
    auto extended = std::make_shared<NationWar::GlobalPVPExService>();
    views.towerService = tower;
    views.globalPVPService = tournament;
    views.globalPVPExService = extended;
    // Both tournaments start closed: one still has 60 seconds until it opens, the other has its
    // flag off.
    tournament->model.leftOpenTime = 60;
    extended->model.isExOpen = false;
    // Menus 223 and 224 lead to the same port, so six menus give six starts over five different
    // names.
    for (std::int32_t menu : {96, 118, 223, 224, 345, 400}) EXPECT_TRUE(RunOptionAction(views, menu)) << menu;
    EXPECT_EQ(started,
              (std::vector<std::string>{"siege", "contest", "succor", "succor", "red hero", "precious"}));
    // The tower asks for its state; its window opens on the reply.
    EXPECT_TRUE(RunOptionAction(views, 385));
    EXPECT_TRUE(tower->model().isFirstEnter);

    // Closed, each says so; open, each opens its menu (no message).
    RunOptionAction(views, 230);
    RunOptionAction(views, 360);
    // Now both are open. The same two menus must add no message, so the two kept entries, 809 and
    // 23, come from the closed attempts, in the order they were made.
    tournament->model.leftOpenTime = 0;
    extended->model.isExOpen = true;
    RunOptionAction(views, 230);
    RunOptionAction(views, 360);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, 809);
    EXPECT_EQ(shown[1].first, 23);
}

// Factions 0, 1 and 2 have a country, and faction 3 has none. The loop runs on one screen, so the
// container still holding a single child shows that the column is copied once and then refilled or
// hidden.
TEST_F(CityViewsTest, TheSoldierColumnCarriesTheCountryOfTheFactionAndHidesForOthers) {
    ParadeTemplates();
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    Engine::GameObject* map = Engine::GameObject::Create("Map", root);
    Engine::GameObject* container = Engine::GameObject::Create("AnimContainer", map);
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    for (const auto& [faction, country] :
         std::vector<std::pair<std::uint32_t, std::string>>{{0, "wei"}, {1, "shu"}, {2, "wu"}, {3, ""}}) {
        // The screen reads the faction at the moment of the update, so a change takes effect with
        // the next call.
        user->Account.faction = faction;
        view->UpdateSoldierAnimation();
        EXPECT_EQ(view->SoldierCountry(), country);
        // One column, copied on first use below the merchant's place.
        ASSERT_EQ(container->Children().size(), 1u);
        Engine::GameObject* soldiers = container->FindChild("Soldier");
        ASSERT_NE(soldiers, nullptr);
        EXPECT_EQ(soldiers->LocalPosition(), ImperialCityPanelView::kSoldierAt);
        EXPECT_EQ(soldiers->ActiveSelf(), !country.empty()) << faction;
        if (!country.empty()) {
            EXPECT_EQ(soldiers->GetComponent<Engine::UILabel>()->text(), country);
        }
    }
}

// Menu 390 opens at level 25, 392 at 30 and 750 at 40, each including that level. The merchant has
// a fixed order of his own, so the order in which the rows were entered plays no part.
TEST(ImperialCityMerchantMenus, TheLordSeesTheMenusHisLevelHasOpenedInTheirOrder) {
    std::map<std::int32_t, UI::MenuConfig> rows;
    for (const auto& [menu, level] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{750, 40}, {390, 25}, {392, 30}})
        rows[menu].openLevel = level;
    // Looks a menu up and returns null when the table has no such row, the case that the erased
    // 392 tests below.
    auto row = [&rows](std::int32_t menu) -> const UI::MenuConfig* {
        const auto it = rows.find(menu);
        return it == rows.end() ? nullptr : &it->second;
    };
    const struct {
        std::int32_t lordLevel;
        std::vector<std::int32_t> menus;
    } cases[] = {{24, {}}, {25, {390}}, {30, {390, 392}}, {99, {390, 392, 750}}};
    for (const auto& c : cases)
        EXPECT_EQ(ImperialCityMerchant::OpenMenus(c.lordLevel, row), c.menus) << c.lordLevel;
    rows.erase(392); // a menu the table lacks is never offered
    EXPECT_EQ(ImperialCityMerchant::OpenMenus(99, row), (std::vector<std::int32_t>{390, 750}));
}

// Adds a merchant that stands alone, with the bubble parts under the names he looks for. The tests
// here need no city screen around him.
class MerchantTest : public CityViewsTest {
protected:
    void SetUp() override {
        // The base set-up has to run first: it makes the scene active and fills the views handed
        // to the merchant.
        CityViewsTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Merchant");
        Engine::GameObject* effect = Engine::GameObject::Create("ImperialCityStructureEffect", root);
        bubble = Engine::GameObject::Create("Bubble", effect);
        bubble->SetActive(false);
        icon = Engine::GameObject::Create("Icon", bubble)->AddComponent<Engine::UISprite>();
        merchant = root->AddComponent<ImperialCityMerchant>();
        merchant->services = &views;
    }
    Engine::GameObject* bubble = nullptr;
    Engine::UISprite* icon = nullptr;
    ImperialCityMerchant* merchant = nullptr;
};

// With no menu open to this lord, the touch still dispatches, with structure 0 and an empty list.
// The receiver therefore has to accept an empty request.
TEST_F(MerchantTest, ATouchBelowEveryMenuAsksForAnEmptyOptionViewOfStructure0) {
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> asked;
    // The signal is static and outlives the test, while the listener refers to a local list. It is
    // removed before the checks, because a failed ASSERT returns early.
    const Engine::ListenerId id = ImperialCitySignal::showOptionView.AddListener(
        [&](std::int32_t structure, std::vector<std::int32_t> menus) {
            asked.emplace_back(structure, menus);
        });
    merchant->OnMerchantClick();
    ImperialCitySignal::showOptionView.RemoveListener(id);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, 0);
    EXPECT_TRUE(asked[0].second.empty());
}

TEST_F(MerchantTest, TheBubbleShowsItsAssetAndHidesWhenClearedOrWhileTheSeasonIsPending) {
    auto* tween = bubble->AddComponent<Engine::TweenPosition>();
    bubble->SetLocalPosition({0, 90, 0});
    // Clearing comes first here on purpose: there is no earlier bubble or running tween to stop.
    merchant->ChangeBubble(""); // before any bubble: only hidden
    EXPECT_FALSE(merchant->BubbleShown());
    merchant->ChangeBubble("T_ImperialCity_BubbleIcon23");
    EXPECT_TRUE(merchant->BubbleShown());
    EXPECT_EQ(icon->spriteName, "T_ImperialCity_BubbleIcon23");
    // The bubble bobs from where it stands to 4 above.
    EXPECT_TRUE(tween->Enabled());
    // The movement starts from the bubble's own place, y 90, and ends 4 higher, so the template
    // decides where it floats.
    EXPECT_EQ(tween->from.y, 90);
    EXPECT_EQ(tween->to.y, 94);
    merchant->ChangeBubble("");
    EXPECT_FALSE(merchant->BubbleShown());
    EXPECT_FALSE(tween->Enabled());
    // While a season announcement is pending even a valid asset must not bring the bubble up.
    service->Model().showSolarTerms = true;
    merchant->ChangeBubble("T_ImperialCity_BubbleIcon23");
    EXPECT_FALSE(merchant->BubbleShown());
}

TEST_F(MerchantTest, TheMerchantReplacesTheSoldiersFromTheLevelOfConstant881AndCarriesTheSignalledBubble) {
    ParadeTemplates();
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    Engine::GameObject* map = Engine::GameObject::Create("Map", root);
    Engine::GameObject* container = Engine::GameObject::Create("AnimContainer", map);
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    // Sent before any merchant exists. The last value has to be remembered, so that the merchant
    // made at level 30 shows it straight away.
    ImperialCitySignal::merchantBubble.Dispatch("T_ImperialCity_BubbleIcon23");
    user->Account.level = 29;
    view->checkAnimation();
    EXPECT_NE(container->FindChild("Soldier"), nullptr);
    ASSERT_EQ(container->FindChild("Merchant"), nullptr) << "no merchant below his level";
    user->Account.level = 30;
    view->checkAnimation();
    // The soldiers are destroyed at the end of a frame, so the container still holds them until
    // one has run.
    scene.RunFrame();
    // The soldiers are gone and a fresh merchant stands at the container's origin.
    EXPECT_EQ(container->FindChild("Soldier"), nullptr);
    Engine::GameObject* shown = container->FindChild("Merchant");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(shown->LocalPosition(), Engine::Vector3::Zero());
    EXPECT_TRUE(shown->GetComponent<ImperialCityMerchant>()->BubbleShown());
    // The remembered bubble is static, so it is cleared to keep it out of the tests that follow.
    ImperialCitySignal::merchantBubble.Dispatch("");
}

TEST_F(CityViewsTest, TheMapShowsOnlyTheStructuresThePlayerSeesAndWaitsForTheFirstStructureList) {
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    Engine::GameObject* map = Engine::GameObject::Create("Map", root);
    Engine::GameObject::Create("StructureContainer", map);
    Engine::GameObject* cellTemplate = Engine::GameObject::Create("CellTemplate", root);
    Engine::GameObject* plate = Engine::GameObject::Create("Title", cellTemplate);
    plate->AddComponent<Engine::UISprite>();
    // With free resizing the label's width follows its text, and the plate's width is derived from
    // that.
    for (const char* part : {"Name", "Level"})
        Engine::GameObject::Create(part, plate)->AddComponent<Engine::UILabel>()->overflowMethod =
            Engine::UILabel::Overflow::ResizeFreely;
    cellTemplate->AddComponent<ImperialCityStructureCell>();
    std::vector<std::int32_t> hidden{12};
    // The test is asked anew at each refresh and reads the local list by reference, so changing
    // the list is enough to change what the map should show.
    views.structureVisible = [&hidden](std::int32_t id) {
        return std::find(hidden.begin(), hidden.end(), id) == hidden.end();
    };
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    BuildMap(*view, {{0, {}}, {12, {}}});
    EXPECT_TRUE(view->GetStructureCell(0)->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->GetStructureCell(12)->GetGameObject()->ActiveSelf()) << "the forge is masked";
    // The palace levels up: its plate leaves room for the level left of the name.
    Engine::GameObject* palace = view->GetStructureCell(0)->GetGameObject();
    auto* palacePlate = palace->GetComponentAt<Engine::UISprite>("Title");
    auto* palaceName = palace->GetComponentAt<Engine::UILabel>("Title/Name");
    EXPECT_EQ(palacePlate->spriteName, ImperialCityPanelView::kLevelPlateSprite);
    EXPECT_EQ(palaceName->text(), "S0");
    // The extra 56 make room for the level. Its label starts 15.5 from the plate's left edge,
    // which lies half the plate's width left of the centre; the half is an integer division, so an
    // odd width loses its fraction.
    EXPECT_EQ(palacePlate->width(), palaceName->width() + 56);
    EXPECT_EQ(palace->FindChild("Title/Level")->LocalPosition().x,
              static_cast<float>(-palacePlate->width() / 2) + 15.5f);

    // A new login's model has no structure list yet: the map stays as it was.
    hidden = {0};
    // Logout leaves a model without a structure list, and the refresh is skipped while that lasts.
    // The palace stays visible although it is now masked, and it goes with the refresh after the
    // next list.
    service->Logout();
    view->UpdateView();
    EXPECT_TRUE(view->GetStructureCell(0)->GetGameObject()->ActiveSelf());
    List(2, Structure(0, 1), Structure(12, 1));
    view->UpdateView();
    EXPECT_FALSE(view->GetStructureCell(0)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->GetStructureCell(12)->GetGameObject()->ActiveSelf());

    // A touch on the empty map tells whoever follows it.
    int mapTouches = 0;
    const Engine::ListenerId touch =
        ImperialCitySignal::imperialCityMapClick.AddListener([&] { ++mapTouches; });
    Engine::UIEventListener::Get(map)->onClick(map);
    // The signal is static and the listener counts into a local variable, so it has to be removed
    // before the test ends.
    ImperialCitySignal::imperialCityMapClick.RemoveListener(touch);
    EXPECT_EQ(mapTouches, 1);

    // A visibility test that fails ends the refresh with a log line; the cells keep their state.
    views.structureVisible = [](std::int32_t) -> bool { throw std::runtime_error("no menu table"); };
    EXPECT_NO_THROW(view->UpdateView());
    EXPECT_FALSE(view->GetStructureCell(0)->GetGameObject()->ActiveSelf());
}

// Covers what is taken over at which moment. Sizes, plates, touch areas and the structures' own
// pictures come with BuildMap, while the large map picture waits for the first refresh that has a
// structure list.
TEST_F(CityViewsTest, TheMapTakesTheEditionsSizeAndTheSeasonsPictureAndCellsTheLayoutsTouchArea) {
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    Engine::GameObject* map = Engine::GameObject::Create("Map", root);
    map->AddComponent<Engine::UIWidget>();
    auto* picture = Engine::GameObject::Create("MapImage", map)->AddComponent<CommonUI::UIImage>();
    // A leftover offset that InitMap has to clear; without it the zero position below would prove
    // nothing.
    picture->GetGameObject()->SetLocalPosition({3, 3, 0});
    Engine::GameObject::Create("StructureContainer", map);
    Engine::GameObject* cellTemplate = Engine::GameObject::Create("CellTemplate", root);
    Engine::GameObject* image = Engine::GameObject::Create("Image", cellTemplate);
    image->AddComponent<CommonUI::UIImage>();
    image->AddComponent<Engine::UICollider>();
    Engine::GameObject::Create("Title", cellTemplate);
    cellTemplate->AddComponent<ImperialCityStructureCell>();
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    // Only the picture of season 3, winter, can be loaded. A wrong season index would leave the
    // texture null.
    pictures["T_ImperialCity_Structure_Map_3"] = {2014, 1164};
    // A new login before its structure list, in winter: the winter pictures show at once.
    service->Logout();
    service->Model().season = ImperialCitySeason::Winter;
    view->InitMap();
    ImperialCityData layout;
    ImperialCityStructureData palace;
    palace.id = 0;
    palace.colliderData.c = {4, 6, 0};
    palace.colliderData.s = {150, 90, 0};
    // Position, rotation and scale, in that order: the plate sits 70 below the centre, leans by 5
    // degrees and is enlarged to 1.2.
    palace.nameTrans = {{0, -70, 0}, {0, 0, 5}, {1.2f, 1.2f, 1}};
    layout.cellDatas.push_back(palace);
    view->BuildMap(layout);
    EXPECT_EQ(picture->GetGameObject()->LocalPosition(), Engine::Vector3::Zero());
    EXPECT_EQ(picture->width(), ImperialCityPanelView::kMapWidth);
    EXPECT_EQ(map->GetComponent<Engine::UIWidget>()->height(), ImperialCityPanelView::kMapHeight);
    Engine::GameObject* cell = view->GetStructureCell(0)->GetGameObject();
    EXPECT_EQ(cell->GetComponentAt<CommonUI::UIImage>("Image")->LoadAssetName(),
              "T_ImperialCity_Structure_0_winter");
    EXPECT_EQ(cell->FindChild("Title")->LocalEulerAngles(), (Engine::Vector3{0, 0, 5})) << "the plate leans";
    EXPECT_EQ(cell->FindChild("Title")->LocalScale(), (Engine::Vector3{1.2f, 1.2f, 1}));
    const auto* collider = cell->GetComponentAt<Engine::UICollider>("Image");
    // With autoSize left on, the collider would follow the picture and lose the centre and size
    // given by the layout.
    EXPECT_FALSE(collider->autoSize);
    EXPECT_EQ(collider->center, (Engine::Vector2{4, 6}));
    EXPECT_EQ(collider->size, (Engine::Vector2{150, 90}));
    EXPECT_EQ(picture->LoadAssetName(), "") << "the map's picture waits for the structure list";
    List(2, Structure(0, 1), Structure(12, 1));
    view->UpdateView();
    EXPECT_EQ(picture->LoadAssetName(), "T_ImperialCity_Structure_Map_3");
    EXPECT_NE(picture->mainTexture, nullptr);
}

// A finger that lands on a structure or on the merchant has to move the map as if it had landed on
// the ground, so each of the three handlers needs the map as its target.
TEST_F(CityViewsTest, TheMapStructuresAndMerchantDragTheMapWhichKeepsTheWindowCoveredAndCarriesTheParade) {
    // The home city's parts as its template has them: the map larger than the screen with
    // the structures and the parade on it, each touch target with its drag handler.
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    root->AddComponent<Engine::UIPanel>();
    Engine::GameObject* map = Engine::GameObject::Create("Map", root);
    // The map is larger than the screen on both axes; the difference is what a drag can use up.
    map->AddComponent<Engine::UITexture>()->SetDimensions(2014, 1164);
    auto* mapDrag = map->AddComponent<Engine::UIDragObject>();
    Engine::GameObject::Create("StructureContainer", map);
    Engine::GameObject::Create("AnimContainer", map);
    ParadeTemplates();
    Engine::GameObject* cellTemplate = Engine::GameObject::Create("CellTemplate", root);
    Engine::GameObject::Create("Image", cellTemplate)->AddComponent<Engine::UIDragObject>();
    cellTemplate->AddComponent<ImperialCityStructureCell>();
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    // The cell stands off-centre at 620, 240, so a later change in its world position can only
    // come from the map beneath it.
    BuildMap(*view, {{12, {620.f, 240.f, 0.f}}});
    user->Account.level = 30; // the merchant's time
    view->checkAnimation();
    Engine::GameObject* merchantObject = view->Merchant()->GetGameObject();
    auto* horseDrag = merchantObject->GetComponentAt<Engine::UIDragObject>("Horse");
    auto* cellDrag =
        view->GetStructureCell(12)->GetGameObject()->FindChild("Image")->GetComponent<Engine::UIDragObject>();

    // Each drags the map, which goes at most as far as keeps the window covered.
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    // The map is centred and may move by half of what it is larger than the screen, horizontally
    // (2014 - width) / 2. One step further would uncover the window's edge.
    const float slackX = (2014.f - screen.x) / 2, slackY = (1164.f - screen.y) / 2;
    for (Engine::UIDragObject* drag : {mapDrag, cellDrag, horseDrag}) {
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->Target(), map);
        // Each handler starts from the centre, so the three results do not depend on one another.
        map->SetLocalPosition({});
        drag->Drag({-40.f, -30.f});
        EXPECT_EQ(map->LocalPosition(), (Engine::Vector3{-40.f, -30.f, 0.f}));
        // A pull far beyond the limit stops at the slack on both axes instead of being refused,
        // which leaves the map in the corner for the checks after the loop.
        drag->Drag({-5000.f, -5000.f});
        EXPECT_FLOAT_EQ(map->LocalPosition().x, -slackX);
        EXPECT_FLOAT_EQ(map->LocalPosition().y, -slackY);
    }
    // The structure and the merchant came along; showing the city puts the map back to rest.
    EXPECT_FLOAT_EQ(view->GetStructureCell(12)->GetGameObject()->Position().y, 240.f - slackY);
    EXPECT_FLOAT_EQ(merchantObject->Position().x, -slackX + ImperialCityPanelView::kAnimContainerAt.x);
    // Refreshing the city puts the map back to its starting place, whatever the last drag left.
    view->UpdateView();
    EXPECT_EQ(map->LocalPosition(), Engine::Vector3::Zero());
}

TEST_F(CityViewsTest, TheShownScreenFollowsTheLordsLevelToTheMerchantAndDropsTheParadeWhenHidden) {
    ParadeTemplates();
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    Engine::GameObject* container =
        Engine::GameObject::Create("AnimContainer", Engine::GameObject::Create("Map", root));
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    user->Account.level = 29;
    // The screen connects to the level signal when it starts, which happens in a frame. Without
    // this one the dispatch below would reach nobody.
    scene.RunFrame(); // started: the screen listens
    view->checkAnimation();
    ASSERT_NE(container->FindChild("Soldier"), nullptr);
    user->Account.level = 30;
    // The account's level is set before the signal is sent, because the screen reads the account
    // to choose between soldiers and merchant.
    service->userLevelChangeSignal->Dispatch(29, 30);
    scene.RunFrame();
    EXPECT_EQ(container->FindChild("Soldier"), nullptr);
    ASSERT_NE(container->FindChild("Merchant"), nullptr);
    EXPECT_TRUE(container->FindChild("Merchant")->ActiveSelf());
    // Hidden, the screen lets the parade go and no longer follows the level.
    root->SetActive(false);
    scene.RunFrame();
    EXPECT_TRUE(container->Children().empty());
    service->userLevelChangeSignal->Dispatch(30, 31);
    scene.RunFrame();
    EXPECT_TRUE(container->Children().empty());
}

TEST_F(CityViewsTest, ACollectionQueuesItsCountOnThePopUpLayerJustAboveTheCell) {
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    Engine::GameObject* map = Engine::GameObject::Create("Map", root);
    Engine::GameObject::Create("StructureContainer", map);
    Engine::GameObject* cellTemplate = Engine::GameObject::Create("CellTemplate", root);
    cellTemplate->AddComponent<ImperialCityStructureCell>();
    Engine::GameObject* layer = Engine::GameObject::Create("PopUpTextContainer", root);
    // The layer is moved by 10 so that world and layer coordinates differ. The cell at x 300 then
    // has to appear at 290 in the queue; equal origins would hide a missing conversion.
    layer->SetLocalPosition({10, 0, 0});
    Engine::GameObject::Create("Channel12", layer)->AddComponent<Engine::UILabel>();
    auto* popUps = layer->AddComponent<Battle::PopUpTextContainer>();
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    BuildMap(*view, {{0, {300, 200, 0}}});
    // Structure 7 has no cell on this map, so the call has to end without queuing anything, and
    // the single entry below belongs to the palace.
    view->PopUpNumber(7, 20); // no cell, no number
    view->PopUpNumber(0, 20);
    ASSERT_EQ(popUps->hudTextDict.size(), 1u);
    const auto& queued = popUps->hudTextDict.at(ImperialCityPanelView::kCollectTextKey);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued.front().type, Battle::BattleTextChannel::OtherText);
    EXPECT_EQ(queued.front().text, "20");
    EXPECT_FLOAT_EQ(queued.front().pos.x, 290.f);
    // The number starts 0.1 above the cell's y of 200.
    EXPECT_FLOAT_EQ(queued.front().pos.y, 200.1f);
    // The layer works off its queue in a frame: it makes a label from the template of channel 12
    // and names it Pop12.
    scene.RunFrame();
    Engine::GameObject* shown = layer->FindChild("Pop12");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetComponent<Engine::UILabel>()->text(), "20");
}

// The view is asked for only when a season is pending, the first zoom is not due and the platform
// is not in review mode. The blocks are lifted one after another while the pending flag stays set,
// so a refused attempt must not use it up.
TEST_F(CityViewsTest, APendingSeasonAsksForItsViewOnShowUnlessTheFirstZoomIsDueAndItsEndClearsIt) {
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    context.injectionBinder().GetOrBindSingle<Core::SolarTermsOpenSignal>()->AddListener(
        [&](std::int32_t id, std::int32_t days) { asked.emplace_back(id, days); });
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    ImperialCityModel& model = service->Model();
    model.solarTermsId = 2;
    model.totalLoginDays = 5;
    model.showSolarTerms = true;
    // Step 1 means that the first zoom is still to come; with step 2 it is past.
    guide.initStep(true, 1); // a new player's map zooms out first
    view->ShowSeasonIfPending();
    EXPECT_TRUE(asked.empty());
    guide.initStep(true, 2);
    // The platform's review mode (bit 1 of the server list's flags) keeps the view away.
    Core::PlatformManager platform;
    platform.mServerData.emplace().flag = 1u << 1;
    // The instance pointer is static and the manager is a local object, so it is set back to null
    // right after the call. This also ends the review mode for the next attempt.
    Core::PlatformManager::instance = &platform;
    view->ShowSeasonIfPending();
    Core::PlatformManager::instance = nullptr;
    EXPECT_TRUE(asked.empty());
    view->ShowSeasonIfPending();
    // The request carries the term id 2 and the 5 login days from the model. After the view
    // reports its end the flag is cleared, and another attempt adds nothing.
    EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 5}}));
    view->OnSolarTermsOver();
    EXPECT_FALSE(model.showSolarTerms);
    view->ShowSeasonIfPending();
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(CityViewsTest, TheFirstLoginsMapStartsZoomedInAndTheGuidesClipZoomsItOut) {
    const auto clock = Engine::Time::UseVirtualClock();
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    // The window's map animation: the classic and the nostalgic zoom clips.
    auto* animation = root->AddComponent<Engine::Animation>();
    animation->playAutomatically = false;
    // The two clips differ in length, so the tween's duration tells which of them was used: 0.5
    // for the classic edition.
    animation->clips = {{ImperialCityPanelView::kMapTweenClip, 0.5f},
                        {ImperialCityPanelView::kNostalgicMapTweenClip, 2.f}};
    Engine::GameObject* map = Engine::GameObject::Create("Map", root);
    map->SetLocalPosition({0, 5, 0});
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    // The map already stands at 0, 5, 0 when Init runs, and the later refresh returns it there.
    // The clip is chosen but must not play yet.
    view->Init();
    EXPECT_EQ(animation->clipName, ImperialCityPanelView::kMapTweenClip);
    EXPECT_FALSE(animation->isPlaying()) << "the zoom waits for the guide";
    guide.initStep(true, 1);
    // Zooms in at once and keeps the main interface hidden until PlayMapTween starts the way back
    // to normal scale.
    view->SetMapScale();
    EXPECT_EQ(map->LocalScale(), ImperialCityPanelView::kZoomedMapScale);
    EXPECT_FALSE(view->IsShowMainUI());
    view->PlayMapTween();
    EXPECT_TRUE(view->IsShowMainUI());
    EXPECT_TRUE(animation->isPlaying());
    auto* tween = map->GetComponent<Engine::TweenScale>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->to, Engine::Vector3::One());
    EXPECT_FLOAT_EQ(tween->duration, 0.5f) << "the map zooms for the clip's length";
    // The clip's end refreshes the city, whose map returns to where it stood.
    map->SetLocalPosition(ImperialCityPanelView::kZoomedMapAt);
    for (int frame = 0; frame < 20; ++frame) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    EXPECT_EQ(map->LocalPosition(), ImperialCityPanelView::kZoomedMapAt) << "a third of a second in";
    for (int frame = 0; frame < 20; ++frame) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    EXPECT_EQ(map->LocalPosition(), (Engine::Vector3{0, 5, 0}));
}

// Ordinary kinds count per hour: 3600 / 60 * 10 = 600, and 3600 / 7 * 1 = 514.28, cut to 514. Kind
// 4 counts per day: 86400 / 3600 * 2 = 48. A gap of 0 seconds gives a rate of 0 instead of a
// division by zero.
TEST(ImperialCityUpLevelContent, ProductionIsCountedPerHourOrPerDayForTheStudFarm) {
    struct Case {
        std::int32_t kind, gap, count;
        std::int64_t rate;
    };
    for (const Case& c :
         {Case{1, 60, 10, 600}, Case{2, 7, 1, 514}, Case{4, 3600, 2, 48}, Case{1, 0, 10, 0}}) {
        const LevelConfig row = Level(c.kind, 1, 60, c.count, c.gap);
        EXPECT_EQ(ImperialCityUpLevelPanelView::ProduceRate(row), c.rate) << c.kind << " " << c.gap;
    }
}

// Three level rows open with palace level 2, two of them for kind 1. They share a cell, which
// names the higher level, 3, so two cells remain for kinds 1 and 8.
TEST(ImperialCityUpLevelContent, ThePalaceListsTheStructuresItsNextLevelOpensOneCellPerKind) {
    Engine::Scene scene;
    scene.MakeActive();
    CityFixture city;
    // Makes a level row that needs palace level 2, the one the listed palace would reach next.
    auto opening = [](std::int32_t kind, std::int32_t level) {
        LevelConfig row = Level(kind, level);
        row.openLevel(2);
        return row;
    };
    city.Start(Bundle()
                   .Table("manor", RowList<InfoConfig>(Info(0, 0, 1, false, LEVEL_UP_UNLOCK_TYPE)))
                   .Table("manor_structure", RowList<LevelConfig>(Level(0, 1), Level(0, 2), opening(1, 2),
                                                                  opening(1, 3), opening(8, 1))));
    city.List(2, Structure(0, 1));
    CityViewServices views;
    views.service = city.service.get();
    views.userData = city.user;
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCityUpLevel");
    Engine::GameObject* unlock = Engine::GameObject::Create("Unlock", root);
    Engine::GameObject::Create("Scroll", unlock)->AddComponent<Engine::UIWidget>()->width(440);
    Engine::GameObject* cell = Engine::GameObject::Create("Template", unlock);
    cell->AddComponent<Engine::UIWidget>()->width(80);
    Engine::GameObject::Create("Label", cell)->AddComponent<Engine::UILabel>();
    auto* panel = root->AddComponent<ImperialCityUpLevelPanelView>();
    panel->services = &views;
    // The window's parameters are a list with the structure id as its first entry. It is written
    // as std::int32_t because std::any gives its value back only for the exact type.
    panel->SetParameters(std::make_shared<std::vector<std::any>>(1, std::any(std::int32_t{0})));
    Engine::GameObject* scroll = unlock->FindChild("Scroll");
    ASSERT_EQ(scroll->Children().size(), 2u);
    const auto& cells = panel->UnlockCells();
    ASSERT_EQ(cells.size(), 2u);
    // The first cell starts at the left edge of the 440 wide list: -220 plus half its width of 80.
    // The next one follows after 98, the width plus a gap of 18.
    EXPECT_EQ(cells[0]->GetGameObject()->LocalPosition().x, 40 - 220);
    EXPECT_EQ(cells[1]->GetGameObject()->LocalPosition().x, 40 - 220 + 98);
    // rfind with position 0 can match only at the start, so the label has to begin with 3, the
    // highest level opened for kind 1.
    EXPECT_EQ(
        cells[0]->GetGameObject()->FindChild("Label")->GetComponent<Engine::UILabel>()->text().rfind("3", 0),
        0u);
}

TEST(ImperialCityUpLevelContent, WhenTheUnlockListStopsItsArrowsPointWhereMoreCellsLie) {
    Engine::Scene scene;
    scene.MakeActive();
    CityFixture city;
    std::vector<LevelConfig> levels;
    levels.push_back(Level(0, 1));
    levels.push_back(Level(0, 2));
    // Six kinds give six cells, 6 * 98 = 588 wide, so the 440 of the clip region cannot show them
    // together and at least one arrow is needed.
    for (std::int32_t kind = 1; kind <= 6; ++kind) {
        levels.push_back(Level(kind, 1));
        levels.back().openLevel(2);
    }
    city.Start(Bundle()
                   .Table("manor", RowList<InfoConfig>(Info(0, 0, 1, false, LEVEL_UP_UNLOCK_TYPE)))
                   .Table("manor_structure", levels));
    city.List(2, Structure(0, 1));
    CityViewServices views;
    views.service = city.service.get();
    views.userData = city.user;
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCityUpLevel");
    Engine::GameObject* unlock = Engine::GameObject::Create("Unlock", root);
    Engine::GameObject* scroll = Engine::GameObject::Create("Scroll", unlock);
    auto* clip = scroll->AddComponent<Engine::UIPanel>();
    clip->clipping = Engine::UIPanel::Clipping::SoftClip;
    // Centre and size of the visible part: it reaches from -220 to 220.
    clip->baseClipRegion = {0, 0, 440, 70};
    scroll->AddComponent<Engine::UIScrollView>();
    Engine::GameObject* cell = Engine::GameObject::Create("Template", unlock);
    cell->AddComponent<Engine::UIWidget>()->width(80);
    Engine::GameObject* left = Engine::GameObject::Create("LeftArrow", unlock);
    Engine::GameObject* right = Engine::GameObject::Create("RightArrow", unlock);
    auto* panel = root->AddComponent<ImperialCityUpLevelPanelView>();
    panel->services = &views;
    panel->SetParameters(std::make_shared<std::vector<std::any>>(1, std::any(std::int32_t{0})));
    ASSERT_EQ(panel->UnlockCells().size(), 6u); // 6 x 98 wide: more than the 440 shown
    // The cell centres start at -180 and end at 310. Unshifted, cells lie hidden on the right
    // only. Moved by -60 they run from -240 to 250 and stick out on both sides. Moved by -200 the
    // last centre is at 110, so nothing is left on the right.
    const struct {
        float shift;
        bool left, right;
    } cases[] = {{0, false, true}, {-60, true, true}, {-200, true, false}};
    for (const auto& c : cases) {
        // The cells are moved by hand and the stop handler is called directly. The arrows are
        // therefore judged by where the cells lie at that moment, with no scrolling or frames
        // involved.
        for (std::size_t i = 0; i < panel->UnlockCells().size(); ++i)
            panel->UnlockCells()[i]->GetGameObject()->SetLocalPosition(
                {40 - 220 + 98 * static_cast<float>(i) + c.shift, 0, 0});
        panel->onScrollViewStop();
        EXPECT_EQ(left->ActiveSelf(), c.left) << c.shift;
        EXPECT_EQ(right->ActiveSelf(), c.right) << c.shift;
    }
}

// A discount of 20 percent leaves 800 of the 1000 seconds. The bar shows the part already done, 1
// - 500 / 800 = 0.375; measured against the full 1000 it would jump to half at this point.
TEST(ImperialCityBuildBar, ADiscountedBuildOf1000SecondsWith500LeftIsAt0375) {
    const std::uint32_t total = ImperialCityStructureCell::BuildTotal(1000, 20);
    EXPECT_EQ(total, 800u);
    EXPECT_FLOAT_EQ(1.0f - 500.0f / static_cast<float>(total), 0.375f);
}

// A total of 0 would mean a division by zero. Such a build counts as finished, even when the
// countdown still claims 30 seconds.
TEST(ImperialCityBuildBar, ABuildOfNoTimeShowsAFullBar) {
    EXPECT_EQ(ImperialCityStructureCell::BuildFill(0, 0), 1.0f);
    EXPECT_EQ(ImperialCityStructureCell::BuildFill(30, 0), 1.0f);
}

// endTm is the time left, so the elapsed time is the maximum minus endTm: 3600 - 3599 = 1 second.
// With the whole hour left the line has text 728 and no bar. A missing endTm and 0 both show a
// full bar, and a maximum of 0 hours gives a full line without dividing.
TEST(ImperialCityGoldWindow, TheWindowLineIsFullAtTheMaximumRunsBelowAndNeverDividesByZero) {
    using Panel = ImperialCityUpLevelPanelView;
    const struct {
        std::optional<std::uint32_t> endTm;
        std::int32_t hours;
        int text;
        float fill;
        bool bar;
        const char* label;
    } cases[] = {{3600, 1, 728, 1.0f, false, "01:00:00/01:00:00"},
                 {3599, 1, 729, 1.0f / 3600.0f, true, "00:00:01/01:00:00"},
                 {{}, 1, 729, 1.0f, true, "01:00:00/01:00:00"},
                 {0, 1, 729, 1.0f, true, "01:00:00/01:00:00"},
                 {100, 0, 728, 1.0f, false, "00:00:00/00:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Panel::GoldWindow line = Panel::GoldWindowLine(c.endTm, c.hours);
        EXPECT_EQ(line.text, c.text);
        EXPECT_FLOAT_EQ(line.fill, c.fill);
        EXPECT_EQ(line.barShown, c.bar);
        EXPECT_EQ(line.label, c.label);
    }
}

// The panel's parts as its template gives them, by path.
ImperialCityUpLevelPanelView* MakeUpLevelPanel(CityViewServices& views) {
    // The panel looks its parts up by path, so the names and the nesting have to match. Label
    // appears twice, directly under GoldWindow and again under its Bar, and the two are different
    // texts.
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCityUpLevel");
    for (const char* path : {"UpLevelInfo", "UpLevelTime", "Cost", "Warning", "Title"})
        Engine::GameObject::Create(path, root)->AddComponent<Engine::UILabel>();
    Engine::GameObject::Create("TimeIcon", root)->AddComponent<Engine::UISprite>();
    Engine::GameObject::Create("CurrencyIcon", root)->AddComponent<Engine::UISprite>();
    Engine::GameObject::Create("StructureIcon", root)->AddComponent<CommonUI::UIImage>();
    Engine::GameObject* window = Engine::GameObject::Create("GoldWindow", root);
    Engine::GameObject::Create("Label", window)->AddComponent<Engine::UILabel>();
    Engine::GameObject* bar = Engine::GameObject::Create("Bar", window);
    bar->AddComponent<Engine::UIProgressBar>();
    Engine::GameObject::Create("Label", bar)->AddComponent<Engine::UILabel>();
    auto* panel = root->AddComponent<ImperialCityUpLevelPanelView>();
    panel->services = &views;
    return panel;
}

// The dwelling is at level 1, so the cost and time come from the row of level 2. That is the only
// row with a cost here, and reading the current level instead would show no amount.
TEST(ImperialCityUpLevelPanel, ThePanelShowsThePictureTheCostsCurrencyAndPlacesTheLinesByKind) {
    Engine::Scene scene;
    scene.MakeActive();
    CityFixture city;
    InfoConfig dwelling = Info(3, 1, 1);
    dwelling.upLevelPanelAssetName("T_ImperialCity_Dwelling");
    // The scale vector is optional in the row and has to be created before its parts can be set.
    dwelling.upLevelPanelAssetLocalScale = std::make_unique<Core::PB::CVector3>();
    dwelling.upLevelPanelAssetLocalScale->x(2);
    dwelling.upLevelPanelAssetLocalScale->y(2);
    dwelling.upLevelPanelAssetLocalScale->z(1);
    LevelConfig next = Level(1, 2);
    next.upLevelItemId(20013);
    next.upLevelItemCount(40);
    city.Start(
        Bundle()
            .Table("manor", RowList<InfoConfig>(Info(0, 0, 1), std::move(dwelling)))
            .Table("manor_structure", RowList<LevelConfig>(Level(0, 1), Level(1, 1), std::move(next))));
    city.List(2, Structure(0, 1), Structure(3, 1));
    CityViewServices views;
    views.service = city.service.get();
    views.userData = city.user;
    ImperialCityUpLevelPanelView* panel = MakeUpLevelPanel(views);
    panel->SetParameters(std::make_shared<std::vector<std::any>>(1, std::any(std::int32_t{3})));
    Engine::GameObject* root = panel->GetGameObject();
    ASSERT_EQ(panel->CurrentLayout(), ImperialCityUpLevelPanelView::Layout::UpLevel);
    auto* picture = root->GetComponentAt<CommonUI::UIImage>("StructureIcon");
    EXPECT_EQ(picture->LoadAssetName(), "T_ImperialCity_Dwelling");
    EXPECT_EQ(picture->GetGameObject()->LocalScale().x, 2.f);
    EXPECT_EQ(root->GetComponentAt<Engine::UISprite>("CurrencyIcon")->spriteName, "T_CommonUI_MoneyIcon12")
        << "iron, the item of currency slot 12";
    EXPECT_FALSE(root->FindChild("GoldWindow")->ActiveSelf());
    // The cost and the build time stand in the label's colour, their values in the value's.
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("Cost")->text(),
              "[D7BD70]" + views.Text(ImperialCityUpLevelPanelView::kCostText) + "[-][E88D21]40[-]");
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("UpLevelTime")->text(),
              "[D7BD70]" + views.Text(ImperialCityUpLevelPanelView::kTimeText) + "[-][E88D21]" +
                  Utils::TimeToString::ToDHMS(Level(1, 2).upLevelTime()) + "[-]");
    // A structure that is not a gold one uses the plain places; the gold test below expects the
    // other set for the same line.
    const auto at = [root](const char* path) { return root->FindChild(path)->LocalPosition(); };
    EXPECT_EQ(at("UpLevelInfo").y, ImperialCityUpLevelPanelView::kPlainPlaces.upLevelLine.y);
    EXPECT_EQ(at("UpLevelTime").x, ImperialCityUpLevelPanelView::kPlainPlaces.timeLine.x);
    EXPECT_EQ(at("TimeIcon").y, ImperialCityUpLevelPanelView::kPlainPlaces.timeIcon.y);
}

// The discount depends on the VIP row, so without it neither cost nor time can be worked out. The
// panel has to stop before it picks a layout, which leaves the cost text empty instead of showing
// an undiscounted value.
TEST(ImperialCityUpLevelPanel, WithoutTheVipLevelsRowThePanelShowsNothing) {
    Engine::Scene scene;
    scene.MakeActive();
    CityFixture city;
    city.Start(Bundle()
                   .Table("manor", RowList<InfoConfig>(Info(0, 0, 1), Info(3, 1, 1)))
                   .Table("manor_structure", RowList<LevelConfig>(Level(0, 1), Level(1, 1), Level(1, 2))));
    city.List(2, Structure(0, 1), Structure(3, 1));
    city.service->currentVip = [] { return static_cast<const Core::PB::VipConfig*>(nullptr); };
    CityViewServices views;
    views.service = city.service.get();
    views.userData = city.user;
    ImperialCityUpLevelPanelView* panel = MakeUpLevelPanel(views);
    panel->SetParameters(std::make_shared<std::vector<std::any>>(1, std::any(std::int32_t{3})));
    EXPECT_EQ(panel->CurrentLayout(), ImperialCityUpLevelPanelView::Layout::None);
    EXPECT_EQ(panel->GetGameObject()->GetComponentAt<Engine::UILabel>("Cost")->text(), "");
}

// What makes structure 5 a gold one is its level-up type; its kind, 3, has no part in it. With one
// VIP hour and 3599 seconds left the bar starts at 1 / 3600.
TEST(ImperialCityUpLevelPanel, AGoldStructuresWindowBarCountsTheElapsedTimeEverySecond) {
    Engine::Scene scene;
    scene.MakeActive();
    CityFixture city;
    city.vip.goldStructureMaxHours(1);
    city.Start(
        Bundle()
            .Table("manor", RowList<InfoConfig>(Info(0, 0, 1), Info(5, 3, 1, true, LEVEL_UP_GOLD_TYPE)))
            .Table("manor_structure", RowList<LevelConfig>(Level(0, 1), Level(3, 1), Level(3, 2))));
    Core::PB::ManorStructure gold = Structure(5, 1);
    gold.endTm(3599);
    city.List(2, Structure(0, 1), std::move(gold));
    CityViewServices views;
    views.service = city.service.get();
    views.userData = city.user;
    ImperialCityUpLevelPanelView* panel = MakeUpLevelPanel(views);
    panel->SetParameters(std::make_shared<std::vector<std::any>>(1, std::any(std::int32_t{5})));
    Engine::GameObject* root = panel->GetGameObject();
    auto* bar = root->GetComponentAt<Engine::UIProgressBar>("GoldWindow/Bar");
    auto* label = root->GetComponentAt<Engine::UILabel>("GoldWindow/Bar/Label");
    ASSERT_TRUE(bar->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->value(), 1.f / 3600.f);
    EXPECT_EQ(label->text(), "00:00:01/01:00:00");
    EXPECT_EQ(root->FindChild("UpLevelInfo")->LocalPosition().y,
              ImperialCityUpLevelPanelView::kGoldPlaces.upLevelLine.y);
    // The tick reaches the panel through the city service: one second less is left, so the bar and
    // its label move on to 2 seconds without the panel being opened again.
    city.RunSecond();
    EXPECT_FLOAT_EQ(bar->value(), 2.f / 3600.f);
    EXPECT_EQ(label->text(), "00:00:02/01:00:00");
}

} // namespace
} // namespace Vek::Module::ImperialCity::Test

namespace Vek::Module::ImperialCity::Test {
namespace {

// An automatic guide's pointer as a template holds it, and the guide's binding of it.
class FakeCityAutoView : public Engine::CloneableComponent<FakeCityAutoView>, public UI::IAutoGuideView {
public:
    // itemId is handed out as the guide step and element as the structure the pointer belongs to.
    int itemId = 0, element = 0;
    int step() const override { return itemId; }
    int varId() const override { return element; }
    Engine::Component& AsComponent() override { return *this; }
    void Play() override {}
    void End() override {}
};

// Stands in for a guide that owns the listed steps. BindView refuses foreign steps and writes down
// those it accepted, so a test can see which pointers the screen offered and the guide took.
struct FakeCityAutoData : UI::IAutoGuideData {
    std::vector<int> steps;
    std::vector<int> bound;
    bool BindView(int uuid, UI::IAutoGuideView&) override {
        if (std::find(steps.begin(), steps.end(), uuid) == steps.end()) return false;
        bound.push_back(uuid);
        return true;
    }
};

// Three pointers cover the outcomes: one with a known step and structure, one whose step belongs
// to another guide, and one whose step is known but whose structure is not on the map.
TEST_F(CityViewsTest, AnAutomaticGuidesPointerMovesOntoItsStructureWhoseImageTakesTheMasksTouches) {
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    Engine::GameObject* map = Engine::GameObject::Create("Map", root);
    Engine::GameObject::Create("StructureContainer", map);
    Engine::GameObject* cellTemplate = Engine::GameObject::Create("CellTemplate", root);
    Engine::GameObject::Create("Image", cellTemplate);
    cellTemplate->AddComponent<ImperialCityStructureCell>();
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    BuildMap(*view, {{0, {}}, {12, {200.f, -100.f, 0.f}}});

    Engine::GameObject* pointers = Engine::GameObject::Create("AutoGuides", root);
    auto pointer = [pointers](int itemId, int element) {
        Engine::GameObject* object = Engine::GameObject::Create("AutoGuide", pointers);
        object->SetLocalPosition({0, 70, 0}); // above its target, as the templates place it
        auto* made = object->AddComponent<FakeCityAutoView>();
        made->itemId = itemId;
        made->element = element;
        return made;
    };
    FakeCityAutoView* onForge = pointer(1001, 12);
    FakeCityAutoView* otherGuide = pointer(2001, 0); // a step of another guide: left alone
    FakeCityAutoView* noStructure = pointer(1002, 99);
    FakeCityAutoData data;
    data.steps = {1001, 1002};
    view->setAutoGuideView({onForge, otherGuide, noStructure}, data);

    // Step 1002 is in the guide's list, yet it is missing here: without a cell for structure 99
    // the pointer is not offered for binding.
    EXPECT_EQ(data.bound, std::vector<int>{1001});
    Engine::GameObject* forgeImage = view->GetStructureCell(12)->GetGameObject()->FindChild("Image");
    EXPECT_NE(forgeImage->GetComponent<UI::AutoGuideObj>(), nullptr);
    EXPECT_EQ(
        view->GetStructureCell(0)->GetGameObject()->FindChild("Image")->GetComponent<UI::AutoGuideObj>(),
        nullptr);
    // The pointer becomes a child of the cell, so it moves with the map. Its own offset is kept,
    // which puts it 70 above the structure's image.
    EXPECT_EQ(onForge->GetGameObject()->Parent(), view->GetStructureCell(12)->GetGameObject());
    EXPECT_FLOAT_EQ(onForge->GetGameObject()->Position().x, forgeImage->Position().x);
    EXPECT_FLOAT_EQ(onForge->GetGameObject()->Position().y, forgeImage->Position().y + 70.f);
    EXPECT_EQ(otherGuide->GetGameObject()->Parent(), pointers);
}

using Hero::Testing::RecordingGuideScenario;
using Hero::Testing::RecordingGuideView;

// A pointer finds its target by its variable: 12 is the structure with that id and 175 the button
// of option 75. A step with a place of its own uses that place; otherwise the pointer keeps its
// offset.
TEST_F(CityViewsTest, GuidePointersSitOnTheirStructureOrOptionByTheirStepAndGoWithTheScenario) {
    Engine::GameObject* root = Engine::GameObject::Create("ImperialCity");
    Engine::GameObject* map = Engine::GameObject::Create("Map", root);
    Engine::GameObject::Create("StructureContainer", map);
    Engine::GameObject* cellTemplate = Engine::GameObject::Create("CellTemplate", root);
    Engine::GameObject::Create("Image", cellTemplate);
    cellTemplate->AddComponent<ImperialCityStructureCell>();
    ImperialCityOptionView* options = OptionView();
    options->GetGameObject()->SetParent(root);
    auto* view = root->AddComponent<ImperialCityPanelView>();
    view->services = &views;
    BuildMap(*view, {{12, {200.f, -100.f, 0.f}}});
    // The buttons have to exist before setView runs, because the pointer for option 75 looks for
    // its button there and then.
    options->ShowView(12, std::vector<std::int32_t>{18, 75});

    const auto pointer = [root](int element, int step, Engine::Vector3 at) {
        Engine::GameObject* object = Engine::GameObject::Create("Quide", root);
        object->SetLocalPosition(at);
        auto* made = object->AddComponent<RecordingGuideView>();
        made->variable = element;
        made->step = step;
        return made;
    };
    RecordingGuideView* onForge = pointer(12, 2303, {});          // a listed step: its place
    RecordingGuideView* onOption = pointer(175, 301, {0, 70, 0}); // option 75, its template's offset
    RecordingGuideView* nowhere = pointer(13, 1103, {5, 5, 0});   // no such structure: left alone
    RecordingGuideScenario scenario;
    view->setView({onForge, onOption, nowhere}, scenario);

    Engine::GameObject* forgeImage = view->GetStructureCell(12)->GetGameObject()->FindChild("Image");
    Engine::GameObject* option75 = options->GetOptionCell(75)->GetGameObject();
    ASSERT_NE(onForge->sObject(), nullptr);
    EXPECT_EQ(onForge->sObject()->GetGameObject(), forgeImage);
    EXPECT_TRUE(onForge->sObject()->closeOnClick) << "a structure's highlight ends its step on a click";
    // Step 2303 puts the pointer 15 to the left of the structure's image and 16 above it, although
    // the pointer itself was made with no offset.
    EXPECT_FLOAT_EQ(onForge->GetGameObject()->Position().x, forgeImage->Position().x - 15.f);
    EXPECT_FLOAT_EQ(onForge->GetGameObject()->Position().y, forgeImage->Position().y + 16.f);
    ASSERT_NE(onOption->sObject(), nullptr);
    EXPECT_EQ(onOption->sObject()->GetGameObject(), option75);
    // An option button does not hold its report back the way a structure does, so the flag stays
    // off.
    EXPECT_FALSE(onOption->sObject()->closeOnClick);
    EXPECT_FLOAT_EQ(onOption->GetGameObject()->Position().y, option75->Position().y + 70.f);
    EXPECT_EQ(nowhere->sObject(), nullptr);
    EXPECT_EQ(nowhere->GetGameObject()->LocalPosition(), (Engine::Vector3{5, 5, 0}));

    // The scenario's end takes the pointers and the targets' markers away.
    ASSERT_EQ(scenario.ended.size(), 1u);
    // setView registered one callback for the end of the scenario. Calling it starts the clean-up,
    // and the frame after it completes the removal of the pointers and of both markers.
    scenario.ended.front()();
    scene.RunFrame();
    EXPECT_EQ(forgeImage->GetComponent<UI::ScenarioObject>(), nullptr);
    EXPECT_EQ(option75->GetComponent<UI::ScenarioObject>(), nullptr);
    // The lookup by name finds none of the three, so the pointer that never had a target is taken
    // away as well.
    EXPECT_EQ(root->FindChild("Quide"), nullptr);
}

} // namespace
} // namespace Vek::Module::ImperialCity::Test

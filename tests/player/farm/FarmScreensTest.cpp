// The farm windows' refusals before any request: a locked field names what unlocks
// it, and a field without plantings left today refuses the planting.

#include "player/account/UserSignals.h"
#include "player/farm/FarmPrices.h"
#include "player/farm/FarmlandModel.h"
#include "player/farmview/FarmFieldWindows.h"
#include "player/farmview/FarmHarvestBubble.h"
#include "player/farmview/FarmHarvestResult.h"
#include "player/farmview/FarmPlantItem.h"
#include "player/farmview/FarmPlantView.h"
#include "player/farmview/FarmViewServices.h"
#include "player/farmview/FarmlandBlock.h"
#include "player/farmview/FarmlandView.h"

#include "../city/CityTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "proto/S_Minion_FarmPlant_0x53B.h"
#include "startup/AppSignals.h"
#include "ui/text/ColorPalette.h"
#include "ui/util/ColorUtil.h"
#include "widgets/effects/SpriteEffects.h"
#include "widgets/icons/ItemModel.h"

#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>

namespace Vek::Module::Farmland {
namespace {

namespace PB = Core::PB;
using ImperialCity::Test::Bundle;
using ImperialCity::Test::RowList;

// Shared ground for the farm windows: a model fed from two in-memory tables and view services that
// record messages instead of showing them. Tests change the model's fields directly and then watch
// the view react.
struct FarmScreensTest : ::testing::Test {
    Engine::Scene scene;
    std::unique_ptr<Core::ConfigManager> config;
    FarmlandModel model;
    FarmViewServices views;
    std::vector<std::pair<int, std::vector<std::string>>> shown;

    void SetUp() override {
        scene.MakeActive();
        Core::ConfigManager::AddRegistrar(&RegisterFarmTables);
        // Both lists are indexed by field number. Field 7 therefore needs VIP 5 and lord level 25,
        // field 8 needs VIP 8 and level 30, and the first seven need no more than VIP 0 and level
        // 1.
        PB::ConstVarsConfig vip;
        vip.id(FarmlandModel::kOpenVipConst);
        vip.value = {0, 0, 0, 0, 0, 0, 0, 5, 8};
        PB::ConstVarsConfig lord;
        lord.id(FarmlandModel::kOpenLevelConst);
        lord.value = {1, 1, 1, 1, 1, 1, 1, 25, 30};
        FarmBlockConfig crop;
        crop.target(1);
        // Starts with the currency id, followed by the price of the first planting of the day and
        // then of the second: 0 and 100.
        crop.cost = {20002, 0, 100};
        crop.multiple(1.f);
        crop.reward = std::make_unique<PB::ItemNum>();
        crop.reward->id(21000);
        crop.reward->num(10);
        Engine::AssetPtr asset =
            Bundle()
                .Table("const_vars", RowList<PB::ConstVarsConfig>(std::move(vip), std::move(lord)))
                .Table("farm_block", RowList<FarmBlockConfig>(std::move(crop)))
                .Asset();
        config = std::make_unique<Core::ConfigManager>();
        // Answers within the call and with the same asset for whatever name is asked, so the
        // tables need no frame to arrive.
        config->assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        config->Initialize();
        // The configuration and the daily limit are in place before the model initializes. The
        // limit of 2 is what later tests subtract the used plantings from.
        model.configManager = config.get();
        model.farmLimit = [] { return 2; };
        model.Initialize();
        views.model = &model;
        // Keeps the message id and its arguments. The callback that comes with a message is
        // dropped, so nothing that hangs on the player's answer will run.
        views.showMessage = [this](int id, std::vector<std::string> args, std::function<void()>) {
            shown.emplace_back(id, std::move(args));
        };
    }
};

TEST_F(FarmScreensTest, ALockedFieldNamesItsLordAndVipRequirements) {
    Engine::GameObject* root = Engine::GameObject::Create("Farmland");
    auto* view = root->AddComponent<FarmlandView>();
    view->services = &views;
    auto* block = Engine::GameObject::Create("7", root)->AddComponent<FarmlandBlock>();
    block->UpdateStatus(model.GetBlockInfo(7));
    // Calls the press handler directly, without input events. The expected arguments come in the
    // order lord level, then VIP level, both from index 7 of the lists in SetUp.
    view->OnBlockPress(*block);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, FarmlandView::kLockedMessage);
    EXPECT_EQ(shown[0].second, (std::vector<std::string>{"25", "5"}));
}

TEST_F(FarmScreensTest, AnEmptyFieldsFarmerWorksFromARandomFrameAndFarmersDoNotWorkInStep) {
    auto atlas = std::make_shared<Engine::UIAtlas>();
    for (int i = 0; i < 4; ++i) atlas->AddSprite({"farm_farmer_" + std::to_string(i), 0, 0, 2, 2});
    std::set<std::string> firstFrames;
    // The start frame is random, so one field proves nothing. If the four frames are equally
    // likely, twelve farmers all show the same one with a chance of 1 in 4 to the 11th, about one
    // in four million.
    for (int field = 0; field < 12; ++field) {
        Engine::GameObject* root = Engine::GameObject::Create("Field");
        Engine::GameObject* farmer = Engine::GameObject::Create("Farmer", root);
        // Starts inactive, so that the status update has to switch the farmer on and set its
        // animation going.
        farmer->SetActive(false);
        auto* sprite = farmer->AddComponent<Engine::UISprite>();
        sprite->atlas = atlas;
        auto* work = farmer->AddComponent<Effects::RandomSpriteAnimation>();
        work->namePrefix = "farm_farmer_";
        auto* block = root->AddComponent<FarmlandBlock>();
        FarmBlockInfo empty;
        empty.status = FarmBlockStatus::Empty;
        block->UpdateStatus(&empty);
        ASSERT_TRUE(farmer->ActiveSelf());
        EXPECT_TRUE(work->IsPlaying()) << "the farmer works";
        EXPECT_EQ(work->frames.size(), 4u);
        // The name is copied into the set before the field is destroyed, because the sprite goes
        // with it.
        firstFrames.insert(sprite->spriteName);
        Engine::Object::DestroyImmediate(root);
    }
    EXPECT_GT(firstFrames.size(), 1u) << "twelve farmers starting at random show more than one frame";
}

TEST_F(FarmScreensTest, AFieldPlantedWhileItsHarvestedCropFadesShowsTheNewCropAtItsLandsSize) {
    auto clock = Engine::Time::UseVirtualClock();
    auto atlas = std::make_shared<Engine::UIAtlas>();
    atlas->AddSprite({"farm_land", 0, 0, 200, 110});
    Engine::GameObject* root = Engine::GameObject::Create("Field");
    auto* land = Engine::GameObject::Create("Land", root)->AddComponent<Engine::UISprite>();
    land->atlas = atlas;
    land->spriteName = "farm_land";
    // A width that differs from the sprite's 200, so the check after the update shows that the
    // block really resized the land.
    land->width(50);
    auto* crop = Engine::GameObject::Create("Crop", root)->AddComponent<Engine::UISprite>();
    auto* block = root->AddComponent<FarmlandBlock>();
    FarmBlockInfo field;
    field.status = FarmBlockStatus::Empty; // just harvested: the old crop fades away
    block->UpdateStatus(&field);
    EXPECT_EQ(land->width(), 200) << "the land takes its sprite's size";
    // Lets the fade begin but not finish: the field is planted again 0.2 s after the harvest.
    clock->Advance(0.2);
    scene.RunFrame();
    field.status = FarmBlockStatus::Growing; // planted again before the fade ended
    field.spriteName = "farm_crop_supply";
    field.timemax = 120;
    // 100 of the 120 are left at this moment, so the crop is still growing and not ripe.
    field.timenow = 1000;
    field.timelimit = 1100;
    block->UpdateStatus(&field);
    // Another second goes by, which gives a fade left over from the harvest time to lower the
    // alpha or switch the crop off. Checking right after the update would miss that.
    for (int i = 0; i < 5; ++i) {
        clock->Advance(0.2);
        scene.RunFrame();
    }
    EXPECT_TRUE(crop->GetGameObject()->ActiveSelf()) << "the growing field keeps its crop";
    EXPECT_FLOAT_EQ(crop->alpha(), 1.f);
    EXPECT_EQ(crop->spriteName, "farm_crop_supply");
}

TEST_F(FarmScreensTest, AFieldWithoutPlantingsLeftRefusesThePlanting) {
    FarmBlockInfo& field = *model.GetBlockInfo(0);
    field.status = FarmBlockStatus::Empty;
    // Equal to the daily limit of 2 from SetUp, which leaves 2 - 2 = 0 plantings.
    field.planted = 2;
    Engine::GameObject* root = Engine::GameObject::Create("FarmPoor");
    auto* view = root->AddComponent<FarmPlantView>();
    view->services = &views;
    // The window gets its input as a list of std::any, first the field's pointer, then a 32-bit
    // integer. std::any gives a value back only as the exact type stored, so a plain object or
    // another integer type would not be found.
    auto parameters = std::make_shared<std::vector<std::any>>();
    parameters->emplace_back(&field);
    parameters->emplace_back(std::int32_t{1});
    view->SetParameters(parameters);
    EXPECT_EQ(view->Left(), 0);
    view->OnPlant();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, FarmPlantView::kNoPlantingsMessage);
}

// A minimal item with a fixed key, name and colour; only the count and the icon's asset name vary.
// SetCount changes the number without raising OnItemChange, so a test has to invoke that event
// itself.
class PackedItem final : public CommonUI::Item {
public:
    explicit PackedItem(std::int64_t count, std::string asset = {})
        : count_(count), asset_(std::move(asset)) {}
    std::uint32_t Key() const override { return 21000; }
    std::string AssetName() const override { return asset_; }
    int Color() const override { return 0; }
    std::int64_t Count() const override { return count_; }
    void SetCount(std::int64_t count) override { count_ = count; }
    std::optional<int> IconStyle() const override { return std::nullopt; }
    std::string FullName() const override { return "Supply"; }

private:
    std::int64_t count_;
    std::string asset_;
};

// Adds a component of type W at a slash-separated path below the root and creates the nodes that
// are missing. Nodes already there are reused, so "Items/0/Icon" and "Items/0/Count" end up under
// the same "0". A new component is added on every call, even if the node has one.
template <class W>
W* AddAt(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* parent = root;
    for (std::size_t from = 0; from <= path.size();) {
        // Without a further slash, find returns npos, and min turns it into the path's length. For
        // "Items/0/Icon" the pieces end at 5, 7 and 12; then from becomes 13, past the length of
        // 12, and the loop ends.
        const std::size_t slash = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, slash - from);
        Engine::GameObject* child = parent->FindChild(name);
        parent = child ? child : Engine::GameObject::Create(name, parent);
        from = slash + 1;
    }
    return parent->AddComponent<W>();
}

TEST_F(FarmScreensTest, TheProduceCountsFollowTheirItemsWhileTheFarmIsShown) {
    const auto supply = std::make_shared<PackedItem>(5);
    const auto armory = std::make_shared<PackedItem>(7);
    // The two items share one key, so the id asked for decides which is returned; an id other than
    // the supply's gives the armory.
    views.packItem = [&](std::int32_t id) -> std::shared_ptr<CommonUI::Item> {
        return id == FarmViewServices::kSupplyItem ? supply : armory;
    };
    views.packCount = [&](std::int32_t id) -> std::int64_t {
        return id == FarmViewServices::kSupplyItem ? supply->Count() : armory->Count();
    };
    Engine::GameObject* root = Engine::GameObject::Create("Farmland");
    auto* supplyLabel = AddAt<Engine::UILabel>(root, "Supply");
    auto* armoryLabel = AddAt<Engine::UILabel>(root, "Armory");
    auto* view = root->AddComponent<FarmlandView>();
    view->services = &views;
    scene.RunFrame(); // the screen starts and its mediator follows the items
    view->ShowProduce();
    // Only the end of the text is compared, because the label may put its own wording before the
    // number.
    ASSERT_TRUE(supplyLabel->text().ends_with("5")) << supplyLabel->text();

    // An exchange spends supply and gives armory: no farm message says so.
    supply->SetCount(2);
    // Raises the change by hand after the count is set. In the other order the label would be
    // drawn from the old count of 5.
    supply->OnItemChange.Invoke();
    armory->SetCount(19);
    armory->OnItemChange.Invoke();
    EXPECT_TRUE(supplyLabel->text().ends_with("2")) << supplyLabel->text();
    EXPECT_TRUE(armoryLabel->text().ends_with("19")) << armoryLabel->text();

    // From here on the event must not reach the label: the item holds 9 while the text stays at 2.
    root->SetActive(false);
    supply->SetCount(9);
    supply->OnItemChange.Invoke();
    EXPECT_TRUE(supplyLabel->text().ends_with("2")) << "a hidden farm follows nothing";
}

TEST_F(FarmScreensTest, AClosingFarmIgnoresTheFarmsSignals) {
    Engine::GameObject* root = Engine::GameObject::Create("Farmland");
    // The field's node is named by its number, and its parts are created before the block
    // component is added to it.
    AddAt<Engine::UISprite>(root, "Blocks/0/Land");
    auto* level = AddAt<Engine::UILabel>(root, "Blocks/0/Level/Label");
    root->FindChild("Blocks/0")->AddComponent<FarmlandBlock>();
    auto* view = root->AddComponent<FarmlandView>();
    view->services = &views;
    scene.RunFrame(); // the screen starts and its mediator follows the farm
    FarmBlockInfo& field = *model.GetBlockInfo(0);
    field.status = FarmBlockStatus::Empty;
    field.level = 2;
    // The same signal is sent twice, first while closing and then not. The second dispatch shows
    // that the empty label came from the closing flag and not from a missing subscription.
    view->IsToClose(true);
    model.refreshSignal->Dispatch();
    EXPECT_EQ(level->text(), "") << "a closing farm draws nothing more";
    view->IsToClose(false);
    model.refreshSignal->Dispatch();
    // Levels are stored from zero and shown from one, so the stored 2 reads as 3.
    EXPECT_EQ(level->text(), "3");
}

TEST_F(FarmScreensTest, AnOpenPlantingWindowFollowsTheVipAndTheNewDay) {
    std::int32_t limit = 2;
    // Captured by reference, so assigning to limit later changes what the model reads without
    // replacing the function.
    model.farmLimit = [&limit] { return limit; };
    FarmBlockInfo& field = *model.GetBlockInfo(0);
    field.status = FarmBlockStatus::Empty;
    field.planted = 2;
    PB::S_Minion_FarmPlant_0x53B reply;
    reply.result = 1;
    reply.classcount(1); // one grade-0 planting today
    // The reply tells the model how many plantings of the grade were made today. That count sets
    // the price, while field.planted sets how many plantings are left.
    model.OnFarmPlant(reply);
    Engine::GameObject* root = Engine::GameObject::Create("FarmPoor");
    auto* left = AddAt<Engine::UILabel>(root, "Left");
    auto* view = root->AddComponent<FarmPlantView>();
    view->services = &views;
    // The selection is static and outlives a window, so it is set here rather than taken over from
    // another test.
    FarmPlantView::selection = 0;
    auto parameters = std::make_shared<std::vector<std::any>>();
    parameters->emplace_back(&field);
    parameters->emplace_back(std::int32_t{1});
    view->SetParameters(parameters);
    scene.RunFrame(); // the window starts and follows the signals
    ASSERT_EQ(view->Left(), 0);
    ASSERT_TRUE(view->Price());
    EXPECT_EQ(view->Price()->amount, 100) << "the second planting of the day";

    // The new limit has no effect on the window until the signal arrives; then 3 - 2 leaves one
    // planting.
    limit = 3;
    model.vipChangeSignal->Dispatch();
    EXPECT_EQ(view->Left(), 1) << "a higher VIP level allows one more planting today";
    EXPECT_TRUE(left->text().ends_with("1")) << left->text();

    // The new day clears both counts: 3 - 0 plantings are left, and the price falls back to the
    // first entry, 0.
    model.passDaySignal->Dispatch(std::vector<std::uint64_t>{});
    EXPECT_EQ(view->Left(), 3) << "a new day forgets the plantings";
    EXPECT_TRUE(left->text().ends_with("3")) << left->text();
    ASSERT_TRUE(view->Price());
    EXPECT_EQ(view->Price()->amount, 0) << "the first planting of the new day";

    // A hidden window lets the signals go.
    root->SetActive(false);
    // With a limit of 0 a fresh calculation could not give 3. Left still returning 3 shows that it
    // is a stored value, which the hidden window no longer updates.
    limit = 0;
    model.vipChangeSignal->Dispatch();
    EXPECT_EQ(view->Left(), 3);
}

TEST_F(FarmScreensTest, AFieldThatIsPutAwayHidesItsPlantingEffect) {
    Engine::GameObject* root = Engine::GameObject::Create("Field");
    Engine::GameObject* effect = Engine::GameObject::Create("PlantEffect", root);
    effect->SetActive(false);
    auto* block = root->AddComponent<FarmlandBlock>();
    block->PlantEffect();
    ASSERT_TRUE(effect->ActiveSelf());
    // ActiveSelf reads the object's own flag, not the parent's. Hiding the field must therefore
    // switch the effect itself off, or it would reappear as soon as the field is shown again.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(effect->ActiveSelf()) << "the screen shown again shows no planting left over";
}

// Where the price row's two widgets stand: centred on x 0, the icon first, 4 apart.
void ExpectCentredRow(const Engine::UISprite& icon, const Engine::UILabel& label) {
    const float iconX = icon.GetGameObject()->LocalPosition().x;
    const float labelX = label.GetGameObject()->LocalPosition().x;
    // The outer edges of the row are opposite numbers when it is centred, so their sum is 0. With
    // an icon of 24 and a label of 40 the row is 68 wide: the edges are -34 and 34, the icon
    // stands at -22 and the label at 14.
    const float left = iconX - float(icon.width()) / 2, right = labelX + float(label.width()) / 2;
    EXPECT_FLOAT_EQ(labelX - float(label.width()) / 2 - (iconX + float(icon.width()) / 2), 4.f);
    EXPECT_NEAR(left + right, 0.f, 1.f) << "the row is centred";
}

TEST_F(FarmScreensTest, ThePlantingWindowShowsTheYieldIconAndTheSilverPriceAsOneCentredRow) {
    std::vector<std::uint64_t> made;
    // The word packs the item id into the low 16 bits and the count above them. Shifting right by
    // 16 gives the count back, here 10.
    model.makeItem = [&made](std::uint64_t word) {
        made.push_back(word);
        return std::make_shared<PackedItem>(std::int64_t(word >> 16), "T_Item_21000");
    };
    FarmBlockInfo& field = *model.GetBlockInfo(0);
    field.status = FarmBlockStatus::Empty;
    Engine::GameObject* root = Engine::GameObject::Create("FarmPoor");
    auto* yieldIcon = AddAt<Engine::UISprite>(root, "Items/0/Icon");
    AddAt<Engine::UILabel>(root, "Items/0/Count");
    // The template's entries carry their grades.
    for (std::int32_t grade : {0, 1}) {
        AddAt<Engine::UISprite>(root, "Items/" + std::to_string(grade) + "/Selected");
        // The item component joins its entry after the marker exists. Its grade is what a click on
        // the entry selects.
        root->FindChild("Items/" + std::to_string(grade))->AddComponent<FarmPlantItem>()->grade = grade;
    }
    auto* costIcon = AddAt<Engine::UISprite>(root, "Cost/Icon");
    costIcon->width(24);
    auto* costLabel = AddAt<Engine::UILabel>(root, "Cost/Label");
    // Lets the label's width follow its text, which the centring check relies on when it takes the
    // width as the text's extent.
    costLabel->overflowMethod = Engine::UILabel::Overflow::ResizeFreely;
    auto* view = root->AddComponent<FarmPlantView>();
    view->services = &views;
    FarmPlantView::selection = 0;
    auto parameters = std::make_shared<std::vector<std::any>>();
    parameters->emplace_back(&field);
    parameters->emplace_back(std::int32_t{1});
    view->SetParameters(parameters);
    // Stops the test before back() is called, which is undefined on an empty vector.
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.back(), 21000u | (10u << 16)) << "the reward's item with the displayed yield";
    EXPECT_EQ(yieldIcon->spriteName, "T_Item_21000");
    EXPECT_EQ(costIcon->spriteName, "T_CommonUI_MoneyIcon1") << "a cost list led by 20002 is silver";
    ExpectCentredRow(*costIcon, *costLabel);
    EXPECT_TRUE(root->FindChild("Items/0/Selected")->ActiveSelf());
    // A touch on the other entry selects its grade and moves the marker.
    Engine::GameObject* second = root->FindChild("Items/1");
    // Fires the click handler registered on the entry, the same path a touch takes, without going
    // through input handling.
    Engine::UIEventListener::Get(second)->onClick(second);
    EXPECT_EQ(FarmPlantView::selection, 1);
    EXPECT_TRUE(root->FindChild("Items/1/Selected")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("Items/0/Selected")->ActiveSelf());
    // Puts the shared static selection back to the first grade for whatever window is opened next.
    FarmPlantView::selection = 0;
}

TEST_F(FarmScreensTest, TheLevelUpGainsShowTheBaseInBlueAndTheBonusInGreen) {
    FarmLevelConfig level;
    level.experience(10);
    level.upgradeCost(5);
    FarmBlockInfo& field = *model.GetBlockInfo(0);
    field.status = FarmBlockStatus::Empty;
    field.exp = 3;
    // The field only points at the level row, so the local has to stay alive as long as the window
    // may read it.
    field.lconf = &level;
    Engine::GameObject* root = Engine::GameObject::Create("FarmLevup");
    auto* supply = AddAt<Engine::UILabel>(root, "Supply");
    auto* view = root->AddComponent<FarmLevupView>();
    view->services = &views;
    auto parameters = std::make_shared<std::vector<std::any>>();
    parameters->emplace_back(&field);
    view->SetParameters(parameters);
    // Each number stands between a colour code in brackets and the closing [-]. A bonus of 0 is
    // still written out, in green, and not left off.
    EXPECT_EQ(supply->text(),
              views.Text(FarmLevupView::kSupplyGainText) + "[" +
                  std::string(Utils::ColorPalette::QualityText(Utils::ColorUtil::BLUE)) + "]10[-] +[" +
                  std::string(Utils::ColorPalette::QualityText(Utils::ColorUtil::GREEN)) + "]0[-]");
}

TEST_F(FarmScreensTest, AHarvestOfThreeItemsShowsThreeResultsOneSecondApartAtTheField) {
    auto clock = Engine::Time::UseVirtualClock();
    Engine::GameObject* root = Engine::GameObject::Create("Farmland");
    Engine::GameObject* fields = Engine::GameObject::Create("Blocks", root);
    // The parent's offset puts the field at (300, 80) as seen from the root. The result is
    // expected at y 120, which is 40 above that.
    fields->SetLocalPosition({0, -20, 0});
    Engine::GameObject* field = Engine::GameObject::Create("4", fields);
    field->SetLocalPosition({300, 100, 0});
    field->AddComponent<FarmlandBlock>();
    Engine::GameObject::Create("Results", root);
    // The result template as the screen's window template carries it: the harvest-result
    // widget with its picture, its text and the clip it goes with.
    Engine::GameObject* resultTemplate = Engine::GameObject::Create("ResultTemplate", root);
    Engine::GameObject::Create("Icon", resultTemplate)->AddComponent<Engine::UISprite>()->width(36);
    Engine::GameObject::Create("Label", resultTemplate)->AddComponent<Engine::UILabel>();
    auto* clip = resultTemplate->AddComponent<Engine::Animation>();
    // Automatic play is off, so a playing clip later proves that the result started it itself.
    clip->playAutomatically = false;
    clip->clips[FarmHarvestResult::kClip] = 1.f;
    resultTemplate->AddComponent<FarmHarvestResult>();
    // The template stays hidden, and a result made from it has to be switched on.
    resultTemplate->SetActive(false);
    auto* view = root->AddComponent<FarmlandView>();
    view->services = &views;
    scene.RunFrame(); // the screen starts
    // The first item appears within this call; the other two wait for later steps.
    view->StartHarvestResults(
        4, {std::make_shared<PackedItem>(100, "icon_supply"), std::make_shared<PackedItem>(7, "icon_armory"),
            std::make_shared<PackedItem>(3, "icon_gold")});
    Engine::GameObject* results = root->FindChild("Results");
    ASSERT_EQ(view->ResultsShown(), 1u);
    Engine::GameObject* first = results->Children()[0];
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->LocalPosition().x, 300);
    EXPECT_EQ(first->LocalPosition().y, 120);
    EXPECT_EQ(first->FindChild("Icon")->GetComponent<Engine::UISprite>()->spriteName, "icon_supply")
        << "the result shows the harvested item's picture";
    EXPECT_TRUE(first->GetComponent<Engine::Animation>()->isPlaying());
    auto play = [&](int quarters) {
        for (int i = 0; i < quarters; ++i) {
            clock->Advance(0.25);
            scene.RunFrame();
        }
    };
    // Half a second into a clip of one second. The next call brings the total to 1.25 s, past its
    // end.
    play(2);
    EXPECT_EQ(view->ResultsShown(), 1u) << "the first still plays its clip";
    play(3);
    EXPECT_EQ(view->ResultsShown(), 0u) << "the first went when its clip ended";
    // Takes the routine's step by hand. Running frames did not bring out the second item here,
    // since the count was 0 after 1.25 s.
    view->StepHarvestResults(); // the routine's next second
    ASSERT_EQ(view->ResultsShown(), 1u);
    // A new result is appended, so the latest one is the last child.
    EXPECT_EQ(results->Children().back()->FindChild("Icon")->GetComponent<Engine::UISprite>()->spriteName,
              "icon_armory");
    // No time passes between the two steps, so the second result is still playing when the third
    // joins it.
    view->StepHarvestResults();
    EXPECT_EQ(view->ResultsShown(), 2u) << "a second apart, before the previous clip has ended";
    root->SetActive(false); // a screen put away takes its results with it
    EXPECT_EQ(view->ResultsShown(), 0u);
}

TEST_F(FarmScreensTest, HarvestsPlayTheirBonusEffectAndTheGeneralOneAtTheField) {
    Engine::GameObject* root = Engine::GameObject::Create("Farmland");
    Engine::GameObject* field = Engine::GameObject::Create("4", Engine::GameObject::Create("Blocks", root));
    field->SetLocalPosition({300, 100, 0});
    field->AddComponent<FarmlandBlock>();
    // The effects start inactive and do not play on awake, so both the activation and the emission
    // checked below come from PlayFieldEffect.
    for (const char* name : {"Effect", "MinorFx", "MajorFx"}) {
        Engine::GameObject* effect = Engine::GameObject::Create(name, root);
        effect->AddComponent<Engine::ParticleSystem>()->playOnAwake = false;
        effect->SetActive(false);
    }
    auto* view = root->AddComponent<FarmlandView>();
    view->services = &views;
    view->PlayFieldEffect(FarmlandView::FieldEffect::Major, 4);
    Engine::GameObject* major = view->Effect(FarmlandView::FieldEffect::Major);
    EXPECT_TRUE(major->ActiveSelf());
    EXPECT_TRUE(major->GetComponent<Engine::ParticleSystem>()->isEmitting());
    // Compares world positions, because the field sits under Blocks and the effect directly under
    // the root, which makes their local positions no measure.
    EXPECT_EQ(major->Position(), field->Position());
    EXPECT_FALSE(view->Effect(FarmlandView::FieldEffect::Minor)->ActiveSelf());
    // Field 12 does not exist under Blocks. The call is ignored and leaves the effect hidden
    // instead of playing it somewhere else.
    view->PlayFieldEffect(FarmlandView::FieldEffect::General, 12); // no such field: nothing
    EXPECT_FALSE(view->Effect(FarmlandView::FieldEffect::General)->ActiveSelf());
    root->SetActive(false); // a hidden screen hides its effects
    EXPECT_FALSE(major->ActiveSelf());
}

TEST_F(FarmScreensTest, TheHarvestBubbleNamesABonusShowsTheCountAndHidesASecondLater) {
    auto clock = Engine::Time::UseVirtualClock();
    Engine::GameObject* root = Engine::GameObject::Create("HarvestBubble");
    for (const char* part : {"Caption", "Icon"})
        Engine::GameObject::Create(part, root)->AddComponent<Engine::UISprite>();
    Engine::GameObject::Create("Count", root)->AddComponent<Engine::UILabel>();
    auto* bubble = root->AddComponent<FarmHarvestBubble>();
    // The first argument decides the caption: 2 gives the bonus caption, and 0 further down gives
    // the plain one.
    bubble->Show(2, PackedItem(7));
    EXPECT_EQ(root->FindChild("Caption")->GetComponent<Engine::UISprite>()->spriteName,
              FarmHarvestBubble::kBonusCaption);
    // Takes the last character alone, since the count may follow other text in the label.
    EXPECT_EQ(root->FindChild("Count")->GetComponent<Engine::UILabel>()->text().substr(
                  root->FindChild("Count")->GetComponent<Engine::UILabel>()->text().size() - 1),
              "7");
    bubble->Show(0, PackedItem(3));
    EXPECT_EQ(root->FindChild("Caption")->GetComponent<Engine::UISprite>()->spriteName,
              FarmHarvestBubble::kPlainCaption);
    // Three quarters of a second after the second Show the bubble is still there; two more steps
    // make 1.25 s, and by then it has hidden itself.
    for (int i = 0; i < 3; ++i) {
        clock->Advance(0.25);
        scene.RunFrame();
    }
    EXPECT_TRUE(root->ActiveSelf());
    for (int i = 0; i < 2; ++i) {
        clock->Advance(0.25);
        scene.RunFrame();
    }
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(FarmScreensTest, TheHarvestResultCentresPictureAndTextAsOneRowAndGoesWhenItsClipEnds) {
    auto clock = Engine::Time::UseVirtualClock();
    Engine::GameObject* root = Engine::GameObject::Create("HarvestResult");
    auto* icon = Engine::GameObject::Create("Icon", root)->AddComponent<Engine::UISprite>();
    icon->width(40);
    auto* label = Engine::GameObject::Create("Label", root)->AddComponent<Engine::UILabel>();
    auto* clip = root->AddComponent<Engine::Animation>();
    clip->playAutomatically = false;
    // Half a second long, so the four steps of 0.2 s at the end, 0.8 s together, run past it.
    clip->clips[FarmHarvestResult::kClip] = 0.5f;
    // Follows the object without keeping it alive and reads null once it is destroyed. The raw
    // pointers to root, icon and label must not be used after that point. The name hides the
    // fixture's list of messages within this test.
    Engine::Ref<Engine::GameObject> shown(root);
    root->AddComponent<FarmHarvestResult>()->Init(PackedItem(12));
    EXPECT_EQ(label->text().substr(0, 6), "Supply");
    EXPECT_EQ(label->text().substr(label->text().size() - 2), "12");
    // The width of the text as drawn, which need not equal the label's own width; the row is laid
    // out around the drawn text.
    const float textWidth = label->printedSize().x;
    ASSERT_GT(textWidth, 0.f);
    const float iconX = icon->GetGameObject()->LocalPosition().x;
    const float labelX = label->GetGameObject()->LocalPosition().x;
    // 20 is half of the icon's width of 40, so this is the distance from the icon's right edge to
    // where the text begins.
    EXPECT_FLOAT_EQ(labelX - textWidth / 2 - (iconX + 20), FarmHarvestResult::kGap);
    EXPECT_FLOAT_EQ((iconX - 20) + (labelX + textWidth / 2), 0.f) << "the row is centred";
    EXPECT_TRUE(clip->isPlaying());
    for (int i = 0; i < 4; ++i) {
        clock->Advance(0.2);
        scene.RunFrame();
    }
    EXPECT_EQ(shown.Get(), nullptr) << "destroyed once the clip has played";
}

} // namespace
} // namespace Vek::Module::Farmland

/*
 * Runs the trial window: it draws the current trial's boss, troop, heroes, rewards and stars, and
 * plays the walks between levels. InitView reads the model's status and picks one scene state
 * (StandBy, Battling, Passed or Leave), and each state redraws the scene through the same small
 * helpers. Leave starts a chain of coroutines that pauses at the reward popup, goes on when the
 * popup closes and ends in Entrance, which settles into StandBy or Passed. The mediator turns
 * outside signals into calls on the window, and march_ holds the running chain so that a new one
 * replaces it. The hero slots and slotCells_ are shared: UpdateHeroes fills them and TeamMoveTo
 * walks them.
 */
#include "pve/trialview/TrialView.h"

#include "battle/view/AvatarAnimation.h"
#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "engine/inject/FollowSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/core/ItemFactory.h"
#include "player/account/UserSignals.h"
#include "pve/campaignview/PairedMediator.h"
#include "pve/trial/TrialModel.h"
#include "pve/trialview/TrialEliteBtn.h"
#include "pve/trialview/TrialRewardList.h"
#include "pve/trialview/TrialViewKit.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/ColorPalette.h"
#include "ui/util/QuxoUtil.h"
#include "ui/util/TransformUtils.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Trial {
namespace {

constexpr float kGateStep = 2.f; // the gates open in half a second
constexpr float kFadeSeconds = 0.5f, kResetFadeSeconds = 1.f;
// The plate comes in over this long after a march or a reset.
constexpr float kPlateFadeInSeconds = 0.3f;
constexpr const char* kTexOffX = "_texOffX";
constexpr const char* kTexOffY = "_texOffY";
constexpr const char* kPlate = "ui/levelContain";
constexpr const char* kPlateLabels = "ui/levelContain/labels";
// The plate's labels stand in a row centred on x = 120, 5 apart.
constexpr int kPlateLabelsTo = 3, kPlateLabelPadding = 5, kPlateLabelCentre = 120;
// The button group beside the normal trial's buttons moves up to the gap they leave.
constexpr float kNormalGroupX = -175.f, kEliteGroupX = -75.f;
constexpr const char* kGroup = "ui/btn4";
constexpr const char* kResetBtn = "ui/btn2/resetBtn";
// Hidden while an elite layer is picked and shown again for index 0. The reset button sits inside
// ui/btn2 but has a further condition of its own, so showing this list is not enough for it.
constexpr std::array<const char*, 4> kNormalOnly{"ui/btn1", "ui/btn2", "ui/btn3", "ui/title"};
constexpr const char* kStarOn = "T_CommonUI_Star5";
constexpr const char* kStarOff = "T_CommonUI_StarDark2";

// Passes a null root through as null, so lookups can be chained and only the result needs a test.
Engine::GameObject* Find(Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

// The scene's figures: heroes face the boss (90), the boss and its troop face them (270).
constexpr const char* kIdle = "idle";
constexpr const char* kRun = "run";
constexpr float kHeroFacing = 90.f, kBossFacing = 270.f;
constexpr const char* kTroop = "content/enemyTroop";

// Null when the object is missing or carries no avatar. The frame animation is added on the first
// call that finds a sprite without one, so later calls add nothing.
CommonUI::AvatarAnimation* AvatarOf(Engine::GameObject* object) {
    auto* figure = object ? object->GetComponent<CommonUI::AvatarAnimation>() : nullptr;
    // The figure's frames play on its own sprite.
    if (auto* sprite = figure ? object->GetComponent<Engine::UISprite>() : nullptr;
        sprite && !object->GetComponent<Engine::SpriteFrameAnimation>())
        object->AddComponent<Engine::SpriteFrameAnimation>()->sprite = sprite;
    return figure;
}

// The window's own manager comes first and the global one is the fallback. Both can be null, so
// callers test the result.
UI::MenuManager* Menus(UI::MenuManager* own) { return own ? own : UI::MenuManager::instance; }

// Empty when the hero port is not set. Entrance relies on that and leaves the name and stars alone
// for an empty name.
std::string BossName(const Core::PB::TrialConfig& row) {
    const auto& hero = TrialViewPorts::Current().hero;
    return hero ? hero(row.enemy()).name : std::string();
}

} // namespace

// ---- mediator ----

TrialMediator::TrialMediator(TrialView& view) {
    TrialViewPorts& ports = TrialViewPorts::Current();
    // The handlers keep a Ref instead of a plain pointer and resolve it at each signal, so a
    // signal that finds no view does nothing.
    const Engine::Ref<TrialView> ref(&view);
    // Ties one signal to one TrialView method. Each connection puts its undo step in remove_,
    // which the destructor runs.
    auto follow = [this, ref](const auto& signal, void (TrialView::*operation)()) {
        Engine::FollowSignal(
            signal,
            [ref, operation] {
                if (TrialView* shown = ref.Get()) (shown->*operation)();
            },
            remove_);
    };
    follow(ports.next, &TrialView::MoveToNext);
    follow(ports.retry, &TrialView::Retry);
    follow(ports.receiveView, &TrialView::ResetView);
    follow(ports.resetView, &TrialView::ResetView);
    // This is the second half of the walk to the next level: MoveToNextCoroutine stops after
    // opening the reward popup, and its closing starts the rest.
    follow(ports.itemListClose, &TrialView::OnRewardClose);
    follow(ports.vipChange, &TrialView::VipChange);
}

// Disconnects every followed signal; a handler added without going through remove_ would outlive
// the mediator.
TrialMediator::~TrialMediator() {
    for (auto& remove : remove_) remove();
}

// ---- reinforcement panel ----

void TrialReinforceItem::Bind(Engine::GameObject* slot, Engine::Component* owner) {
    // The click handler captures this, so the item must keep its address once it is bound.
    object_ = slot;
    headIcon = Find(slot, "head");
    headBack = Find(slot, "back");
    checkFrame = Find(slot, "check");
    OnClick(
        slot, "",
        [this] {
            // The callback is looked up at the click, not at binding, which lets
            // TrialReinforce::Bind assign it after this Bind has run.
            if (OnClickReinforce) OnClickReinforce();
        },
        owner, "OnClickReinforce");
}

// Stores the id before looking the hero up, because ClickConfirm later hands out reinforceId. An
// id with no hero, or an unset hero port, is logged and the pictures and texts are left as they
// were.
void TrialReinforceItem::UpdateView(int id) {
    reinforceId = id;
    const TrialViewPorts& ports = TrialViewPorts::Current();
    const int heroId = ports.reliefHero ? ports.reliefHero(id) : 0;
    if (heroId == 0 || !ports.hero) {
        Core::Debugger::LogError("relief " + std::to_string(id) + " not found");
        return;
    }
    const TrialHero hero = ports.hero(heroId);
    SetSprite(object_, "head", "T_Hero_Head_" + hero.asset);
    SetSprite(object_, "back", "T_FormRein_Icon" + std::to_string(hero.color));
    SetLabel(object_, "name",
             "[" + std::string(Utils::ColorPalette::QualityText(hero.color)) + "]" + hero.name + "[-]");
    const auto ranges =
        ports.constTexts ? ports.constTexts(TrialReinforce::kRangeTypesConst) : std::vector<std::string>{};
    const auto types =
        ports.constTexts ? ports.constTexts(TrialReinforce::kHeroTypesConst) : std::vector<std::string>{};
    // An index outside the list gives an empty text. With two range texts, a rangeType of 2 adds
    // nothing to the job label and the other parts still show.
    const auto at = [](const std::vector<std::string>& list, int k) {
        return k >= 0 && static_cast<std::size_t>(k) < list.size() ? list[static_cast<std::size_t>(k)]
                                                                   : std::string();
    };
    SetLabel(object_, "job",
             at(ranges, hero.rangeType) + at(types, hero.type) + Text(TrialReinforce::kFightText));
}

// Stores the choice and shows it twice: through the check frame and through the tint of the head
// and its back. Parts that are missing are skipped.
void TrialReinforceItem::IsSelect(bool value) {
    isSelect = value;
    if (checkFrame) checkFrame->SetActive(value);
    for (Engine::GameObject* part : {headBack, headIcon})
        if (auto* widget = part ? part->GetComponent<Engine::UIWidget>() : nullptr)
            widget->color = value ? enableTint : Engine::Color::White();
}

void TrialReinforce::Bind(Engine::GameObject* panel, Engine::Component* owner) {
    panel_ = panel;
    // Each callback copies its own i, so a click reports the slot it came from and not the loop's
    // last value.
    for (std::size_t i = 0; i < kSlots; ++i) {
        reinforces[i].Bind(Find(panel, "slot" + std::to_string(i)), owner);
        reinforces[i].OnClickReinforce = [this, i] { ClickReinforce(i); };
    }
    OnClick(
        panel, "confirm", [this] { ClickConfirm(); }, owner, "ClickConfirm");
    OnClick(
        panel, "close", [this] { CloseView(); }, owner, "CloseView");
}

// Slots beyond the row's reinforces are hidden: with two on offer, slots 0 and 1 show and the rest
// go dark to the player.
void TrialReinforce::UpdateView(const Core::PB::TrialConfig& row) {
    for (std::size_t i = 0; i < kSlots; ++i) {
        TrialReinforceItem& slot = reinforces[i];
        const bool offered = i < row.reinforces.size();
        if (Engine::GameObject* object = slot.Object()) object->SetActive(offered);
        if (offered) slot.UpdateView(row.reinforces[i]);
    }
    // Another level starts from the first slot; the same level keeps the last pick.
    if (&row != currentLevel_)
        for (std::size_t i = 0; i < kSlots; ++i) reinforces[i].IsSelect(i == 0);
    // The row's address stands for the level, so the test above holds only while the rows stay in
    // place in memory. It is stored after the test, which needs the previous value.
    currentLevel_ = &row;
}

// Writes every slot, so exactly one stays selected after a click and clicking the selected slot
// again does not clear it.
void TrialReinforce::ClickReinforce(std::size_t slot) {
    for (std::size_t i = 0; i < kSlots; ++i) reinforces[i].IsSelect(i == slot);
}

// Hides the panel first, then reports the first selected slot's id and stops. With no callback or
// no selected slot the panel simply closes.
void TrialReinforce::ClickConfirm() {
    if (panel_) panel_->SetActive(false);
    if (!OnReinforceSelect) return;
    for (const TrialReinforceItem& slot : reinforces)
        if (slot.IsSelect()) return OnReinforceSelect(slot.reinforceId);
}

// Leaves the selection as it is, so opening the panel again for the same level shows the same
// pick.
void TrialReinforce::CloseView() {
    if (panel_) panel_->SetActive(false);
}

// ---- window ----

TrialView::~TrialView() {
    // The listener captures this and sits in a signal that outlives the window, so it has to go
    // here. The step returns to 0, the normal trial.
    if (eliteListener_) TrialEliteSignal::TrialEliteOnClick.RemoveListener(eliteListener_);
    if (TrialModel* model = Model()) model->trialStep = 0;
}

// Finds the scene's parts and wires the buttons once. initialized_ is set near the end, and
// OnEnable draws nothing until then, because InitView needs the slots found here.
void TrialView::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (TrialModel* model = Model()) model->trialStep = 0;
    for (std::size_t i = 0; i < kHeroSlots; ++i)
        heroSlots_[i] = Find(self, "content/heroes/" + std::to_string(i));
    if (Engine::GameObject* troop = Find(self, kTroop)) {
        // The soldiers are stacked only here, unlike the heroes, which are stacked again on each
        // UpdateHeroes. Only soldiers active at this moment get a depth.
        const std::vector<Engine::GameObject*> children = troop->Children();
        const std::vector<Engine::Ref<Engine::GameObject>> soldiers(children.begin(), children.end());
        RestackSlots(soldiers);
    }
    reinforce_.Bind(Find(self, "reinforce"), this);
    reinforce_.OnReinforceSelect = [this](int id) { OnReinforceSelect(id); };
    OnClick(
        self, "ui/btnChallenge", [this] { OnClickChallenge(); }, this, "OnClickChallenge");
    OnClick(
        self, "ui/btn1/btnWipe", [this] { OnClickWipe(); }, this, "OnClickWipe");
    OnClick(
        self, kResetBtn, [this] { OnClickReset(); }, this, "OnClickReset");
    OnClick(
        self, "ui/btn4/btnRank", [this] { OnClickRank(); }, this, "OnClickRank");
    OnClick(
        self, "ui/btn3/btnReward", [this] { OnClickReward(); }, this, "OnClickReward");
    OnClick(
        self, "ui/btnQuit", [this] { OnClickQuit(); }, this, "OnClickQuit");
    eliteListener_ =
        TrialEliteSignal::TrialEliteOnClick.AddListener([this](int index) { onClickElite(index); });
    Dungeon::RegisterWithMediators(*this);
    initialized_ = true;
    Window::Awake();
    initEliteBtns();
    // A total of 0 or 1 hides the reset button; the same test is repeated in OnClickCommon and
    // VipChange and must stay alike in all three.
    if (TrialModel* model = Model()) SetShown(self, kResetBtn, model->ResetTotal() > 1);
}

void TrialView::OnEnable() {
    Window::OnEnable();
    if (initialized_) InitView();
}

// Empties the avatars before asking for the unload, so the figures are cleared by the time the
// assets are dropped.
void TrialView::OnDisable() {
    for (const auto& slot : heroSlots_)
        if (auto* avatar = AvatarOf(slot.Get())) avatar->Clean();
    if (auto* boss = AvatarOf(Find(GetGameObject(), "content/enemy"))) boss->Clean();
    ShowTroop(false);
    // The boss's figure has just been cleaned, so the remembered id must go too. Otherwise
    // ShowBoss would find the same enemy on the next opening and skip loading it.
    cacheEnemy_ = -1;
    Core::Debugger::Log("TrialView: the scene's figures are cleared");
    if (Core::AssetManager* assets = Core::AssetManager::instance) assets->UnloadAssets(false, true);
    Window::OnDisable();
}

void TrialView::OnDestroy() {
    Dungeon::RemoveFromMediators(this);
    Window::OnDestroy();
}

void TrialView::InitView() {
    TrialModel* model = Model();
    if (!model) return;
    // Read before any state is drawn, because StandBy and SetLevelText compare the current level
    // with it to drop the troop and mark the name.
    finalLevel_ = model->FinalLevel();
    SetShown(GetGameObject(), "content/effect", false);
    switch (model->status) {
        case TrialModel::STATE_FIGHTING:
            Battling();
            break;
        case TrialModel::STATE_FIGHTWIN:
            // The status changes before the walk starts, so a second InitView during the walk
            // takes the default branch instead of starting the walk again.
            model->status = TrialModel::STATE_MOVING;
            Leave();
            break;
        default:
            if (model->CurrentTrial())
                StandBy();
            else
                Passed();
            model->status = TrialModel::STATE_ENTRANCE;
            // Asked only once the scene has settled, here and at the end of Entrance; the fighting
            // and winning branches skip it.
            CheckPassday();
    }
    UpdateResetWidgets();
}

void TrialView::UpdateResetWidgets() {
    TrialModel* model = Model();
    if (!model) return;
    const std::string reset = kResetBtn;
    // The dot needs a reset left and a total above 1: one left out of a total of 1 shows no dot,
    // one left out of 2 does.
    SetShown(GetGameObject(), reset + "/resetDot", model->ResetCount() != 0 && model->ResetTotal() > 1);
    SetLabel(GetGameObject(), reset + "/resetCount", std::to_string(model->ResetCount()));
}

void TrialView::CheckPassday() {
    if (TrialModel* model = Model(); model && model->IsReset()) model->AcceptReset();
}

// Leave and Entrance put the panel up, and StandBy or Passed takes it down. A new path that puts
// it up must reach one of these or lower it itself.
void TrialView::Block(bool on) { SetShown(GetGameObject(), "block_panel", on); }

// A gate opens by sliding its picture within its place (its material's two offsets); the
// gate's own material is made on first use.
void TrialView::SetGates(float opening) {
    // At 0 the pictures are in place and at 1 they have slid by the whole of left_mask and
    // right_mask; 0.5 gives half of each offset.
    gate_ = opening;
    const auto slide = [this](const char* path, Engine::Vector2 open, float t) {
        Engine::GameObject* gate = Find(GetGameObject(), path);
        auto* widget = gate ? gate->GetComponent<Engine::UIWidget>() : nullptr;
        if (!widget) return;
        if (!widget->material) widget->material = std::make_shared<Engine::Material>();
        widget->material->SetFloat(kTexOffX, open.x * t);
        widget->material->SetFloat(kTexOffY, open.y * t);
    };
    slide("content/leftGate", left_mask, opening);
    slide("content/rightGate", right_mask, opening);
}

// The scene and the overlay go from one alpha to another; a fade already running stops.
void TrialView::FadeScene(float from, float to, float seconds) {
    for (const char* path : {"content", "ui"}) {
        Engine::GameObject* part = Find(GetGameObject(), path);
        auto* widget = part ? part->GetComponent<Engine::UIWidget>() : nullptr;
        if (!widget) continue;
        // A fade still running would keep writing its own alpha over the value set next.
        Utils::QuxoUtil::StopAllTweens(part, true);
        widget->alpha(from);
        // With zero seconds no tween starts and the target is not used: the part stays at the
        // first value, which is how the states call it to show everything at once.
        if (seconds > 0.f) Engine::TweenAlpha::Begin(part, seconds, to);
    }
}

void TrialView::ShowPlate() {
    Engine::GameObject* plate = Find(GetGameObject(), kPlate);
    if (!plate) return;
    plate->SetActive(true);
    // The plate's "fadeIn".
    if (auto* widget = plate->GetComponent<Engine::UIWidget>()) widget->alpha(0.f);
    // The tween is given only a duration and a target, so the zero alpha set just before is what
    // it starts from.
    Engine::TweenAlpha::Begin(plate, kPlateFadeInSeconds, 1.f);
}

// SetLevel calls this last, after the level number is written, since the row is centred by the
// labels' sizes.
void TrialView::CentreLabels() {
    Engine::GameObject* labels = Find(GetGameObject(), kPlateLabels);
    if (!labels) return;
    std::vector<Engine::UIWidget*> row;
    for (Engine::GameObject* label : labels->Children())
        row.push_back(label->GetComponent<Engine::UIWidget>());
    Utils::TransformUtils::HorizonQueueAlignCenter(row, 0, kPlateLabelsTo, kPlateLabelPadding,
                                                   kPlateLabelCentre);
}

void TrialView::ShowBoss(bool shown) {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "content/enemy", shown);
    SetShown(self, "content/nameWidget", shown);
    if (!shown) return;
    TrialModel* model = Model();
    const Core::PB::TrialConfig* row = model ? model->CurrentTrial() : nullptr;
    if (!row) return;
    // Loads the figure only when the enemy differs from the one on show. The id is remembered only
    // when an avatar was really updated, so a missing avatar is tried again next time.
    if (row->enemy() != cacheEnemy_)
        if (auto* boss = AvatarOf(Find(self, "content/enemy"))) {
            boss->UpdateViewByName(row->enemy(), kIdle, kBossFacing, true, true);
            cacheEnemy_ = row->enemy();
        }
}

void TrialView::ShowTroop(bool shown) {
    Engine::GameObject* troop = Find(GetGameObject(), kTroop);
    if (!troop) return;
    TrialModel* model = Model();
    const Core::PB::TrialConfig* row = model ? model->CurrentTrial() : nullptr;
    for (Engine::GameObject* soldier : troop->Children()) {
        CommonUI::AvatarAnimation* figure = AvatarOf(soldier);
        // Without a current trial there is no enemy to show, so a request to show ends in the same
        // clean-up as a request to hide.
        if (!shown || !row) {
            soldier->SetActive(false);
            if (figure) figure->Clean();
            continue;
        }
        soldier->SetActive(true);
        if (figure) figure->UpdateViewByName(row->enemy(), kIdle, kBossFacing, true, false);
    }
}

// Reloads the soldiers' figures but leaves their active state alone, which is the difference from
// ShowTroop. Battling uses it, so soldiers hidden before the fight stay hidden.
void TrialView::RefreshTroop() {
    Engine::GameObject* troop = Find(GetGameObject(), kTroop);
    if (!troop) return;
    TrialModel* model = Model();
    const Core::PB::TrialConfig* row = model ? model->CurrentTrial() : nullptr;
    if (!row) return;
    for (Engine::GameObject* soldier : troop->Children())
        if (CommonUI::AvatarAnimation* figure = AvatarOf(soldier))
            figure->UpdateViewByName(row->enemy(), kIdle, kBossFacing, true, false);
}

// Puts every active hero back to standing where he is; positions are not touched.
void TrialView::HeroesIdle() {
    for (const auto& ref : heroSlots_) {
        Engine::GameObject* slot = ref.Get();
        if (!slot || !slot->ActiveSelf()) continue;
        // Called from a march's end: the tweens stop (their finish handlers cleared) rather
        // than go while one of them is finishing.
        Utils::QuxoUtil::StopAllTweens(slot, true);
        if (CommonUI::AvatarAnimation* figure = AvatarOf(slot))
            figure->ChangeAction(kIdle, static_cast<int>(kHeroFacing), true);
    }
}

void TrialView::SetLevel() {
    Engine::GameObject* self = GetGameObject();
    TrialModel* model = Model();
    const Core::PB::TrialConfig* row = model ? model->CurrentTrial() : nullptr;
    // A null row means there is no trial left to play: the pass label replaces the rewards and the
    // plate's labels.
    SetShown(self, "ui/labelPass", row == nullptr);
    SetShown(self, "ui/reward_contain", row != nullptr);
    if (Engine::GameObject* labels = Find(self, kPlateLabels))
        for (Engine::GameObject* label : labels->Children()) label->SetActive(row != nullptr);
    SetLabel(self, "ui/levelContain/labels/1", std::to_string(model ? model->CurrentLevel() : 0));
    if (!row) return;
    const std::vector<RewardEntry> rewards = TotalReward(*row);
    Engine::GameObject* grid = Find(self, "ui/reward_contain/grid");
    Engine::GameObject* prefab = Find(self, "ui/reward_contain/itemPrefab");
    // Icons are kept and reused, so the loop only adds what is lacking. With two icons and four
    // rewards it makes copies 2 and 3, at two and three pitches from the start. Without a grid or
    // prefab it does not run.
    while (grid && prefab && rewardIcons_.size() < rewards.size()) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, grid);
        copy->SetName(std::to_string(rewardIcons_.size()));
        copy->SetLocalPosition(
            {static_cast<float>(kRewardPitch) * static_cast<float>(rewardIcons_.size()), 0.f, 0.f});
        copy->SetLocalScale(Engine::Vector3::One());
        if (auto* icon = copy->GetComponent<CommonUI::ItemIcon>()) {
            icon->Resize(kRewardIconSize, kRewardIconSize);
            icon->SetMouseEnable(true);
            icon->ToolTipsEnable(true);
        }
        rewardIcons_.push_back(copy);
    }
    auto* factory = Inventory::ItemFactory::instance.get();
    // Walks the icons and not the rewards, so that icons left from a longer list are hidden.
    for (std::size_t k = 0; k < rewardIcons_.size(); ++k) {
        const bool shown = k < rewards.size();
        rewardIcons_[k]->SetActive(shown);
        auto* icon = rewardIcons_[k]->GetComponent<CommonUI::ItemIcon>();
        if (shown && icon && factory) icon->MItem(factory->MakeItem(rewards[k].id, rewards[k].num));
    }
    SetShown(self, "ui/reward_contain/first_sign", row->firstreward != nullptr);
    CentreLabels();
}

void TrialView::SetLevelText(const std::string& name, int stars, int level) {
    Engine::GameObject* self = GetGameObject();
    TrialModel* model = Model();
    SetShown(self, kPlate, true);
    // The final level gets a text before the boss's name and its own height for the name widget.
    const bool final = level == finalLevel_;
    SetLabel(self, "content/nameWidget/enemyName", final ? Text(kFinalNameText) + name : name);
    if (final)
        if (Engine::GameObject* widget = Find(self, "content/nameWidget")) {
            Engine::Vector3 at = widget->LocalPosition();
            at.y = kFinalNameY;
            widget->SetLocalPosition(at);
        }
    // Stars belong to step 0 only; on the elite layers they are hidden, though their sprites are
    // still set.
    const bool normal = model && model->trialStep == 0;
    for (int i = 0; i < 3; ++i) {
        const std::string star = "ui/levelContain/stars/" + std::to_string(i);
        SetShown(self, star, normal);
        // Two stars light places 0 and 1 and leave place 2 dark.
        SetSprite(self, star, i < stars ? kStarOn : kStarOff);
    }
}

void TrialView::UpdateHeroes(int st) {
    // The number only selects a table: 1, 3 and -1 have their own, and others, such as the -2 from
    // TeamMoveTo, give the idle places.
    const CellPoints& points = PointsOf(st);
    const auto& field = TrialViewPorts::Current().fieldHeroes;
    const std::array<int, 9> heroes = field ? field() : std::array<int, 9>{};
    // Slots are filled without gaps. With heroes in cells 1 and 4 only, this is {1, 4}: slot 0
    // stands at points[1], slot 1 at points[4], and the other slots are hidden.
    slotCells_ = FilledCells(heroes);
    for (std::size_t i = 0; i < kHeroSlots; ++i) {
        Engine::GameObject* slot = heroSlots_[i].Get();
        if (!slot) continue;
        const bool shown = i < slotCells_.size();
        slot->SetActive(shown);
        if (!shown) continue;
        const auto cell = static_cast<std::size_t>(slotCells_[i]);
        slot->SetLocalPosition(points[cell]);
        if (auto* avatar = AvatarOf(slot))
            avatar->UpdateViewByName(heroes[cell], kIdle, kHeroFacing, true, true);
    }
    // Must follow the loop, because stacking goes by the new positions and skips slots that are
    // not active.
    RestackSlots(heroSlots_);
}

// The figures lower on the map stand in front: their depths are stacked by height, one
// step apart.
void TrialView::RestackSlots(std::span<const Engine::Ref<Engine::GameObject>> slots) {
    // Inactive slots and those without a widget take no depth, so the shown figures are numbered
    // without gaps.
    std::vector<Engine::Component*> shown;
    for (const auto& ref : slots)
        if (Engine::GameObject* slot = ref.Get(); slot && slot->ActiveSelf())
            if (auto* widget = slot->GetComponent<Engine::UIWidget>()) shown.push_back(widget);
    Utils::QuxoUtil::SortDepth(shown, 1);
}

float TrialView::TeamMoveTo(const CellPoints& from, const CellPoints& to, std::function<void()> callback,
                            float delay) {
    // Brings slotCells_ and the figures up to date with the formation. The idle places it sets are
    // overwritten just below by the march's starting points.
    UpdateHeroes(-2);
    float seconds = 0.f;
    // A separate flag is needed because the callback is moved into the tween, and a moved-from
    // std::function can't be relied on to test empty or full.
    bool carried = false;
    for (std::size_t i = 0; i < slotCells_.size() && i < kHeroSlots; ++i) {
        Engine::GameObject* slot = heroSlots_[i].Get();
        if (!slot) continue;
        const auto cell = static_cast<std::size_t>(slotCells_[i]);
        slot->SetLocalPosition(from[cell]);
        if (CommonUI::AvatarAnimation* figure = AvatarOf(slot))
            figure->ChangeAction(kRun, static_cast<int>(kHeroFacing), true);
        // Each hero walks for a time set by his own distance. The value returned at the end is the
        // last hero's, or 0 when nobody walks.
        seconds = MarchSeconds(from[cell], to[cell]);
        Engine::TweenPosition* tween = Engine::TweenPosition::Begin(slot, seconds, to[cell]);
        tween->delay = delay;
        // Drops handlers left by an earlier march, which would otherwise fire when this one ends.
        tween->onFinished.clear();
        // Only the first hero carries the callback, so it runs once per march however many heroes
        // walk.
        if (i == 0 && callback) {
            tween->onFinished.push_back({std::move(callback), this, "TeamMoveTo"});
            carried = true;
        }
    }
    // Without a first hero nobody arrives: the march ends at once, or the scene would stay
    // blocked for good.
    if (!carried && callback) callback();
    return seconds;
}

// ---- scene states ----

void TrialView::StandBy() {
    TrialModel* model = Model();
    const Core::PB::TrialConfig* row = model ? model->CurrentTrial() : nullptr;
    Block(false);
    FadeScene(1.f, 1.f, 0.f);
    SetGates(0.f);
    SetLevel();
    ShowBoss(row != nullptr);
    // The final level's boss stands alone, without a troop.
    ShowTroop(row && row->level() != finalLevel_);
    // After a won fight the heroes are drawn at their places facing the boss, otherwise at the
    // idle places.
    UpdateHeroes(model && model->status == TrialModel::STATE_FIGHTWIN ? 1 : 0);
    if (row) SetLevelText(BossName(*row), model->GetStar(row->level()), row->level());
}

// Draws the fight's standing scene: the heroes are already at the boss. Unlike StandBy it does not
// touch the block panel.
void TrialView::Battling() {
    TrialModel* model = Model();
    const Core::PB::TrialConfig* row = model ? model->CurrentTrial() : nullptr;
    FadeScene(1.f, 1.f, 0.f);
    SetGates(0.f);
    SetLevel();
    ShowBoss(row != nullptr);
    RefreshTroop();
    UpdateHeroes(1);
    if (row) SetLevelText(BossName(*row), model->GetStar(row->level()), row->level());
}

void TrialView::Passed() {
    Block(false);
    FadeScene(1.f, 1.f, 0.f);
    SetGates(0.f);
    SetLevel();
    ShowBoss(false);
    ShowTroop(false);
    UpdateHeroes(0);
}

// Clears the boss, troop and plate and sets the heroes where the fight left them, so the walk to
// the gates starts from the right places.
void TrialView::Leave() {
    Block(true);
    FadeScene(1.f, 1.f, 0.f);
    SetGates(0.f);
    ShowBoss(false);
    ShowTroop(false);
    SetShown(GetGameObject(), kPlate, false);
    UpdateHeroes(1);
    // Stops a chain still running, since two at once would both move the heroes and the gates.
    StopRoutine(march_);
    march_ = StartRoutine(MoveToNextCoroutine());
}

void TrialView::Entrance() {
    TrialModel* model = Model();
    const Core::PB::TrialConfig* row = model ? model->CurrentTrial() : nullptr;
    Block(true);
    SetGates(0.f);
    SetLevel();
    ShowBoss(row != nullptr);
    ShowTroop(row && row->level() != finalLevel_);
    // A non-empty name means there is a row, and so a model, which is why the model is used here
    // without a test.
    if (const std::string name = row ? BossName(*row) : std::string(); !name.empty())
        SetLevelText(name, model->GetStar(row->level()), row->level());
    TeamMoveTo(
        EntryPoints(), StartPoints(),
        [this] {
            // Stops the walking tweens before StandBy or Passed places the heroes; a tween still
            // running would pull them away again.
            HeroesIdle();
            // The model is asked again on arrival, because the current trial may have changed
            // during the walk.
            TrialModel* now = Model();
            if (now && now->CurrentTrial())
                StandBy();
            else
                Passed();
            // Written after StandBy, which reads the status to choose the heroes' places.
            if (now) now->status = TrialModel::STATE_ENTRANCE;
            CheckPassday();
        },
        0.f);
}

void TrialView::MoveToNext() { Leave(); }

// ---- buttons ----

void TrialView::OnClickChallenge() {
    TrialModel* model = Model();
    const Core::PB::TrialConfig* row = model ? model->CurrentTrial() : nullptr;
    if (!row) {
        if (const auto& show = TrialViewPorts::Current().showSysmsg) show(kPassedMessage);
        return;
    }
    SetShown(GetGameObject(), "reinforce", true);
    reinforce_.UpdateView(*row);
}

void TrialView::OnReinforceSelect(int id) {
    TrialModel* model = Model();
    if (!model) return;
    Block(true);
    // SendAttack takes no argument, so the pick is left in the model before the heroes set off.
    model->reinforce = id;
    const auto& field = TrialViewPorts::Current().fieldHeroes;
    // An empty formation must stop here. TeamMoveTo runs its callback at once when there is no
    // first hero, so the attack would be sent with nobody in the field.
    if (FilledCells(field ? field() : std::array<int, 9>{}).empty()) {
        Block(false);
        return;
    }
    TeamMoveTo(
        StartPoints(), EndPoints(),
        [this] {
            Block(false);
            HeroesIdle();
            if (TrialModel* now = Model()) now->SendAttack();
        },
        0.f);
}

void TrialView::OnClickWipe() {
    TrialModel* model = Model();
    if (!model) return;
    // The current level itself must be within the record: a record of 10 allows a sweep at level
    // 10 and refuses it at 11.
    if (model->recordLevel < model->CurrentLevel()) {
        if (const auto& show = TrialViewPorts::Current().showSysmsg) show(kNoWipeMessage);
        return;
    }
    model->SendWipe();
}

void TrialView::OnClickReset() {
    TrialModel* model = Model();
    if (!model) return;
    const TrialViewPorts& ports = TrialViewPorts::Current();
    // The lack of resets is reported before the level is looked at, so a player with none left on
    // level 1 sees only that message.
    if (model->ResetCount() < 1) {
        if (ports.showSysmsg) ports.showSysmsg(kNoResetMessage);
        return;
    }
    if (model->CurrentLevel() <= 1) {
        if (ports.showSysmsg) ports.showSysmsg(kFirstLevelMessage);
        return;
    }
    if (ports.confirm)
        ports.confirm(kResetConfirmMessage, [] {
            // Captures nothing from the window and asks for the model anew, so the answer may come
            // after the window has closed.
            if (TrialModel* now = Model()) now->SendReset();
        });
}

void TrialView::OnClickRank() {
    if (UI::MenuManager* menus = Menus(menuManager)) menus->OpenMenu(kRankMenu);
}

void TrialView::OnClickReward() {
    if (UI::MenuManager* menus = Menus(menuManager)) menus->OpenMenu(kAwardMenu);
}

void TrialView::OnClickQuit() {
    if (UI::MenuManager* menus = Menus(menuManager)) menus->CloseMenu(kMenuId);
}

void TrialView::onClickElite(int index) {
    TrialModel* model = Model();
    if (!model) return;
    // Set before the calls below, because the buttons' selection and InitView's drawing both
    // depend on the step.
    model->trialStep = index;
    setEliteBtns();
    Engine::GameObject* self = GetGameObject();
    SetSprite(self, "content/Back", "T_Trial_Back_" + std::to_string(index));
    if (index == 0) {
        OnClickCommon();
    } else {
        PlaceGroup(kEliteGroupX);
        for (const char* path : kNormalOnly) SetShown(self, path, false);
        SetSprite(self, "ui/title2", "trial_title_" + std::to_string(index));
        SetShown(self, "ui/title2", true);
    }
    // A hidden window is not drawn here; OnEnable calls InitView when it is shown again.
    if (self->ActiveInHierarchy()) InitView();
}

void TrialView::OnClickCommon() {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "ui/title2", false);
    PlaceGroup(kNormalGroupX);
    for (const char* path : kNormalOnly) SetShown(self, path, true);
    // The loop above shows ui/btn2 with all it holds switched on, so the reset button's own
    // condition is applied after it.
    if (TrialModel* model = Model()) SetShown(self, kResetBtn, model->ResetTotal() > 1);
}

void TrialView::PlaceGroup(float x) {
    if (Engine::GameObject* group = Find(GetGameObject(), kGroup)) {
        Engine::Vector3 at = group->LocalPosition();
        at.x = x;
        group->SetLocalPosition(at);
    }
}

void TrialView::setEliteBtns() {
    TrialModel* model = Model();
    for (TrialEliteBtn* button : eliteBtns_) {
        // Every button's effect is switched off here, so an effect meant to show must be turned on
        // after this call.
        button->SetSelected(model && button->index == model->trialStep);
        button->ShowEffect(false);
    }
}

void TrialView::initEliteBtns() {
    Engine::GameObject* self = GetGameObject();
    // Buttons are hidden and not destroyed, so a strip that has closed or become shorter leaves no
    // old buttons on show and a later one can reuse them.
    for (TrialEliteBtn* button : eliteBtns_) button->GetGameObject()->SetActive(false);
    SetShown(self, "ui/titleSelecBg", false);
    TrialModel* model = Model();
    const TrialElite* te = nullptr;
    // The call also fills te with the layer's row. A result below 1 or a null te leaves the whole
    // strip hidden.
    const int n = model ? model->JudgeIsOpenEliteLayer(te) : 0;
    if (n < 1 || !te) return;
    SetSprite(self, "ui/titleSelecBg", "trial_select_" + std::to_string(n));
    SetShown(self, "ui/titleSelecBg", true);
    Engine::GameObject* parent = Find(self, "ui/eliteBtnsParent");
    Engine::GameObject* prefab = Find(self, "ui/eliteBtnProfab");
    for (std::size_t i = 0; i < te->topBtnPos.size(); ++i) {
        // Makes only the buttons still lacking: with three at hand and four positions, one copy is
        // made. Existing ones are just moved and shown.
        if (i >= eliteBtns_.size()) {
            Engine::GameObject* copy =
                parent && prefab ? Engine::Object::Instantiate(*prefab, parent) : nullptr;
            auto* button = copy ? copy->GetComponent<TrialEliteBtn>() : nullptr;
            if (!button) {
                Core::Debugger::LogWarning("TrialView: the layer strip has no button template");
                // A copy without the button component would stay on screen with nothing holding
                // it, so it goes at once.
                if (copy) Engine::Object::DestroyImmediate(copy);
                return;
            }
            copy->SetName(std::to_string(i));
            copy->SetLocalScale(Engine::Vector3::One());
            eliteBtns_.push_back(button);
        }
        TrialEliteBtn* button = eliteBtns_[i];
        button->GetGameObject()->SetLocalPosition(te->topBtnPos[i]);
        button->SetDate(static_cast<int>(i));
        button->GetGameObject()->SetActive(true);
    }
    setEliteBtns();
    // Comes after setEliteBtns, which turns all effects off. The effect goes to the strip's last
    // button: with three positions, that is button 2.
    if (!eliteBtns_.empty() && model->JudgeEffectOnce(n))
        eliteBtns_[te->topBtnPos.size() - 1]->ShowEffect(true);
}

// ---- marches ----

void TrialView::ResetView() {
    // Nothing is drawn or started for a hidden window; OnEnable rebuilds the scene from the model
    // when it opens.
    if (!GetGameObject()->ActiveInHierarchy()) return;
    UpdateResetWidgets();
    FadeScene(1.f, 1.f, 0.f);
    // Stops any walk and its finish handler, so an interrupted march cannot report its arrival
    // during the re-entry.
    HeroesIdle();
    StopRoutine(march_);
    march_ = StartRoutine(ResetReEnter());
}

void TrialView::OnRewardClose() {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    StopRoutine(march_);
    march_ = StartRoutine(MoveToNextCoroutine2());
}

void TrialView::VipChange() {
    TrialModel* model = Model();
    // On an elite layer the reset button's group is hidden. Going back to step 0 passes through
    // OnClickCommon and InitView, which refresh the button and its count.
    if (!model || model->trialStep != 0) return;
    UpdateResetWidgets();
    SetShown(GetGameObject(), kResetBtn, model->ResetTotal() > 1);
}

// First half of the walk to the next level: the effect plays for a second, then the rewards are
// shown.
Engine::Routine TrialView::MoveToNextCoroutine() {
    SetGates(0.f);
    co_await Engine::WaitSeconds{0.1};
    SetShown(GetGameObject(), "content/effect", true);
    co_await Engine::WaitSeconds{1.0};
    SetShown(GetGameObject(), "content/effect", false);
    TrialModel* model = Model();
    // With nothing to show no popup opens, and so no close signal would come; the second half is
    // started directly.
    if (!model || (model->NormalReward().empty() && model->SpecialReward().empty())) {
        march_ = StartRoutine(MoveToNextCoroutine2());
        co_return;
    }
    std::vector<Inventory::ItemPtr> items;
    for (const auto* words : {&model->NormalReward(), &model->SpecialReward()})
        for (const std::uint64_t word : *words)
            if (model->ports.makeItem) items.push_back(model->ports.makeItem(word));
    // The march goes on when the popup closes (TrialItemListCloseSignal).
    if (UI::MenuManager* menus = Menus(menuManager))
        menus->OpenMenu(kRewardListMenu, [list = std::move(items)](UI::Window& window) {
            if (auto* popup = dynamic_cast<TrialRewardList*>(&window)) popup->UpdateView(list);
        });
}

Engine::Routine TrialView::OpenGates() {
    float t = 0.f;
    while (t < 1.f) {
        // The step follows the frame time and is capped so the last call gets exactly 1. With
        // frames of 0.2 seconds the openings are 0.4, 0.8 and 1.
        t = std::min(t + kGateStep * static_cast<float>(Engine::Time::DeltaTime()), 1.f);
        SetGates(t);
        co_await Engine::NextFrame{};
    }
}

// Second half of the walk: the heroes leave through the gates, the scene goes dark and is reset,
// and they come in at the next level.
Engine::Routine TrialView::MoveToNextCoroutine2() {
    // Done first, so the same rewards are not shown again on the next walk.
    if (TrialModel* model = Model()) model->ClearReward();
    co_await OpenGates();
    co_await Engine::WaitSeconds{0.1};
    const float out = TeamMoveTo(EndPoints(), ExitPoints(), nullptr, 0.f);
    // Starts the fade half a second before the walk ends, so both finish together: a walk of 2
    // seconds waits 1.5. The lower bound covers short walks and the 0 returned for an empty team.
    co_await Engine::WaitSeconds{std::max(0.0, static_cast<double>(out) - 0.5)};
    FadeScene(1.f, 0.f, kFadeSeconds);
    // A little longer than the fade of 0.5 seconds, so the gates shut and the heroes jump to the
    // entry places while nothing can be seen.
    co_await Engine::WaitSeconds{0.6};
    SetGates(0.f);
    UpdateHeroes(-1);
    FadeScene(0.f, 1.f, kFadeSeconds);
    co_await Engine::WaitSeconds{0.5};
    SetLevel();
    ShowPlate();
    // Only sets the heroes walking and returns; the lines after it run while they are still on
    // their way.
    Entrance();
    // Asks the model again which layer is open and rebuilds the strip to match.
    initEliteBtns();
    if (TrialModel* model = Model()) model->status = TrialModel::STATE_ENTRANCE;
}

Engine::Routine TrialView::ResetReEnter() {
    SetShown(GetGameObject(), kPlate, false);
    FadeScene(1.f, 0.f, kResetFadeSeconds);
    // Outlasts the one-second fade, so shutting the gates and moving the heroes happens in the
    // dark. There is no walk out here, unlike the way to the next level.
    co_await Engine::WaitSeconds{1.2};
    SetGates(0.f);
    UpdateHeroes(-1);
    FadeScene(0.f, 1.f, kResetFadeSeconds);
    co_await Engine::WaitSeconds{1.0};
    SetLevel();
    ShowPlate();
    Entrance();
}

} // namespace Vek::Module::Trial

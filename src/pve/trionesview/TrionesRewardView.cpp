/*
 * Draws one tier's pass reward and pages through the tiers, with `tierId_` as the shared state
 * behind the title, claim state, icons and arrows. Row 1 holds the reward at rest, while rows 2
 * and 3 carry the leaving and the entering reward during a slide. A showing runs InitData and then
 * UpdateView; an arrow click changes `tierId_` and goes through PlayTween, and OnPlayTweenFinish
 * ends the turn. `isArrowEnable` is false in between, so a second click cannot start another
 * slide. Claiming sends a request, and the mediator redraws the claim state when the model signals
 * it.
 */
#include "pve/trionesview/TrionesRewardView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/PairedMediator.h"
#include "pve/campaignview/RewardRowSlide.h"
#include "pve/triones/TrionesModel.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemIcon.h"

#include <any>

namespace Vek::Module::Triones {
namespace {

constexpr int kClaimable = 5, kClaimed = 10;

} // namespace

TrionesRewardMediator::TrionesRewardMediator(TrionesRewardView& view) {
    // Without a model the subscription stays empty. The listener holds the view by reference, so
    // it must be removed before the view is gone, which OnDestroy sees to.
    if (TrionesModel* model = TrionesModel::instance)
        reward_ = {model->trionesReward.get(),
                   model->trionesReward->AddListener([&view] { view.RewardChange(); })};
}

TrionesRewardMediator::~TrionesRewardMediator() { reward_.Remove(); }

void TrionesRewardView::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* row = Row(2)) {
        mTweenPosition2 = Engine::Ref<Engine::TweenPosition>(row->GetComponent<Engine::TweenPosition>());
        mPlayTween2 = Engine::Ref<Engine::UIPlayTween>(row->GetComponent<Engine::UIPlayTween>());
    }
    if (Engine::GameObject* row = Row(3)) {
        mTweenPosition3 = Engine::Ref<Engine::TweenPosition>(row->GetComponent<Engine::TweenPosition>());
        mPlayTween3 = Engine::Ref<Engine::UIPlayTween>(row->GetComponent<Engine::UIPlayTween>());
    }
    // The rows slide only on a page turn.
    for (Engine::TweenPosition* tween : {mTweenPosition2.Get(), mTweenPosition3.Get()})
        if (tween) tween->SetEnabled(false);
    // The handler hangs on the entering row's player alone, so a page turn finishes once and not
    // once per sliding row.
    if (Engine::UIPlayTween* entering = mPlayTween3.Get())
        entering->onFinished.push_back({[this] { OnPlayTweenFinish(); }, this, "OnPlayTweenFinish"});
    EnablePlayers(false);
    Dungeon::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    Dungeon::OnClick(
        self, "button", [this] { GetRewardButtonClick(); }, this, "GetRewardButtonClick");
    Dungeon::OnClick(
        self, "leftArrow", [this] { LeftArrowButtonClick(); }, this, "LeftArrowButtonClick");
    Dungeon::OnClick(
        self, "rightArrow", [this] { RightArrowButtonClick(); }, this, "RightArrowButtonClick");
    // InitData comes first because UpdateView reads the tier index and tier count it sets.
    OnDeferShow.Add([this] {
        InitData();
        UpdateView();
    });
    Dungeon::RegisterWithMediators(*this);
    Window::Awake();
}

void TrionesRewardView::OnDestroy() {
    Dungeon::RemoveFromMediators(this);
    Window::OnDestroy();
}

void TrionesRewardView::InitData() {
    // The pointer form of any_cast yields null for another type, so a missing or non-int parameter
    // keeps the tier shown before.
    if (parameters && !parameters->empty())
        if (const int* tier = std::any_cast<int>(&parameters->front())) tierId_ = *tier;
    const TrionesModel* model = TrionesModel::instance;
    rewardmax_ = model ? model->TierCount() : 0;
}

void TrionesRewardView::RewardChange() {
    const TrionesModel* model = TrionesModel::instance;
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // A missing model or an index past the list counts as level 0, which shows the hint.
    const int level = model && tierId_ >= 0 && static_cast<std::size_t>(tierId_) < model->Tiers().size()
                          ? model->Tiers()[static_cast<std::size_t>(tierId_)].level
                          : 0;
    Engine::GameObject* self = GetGameObject();
    // One of the three parts is visible at a time: level 5 shows the button, level 11 the icon and
    // level 3 the hint.
    Dungeon::SetShown(self, "button", level == kClaimable);
    Dungeon::SetShown(self, "hadGotIcon", level > kClaimed);
    Dungeon::SetShown(self, "hintLabel", level != kClaimable && level <= kClaimed);
    if (level != kClaimable && level <= kClaimed)
        Dungeon::SetLabel(self, "hintLabel", Dungeon::Text(kHintText));
}

Engine::GameObject* TrionesRewardView::Row(int n) const {
    return GetGameObject()->FindChild("itemContainer" + std::to_string(n));
}

void TrionesRewardView::ShowTitle() {
    // The index counts from zero and the title from one, so tier 0 reads as 1; if formatting fails
    // the title is blank.
    Dungeon::SetLabel(GetGameObject(), "chapterNameLabel",
                      Utils::StringUtils::Format(Dungeon::Text(kTitleText), {tierId_ + 1}).value_or(""));
}

void TrionesRewardView::FillRow(Engine::GameObject* container, const TrionesTierConfig& row) {
    Engine::GameObject* templ = GetGameObject()->FindChild("iconTemplate");
    Engine::GameObject* shown = Row(1);
    if (!container || !templ || !shown) return;
    // The width is measured on row 1 even when row 3 is being filled, so both rows lay out their
    // icons alike.
    const auto* area = shown->GetComponent<Engine::UIWidget>();
    const int width = area ? area->width() : 0;
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    int offset = 0;
    // Icons run from the left edge and are placed by their centres. With a width of 400 and icons
    // 80 wide, the first sits at -200 + 0 + 40 = -160; the offset then grows by 80 + 10, so the
    // second sits at -70.
    for (const Core::PB::ItemNum& reward : row.passrew) {
        Engine::GameObject* made = Engine::Object::Instantiate(*templ, container);
        made->SetActive(true);
        made->SetLayer(shown->Layer());
        auto* icon = made->GetComponent<CommonUI::ItemIcon>();
        const int iconWidth = icon ? icon->Width() : 0;
        // Whole halves, as the icons snap to pixels.
        made->SetLocalPosition({static_cast<float>(-width / 2 + offset + iconWidth / 2), 0, 0});
        made->SetLocalEulerAngles(Engine::Vector3::Zero());
        made->SetLocalScale(Engine::Vector3::One());
        if (icon) {
            if (factory) icon->MItem(factory->MakeItem(reward.id(), reward.num()));
            icon->IsSelected(false);
        }
        offset += iconWidth + kIconGap;
    }
}

void TrionesRewardView::ShowArrows() {
    Dungeon::SetShown(GetGameObject(), "leftArrow", tierId_ != 0);
    Dungeon::SetShown(GetGameObject(), "rightArrow", tierId_ == 0 || tierId_ + 1 != rewardmax_);
}

void TrionesRewardView::EnablePlayers(bool enabled) {
    for (Engine::UIPlayTween* player : {mPlayTween2.Get(), mPlayTween3.Get()})
        if (player) player->SetEnabled(enabled);
}

void TrionesRewardView::UpdateView() {
    const TrionesModel* model = TrionesModel::instance;
    const TrionesTierConfig* row = model ? model->GetConfig(tierId_) : nullptr;
    if (!row) {
        Core::Debugger::LogWarning("DungeonRewardPanelView UpdateView chapterConfig is null");
        return;
    }
    for (int n = 1; n <= 3; ++n) Dungeon::DestroyChildren(Row(n));
    ShowTitle();
    RewardChange();
    FillRow(Row(1), *row);
    ShowArrows();
    isArrowEnable = true;
    EnablePlayers(false);
}

void TrionesRewardView::LeftArrowButtonClick() {
    if (!isArrowEnable || tierId_ <= 0) return;
    isArrowEnable = false;
    isLeftClick = true;
    --tierId_;
    PlayTween();
}

void TrionesRewardView::RightArrowButtonClick() {
    // With three tiers the last index is 2, so a click there is ignored; with no tiers the limit
    // is -1 and index 0 is refused too.
    if (!isArrowEnable || tierId_ >= rewardmax_ - 1) return;
    isArrowEnable = false;
    isLeftClick = false;
    ++tierId_;
    PlayTween();
}

void TrionesRewardView::PlayTween() {
    const TrionesModel* model = TrionesModel::instance;
    const TrionesTierConfig* row = model ? model->GetConfig(tierId_) : nullptr;
    Engine::GameObject *shown = Row(1), *leaving = Row(2), *entering = Row(3);
    Engine::TweenPosition *out = mTweenPosition2.Get(), *in = mTweenPosition3.Get();
    // If a piece of the slide is missing, the new tier is drawn in place. For a tier with a config
    // row, UpdateView then releases the arrow lock in place of OnPlayTweenFinish.
    if (!row || !shown || !leaving || !entering || !out || !in) return UpdateView();
    Dungeon::DestroyChildren(leaving);
    Dungeon::DestroyChildren(entering);
    ShowTitle();
    RewardChange();
    Dungeon::BeginRowSlide({shown, leaving, entering}, *out, *in, isLeftClick);
    FillRow(entering, *row);
    out->ResetToBeginning();
    in->ResetToBeginning();
    Dungeon::PlayRowSlide(mPlayTween2.Get(), mPlayTween3.Get());
    ShowArrows();
}

void TrionesRewardView::OnPlayTweenFinish() {
    Core::Debugger::Log("DungeonRewardPanelView OnPlayTweenFinish");
    Dungeon::EndRowSlide({Row(1), Row(2), Row(3)});
    isArrowEnable = true;
    EnablePlayers(false);
}

void TrionesRewardView::GetRewardButtonClick() {
    if (TrionesModel* model = TrionesModel::instance) model->GetPassReward(tierId_);
}

} // namespace Vek::Module::Triones

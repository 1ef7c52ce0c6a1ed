/*
 * Lets the player see, reroll and start the next cart's colour. The model's CurrentTypeChange
 * drives the display: resetData passes the new colour to SelectedId, which either draws it at once
 * or sets up counters that Frame then advances once per update. Both ways end in refreshData,
 * which marks the chosen cell, draws the reward and returns the counters to rest. While _isRun is
 * set, starting and refreshing are ignored. The cells handle their own long press and share one
 * tooltip, which FindCells gives them along with the model.
 */
#include "guild/cart/view/CartSelectPanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "guild/cart/model/CartModel.h"
#include "guild/cart/view/CartViewKit.h"
#include "guild/view/GuildViewKit.h"
#include "net/PacketManager.h"
#include "proto/C_Cart_Refresh_0x1A3.h"
#include "proto/C_Cart_Start_0x1A2.h"

#include <algorithm>

namespace Vek::Module::Cart {

namespace {

constexpr const char* kSelectClip = "anim_select_cart";

} // namespace

// ---- tooltip ----

void CartTooltips::ShowTooltip(int itemId, int count) {
    ShowItemCell(GetGameObject()->FindChild("grid/cell0"), itemId, count);
}

// ---- cell ----

void CartSelectCell::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onPress = {
        [this](Engine::GameObject*, bool down) { OnPress(down); }, this, "OnPress"};
    MView::Awake();
}

void CartSelectCell::Select(bool selected) {
    Guild::SetShown(GetGameObject(), "selectedUI", selected);
    auto* anim = GetComponent<Engine::Animation>();
    if (!anim) return;
    if (selected)
        anim->Play(kSelectClip);
    else
        anim->Stop();
}

bool CartSelectCell::Selected() const {
    const Engine::GameObject* mark = GetGameObject()->FindChild("selectedUI");
    return mark && mark->ActiveSelf();
}

void CartSelectCell::OnPress(bool isDown) {
    Core::Debugger::Log(isDown ? "OnPress isDown" : "OnPress isUp");
    // Both press and release restart the hold time, so separate short presses do not add up to a
    // long one.
    meTime = 0.f;
    isLongPressed = isDown;
    if (!isDown && tooltops) tooltops->GetGameObject()->SetActive(false);
}

void CartSelectCell::Update() { Tick(static_cast<float>(Engine::Time::DeltaTime())); }

void CartSelectCell::Tick(float seconds) {
    if (!isLongPressed) return;
    meTime += seconds;
    // With frames of 0.25 s the first leaves meTime at 0.25 and shows nothing; the second reaches
    // gapTime, 0.5, and the tooltip appears.
    if (meTime < gapTime || !tooltops || !model) return;
    const auto reward = model->cartReward(static_cast<std::uint32_t>(id));
    if (!reward) return;
    // Set up again every frame while the finger stays down.
    tooltops->GetGameObject()->SetActive(true);
    tooltops->ShowTooltip(reward->id, reward->num);
    // The tooltip takes the cell's local position plus an offset: a cell at (300, 0) puts it at
    // (100, 110). The two have different parents, so this relies on the parents' origins matching.
    Engine::Vector3 at = GetGameObject()->LocalPosition();
    at.x -= kTipLeft;
    at.y += kTipUp;
    tooltops->GetGameObject()->SetLocalPosition(at);
}

// ---- panel ----

void CartSelectPanel::FindCells() {
    // Runs from both Awake and SetModel, so either may come first. The search is repeated only
    // while no cell has been found, but the model is handed out on each call. Frame addresses
    // cells by index and refreshData by id; the two agree as long as no colour's cell is absent
    // from the window.
    Engine::GameObject* self = GetGameObject();
    if (cells_.empty())
        for (int colour = 0; colour < static_cast<int>(CartModel::kColours); ++colour)
            if (auto* cell = self->GetComponentAt<CartSelectCell>("cells/cell" + std::to_string(colour))) {
                cell->id = colour;
                cell->tooltops = self->GetComponentAt<CartTooltips>("tooltips");
                cells_.push_back(cell);
            }
    for (CartSelectCell* cell : cells_) cell->model = model_;
}

void CartSelectPanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    FindCells();
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"startButton", [this] { StartCart(); }},
                                         {"freeButton", [this] { FreeRefresh(); }},
                                         {"button", [this] { Refresh(); }},
                                         {"maxButton", [this] { RefreshMax(); }},
                                         {"closeButton", [this] { Hide(); }}});
}

void CartSelectPanel::SetModel(CartModel* cartModel) {
    typeListener_.Remove();
    model_ = cartModel;
    FindCells();
    if (!model_) return;
    typeListener_ =
        Engine::Subscription(&model_->CurrentTypeChange, model_->CurrentTypeChange.AddListener([this] {
            // Before the first Show a colour change is not animated; Show reads currentType
            // itself.
            if (_isOnEnable) resetData(true);
        }));
    resetData(false);
    Guild::SetLabel(GetGameObject(), "cartLabel", model_->cartText);
    Guild::SetLabel(GetGameObject(), "goldLabel", Text(kGoldText) + std::to_string(model_->CartRefreshGold));
}

void CartSelectPanel::Clean() {
    typeListener_.Remove();
    model_ = nullptr;
}

void CartSelectPanel::Show() {
    GetGameObject()->SetActive(true);
    _isOnEnable = true;
    if (!model_) return;
    ResetButtons();
    _oldId = static_cast<int>(_id);
    _id = model_->currentType;
    // Opening the panel ends a running animation and draws the current colour directly.
    Idle();
    refreshData();
}

void CartSelectPanel::Hide() { GetGameObject()->SetActive(false); }

// Puts actionIndex (200) above maxNum (20), which makes Frame return early until SelectedId starts
// a new run.
void CartSelectPanel::Idle() {
    _isRun = false;
    fix = 8.f;
    _gap = 5;
    actionIndex = 200;
    maxNum = 20;
    num = 0;
}

void CartSelectPanel::ResetButtons() {
    if (!model_) return;
    Engine::GameObject* self = GetGameObject();
    // The free and the paid button exclude each other, and the gold sprite goes with the paid one.
    const bool free = model_->freeRefreshNum > 0;
    Guild::SetLabel(self, "freeNumLable", std::to_string(model_->freeRefreshNum));
    Guild::SetShown(self, "freeButton", free);
    Guild::SetShown(self, "button", !free);
    Guild::SetShown(self, "goldSprite", !free);
}

void CartSelectPanel::resetData(bool animate) {
    ResetButtons();
    if (model_) SelectedId(model_->currentType, animate);
}

void CartSelectPanel::SelectedId(std::uint32_t index, bool animate) {
    _oldId = static_cast<int>(_id);
    _id = index;
    Idle();
    if (!animate) return refreshData();
    _isRun = true;
    actionIndex = 0;
    fix = 8.f;
    // The highlight runs over the cells from the old colour to the last. With five cells, old
    // colour 1 and new colour 3, _gap is 4 and maxNum is 4 * 4 + 2 - 1 = 17. Step 17 lights cell 1
    // + 17 % 4 = 2, one short of the target, and the closing refreshData lights cell 3.
    _gap = static_cast<int>(cells_.size()) - _oldId;
    maxNum = 4 * _gap + (static_cast<int>(index) - _oldId) - 1;
}

void CartSelectPanel::Frame() {
    // Reached on the update after the last step. refreshData also calls Idle, so this branch runs
    // once per animation.
    if (actionIndex == maxNum) {
        refreshData();
        _isRun = false;
        return;
    }
    if (actionIndex > maxNum) return;
    // Counts updates between steps: with fix at 8, eight updates raise time and the next one takes
    // the step.
    if (fix > static_cast<float>(time)) {
        ++time;
        return;
    }
    time = 0;
    // Each step shortens the wait by 0.7; the ninth step from 8 reaches the floor of 2.
    fix = std::max(2.f, fix - 0.7f);
    ++actionIndex;
    num = _gap == 0 ? actionIndex : actionIndex % _gap;
    for (int i = std::max(0, _oldId); i < static_cast<int>(cells_.size()); ++i)
        cells_[static_cast<std::size_t>(i)]->Select(i == _oldId + num);
}

int CartSelectPanel::Highlighted() const {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i]->Selected()) return static_cast<int>(i);
    return -1;
}

void CartSelectPanel::refreshData() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* reward = self->FindChild("itemCells/cell0");
    Engine::GameObject* extra = self->FindChild("itemCells/cell1");
    // Hidden first, so a colour without a reward, or a missing extra item, leaves no cell from the
    // previous drawing.
    if (reward) reward->SetActive(false);
    if (extra) extra->SetActive(false);
    for (CartSelectCell* cell : cells_) cell->Select(cell->id == static_cast<int>(_id));
    if (model_) {
        if (const auto item = model_->cartReward(_id)) ShowItemCell(reward, item->id, item->num);
        if (model_->excessItem && extra) {
            ShowItemCell(extra, model_->excessItem->id, model_->excessItem->num);
            extra->SetLocalPosition({kExtraX, kExtraY, 0.f});
        }
        Guild::SetLabel(self, "cartName",
                        Text(kNameText) + CartModel::CartNames2(_id) + model_->rewardLevelName() + "[-]");
    }
    Idle();
}

void CartSelectPanel::StartCart() {
    if (_isRun) return;
    if (packet) packet->Session().Empty<Core::PB::C_Cart_Start_0x1A2>().Wait({0x1A2}).Exec();
    Hide();
}

void CartSelectPanel::Refresh() {
    if (!model_) return;
    // Colours 0 to 3 can be refreshed; from 4 on the player gets the message. RefreshMax applies
    // the same limit.
    if (model_->currentType < 4)
        requestRefresh(0);
    else
        ShowSysmsg(kBestColourMessage);
}

void CartSelectPanel::RefreshMax() {
    if (!model_) return;
    if (model_->currentType > 3) return ShowSysmsg(kBestColourMessage);
    // The answer may come after the panel is destroyed, so the callback tests the reference before
    // it touches the panel.
    if (const auto& confirm = CartViewPorts::Current().confirm)
        confirm(kRefreshMaxMessage, {}, [this, alive = Engine::Ref<CartSelectPanel>(this)] {
            if (alive.Get()) requestRefresh(1);
        });
}

void CartSelectPanel::requestRefresh(std::uint32_t type) {
    // This check also covers a confirmation answered while an animation is running.
    if (_isRun || !packet) return;
    Core::PB::C_Cart_Refresh_0x1A3 request;
    request.type = type;
    packet->Session().Proto(request).Wait({0x1A3}).Exec();
}

} // namespace Vek::Module::Cart

/*
 * Lets the player pick a boss difficulty and keeps the buttons, the boss view and the count of
 * tries in step. A show runs openPanel, which builds the cells, picks a difficulty and then
 * subscribes to the model's signals; a hide runs closePanel, which undoes the subscriptions. The
 * cells and the window share the selection through the model's btnIndex and clickHandler. A click
 * goes from the cell to the handler, which moves the marks, and then straight to the boss view
 * found under the window.
 */
#include "items/legendeqview/LegendEqBossPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqService.h"
#include "items/legendeqview/LeBossView.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqScreenRules.h"
#include "widgets/controls/ColorEffect.h"

#include <algorithm>

namespace Vek::Module::LegendEquip {
namespace {

constexpr const char* kButtonTemplate = "buttonCell";
constexpr const char* kScrollView = "scrollView";

LeBossView* BossViewOf(Engine::GameObject* window) {
    Engine::GameObject* view = window ? window->FindChild("leBossView") : nullptr;
    return view ? view->GetComponent<LeBossView>() : nullptr;
}

} // namespace

// ---- difficulty button ----

void LeBossButtonCell::Awake() {
    OnClick(
        GetGameObject(), "button", [this] { clickBtn(); }, this, "clickBtn");
    MView::Awake();
}

// The difficulty is the thousands part of the row id, so row 6005 belongs to difficulty 6. A null
// row leaves the cell as it was, and UpdateView relies on this check because it reads _config
// without one.
void LeBossButtonCell::setData(const LegendEqBossConfig* config, int nextOpenLevel) {
    if (!config) return;
    _config = config;
    _nextOpenLevel = nextOpenLevel;
    _index = config->id() / 1000;
    UpdateView();
}

void LeBossButtonCell::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "nameLabel", _config->chapterName());
    Engine::GameObject* button = self->FindChild("button");
    if (auto* sprite = button ? button->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = kSpritePrefix + std::to_string(_index);
    auto* effect = button ? button->GetComponent<Widgets::ColorEffect>() : nullptr;
    // Compared by level and not by position: a row that opens at the next level gets the gray look
    // and the hint.
    const bool next = _config->openLevels() == _nextOpenLevel;
    SetLabel(self, "hintLabel",
             next ? Text(kOpenText) + std::to_string(_nextOpenLevel) + Text(kOpenTextEnd) : std::string());
    if (effect) {
        if (next)
            effect->ToGray(true, 0.f, 0.f);
        else
            effect->ToNormal(true);
    }
}

void LeBossButtonCell::Selected(bool selected) { SetShown(GetGameObject(), "selectMark", selected); }

void LeBossButtonCell::clickBtn() {
    LegendEqConfigManager* config = Config();
    // The grayed next button can still be tapped; this level check is what makes the tap do
    // nothing.
    if (!_config || !config || AccountLevel() < _config->openLevels()) return;
    LeBossModel& model = config->model();
    if (_index == model.btnIndex) return;
    // Difficulty 7 needs a passed boss id above 6005, so 6005 itself still brings up the message.
    // The test stands before the handler and btnIndex are touched, which leaves the old selection
    // in place after a refusal.
    if (_index == kTopDifficulty && model.passed_id <= kTopGateBoss) return ShowSysmsg(kTopLockedMessage);
    if (model.clickHandler) model.clickHandler(_index);
    // Must be stored on every accepted click, because the test above uses it to ignore a tap on
    // the difficulty already shown.
    model.btnIndex = _index;
    auto* window = GetGameObject()->GetComponentInParent<LegendEqBossPanelView>();
    if (LeBossView* view = window ? BossViewOf(window->GetGameObject()) : nullptr) view->setData(_index);
}

// ---- window ----

void LegendEqBossPanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, "buyBtn", [this] { openBuyPanel(); }, this, "openBuyPanel");
    OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    // Read once, before openPanel first scrolls the list; addItem measures its scroll from this
    // position, so shifts do not pile up from show to show.
    if (Engine::GameObject* scroll = self->FindChild(kScrollView)) {
        listRestX_ = scroll->LocalPosition().x;
        listRestY_ = scroll->LocalPosition().y;
    }
    OnDeferShow.Add([this] { openPanel(); });
    OnDeferHide.Add([this] { closePanel(); });
    Window::Awake();
}

void LegendEqBossPanelView::openPanel() {
    LegendEqConfigManager* config = Config();
    if (!config) return;
    LeBossModel& model = config->model();
    SetLabel(GetGameObject(), "lave_num_label", std::to_string(model.lave_num));
    addItem();
    // A second show without a hide between would otherwise leave two listeners for one signal.
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    // The handler sits in the shared model and holds a bare pointer to this window, so closePanel
    // has to clear it.
    model.clickHandler = [this](int difficulty) { updateSelectIcon(difficulty); };
    listeners_.emplace_back(&model.equipBossResultSiganl,
                            model.equipBossResultSiganl.AddListener([this] { onEquipBossResult(); }));
    listeners_.emplace_back(&model.equipBossBuyCountSignal,
                            model.equipBossBuyCountSignal.AddListener([this] { onEquipBossBuyCount(); }));
    // The signals tell of later changes only, so the present state is drawn once by hand.
    onEquipBossResult();
}

void LegendEqBossPanelView::closePanel() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    if (LegendEqConfigManager* config = Config()) config->model().clickHandler = nullptr;
    if (LeBossView* view = BossViewOf(GetGameObject())) view->setClose();
}

// A result refreshes the boss view and then the tries left, through the same path a purchase
// takes.
void LegendEqBossPanelView::onEquipBossResult() {
    if (LeBossView* view = BossViewOf(GetGameObject())) view->updateData();
    onEquipBossBuyCount();
}

void LegendEqBossPanelView::onEquipBossBuyCount() {
    if (LegendEqConfigManager* config = Config())
        SetLabel(GetGameObject(), "lave_num_label", std::to_string(config->model().lave_num));
}

// Cells are matched by place, the first being difficulty 1: for difficulty 3 the cell at position
// 2 is marked and the others are cleared. list_ must therefore stay in difficulty order, starting
// at 1.
void LegendEqBossPanelView::updateSelectIcon(int difficulty) {
    for (std::size_t i = 0; i < list_.size(); ++i)
        if (list_[i]) list_[i]->Selected(difficulty == static_cast<int>(i) + 1);
}

void LegendEqBossPanelView::openBuyPanel() { OpenMenu(LegendEqService::kBuyMenu); }

// Old buttons and results are cleared before the checks, so a missing table, list or template
// leaves an empty list and not stale cells.
void LegendEqBossPanelView::addItem() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* scroll = self->FindChild(kScrollView);
    Engine::GameObject* prefab = self->FindChild(kButtonTemplate);
    DestroyChildren(scroll);
    list_.clear();
    nextOpenLevel_ = 0;
    openMaxIndex_ = 0;
    LegendEqConfigManager* config = Config();
    if (!config || !scroll || !prefab) return;
    const std::vector<const LegendEqBossConfig*> titles = config->titleList();
    std::vector<int> difficulties, openLevels;
    for (const LegendEqBossConfig* row : titles) {
        difficulties.push_back(row->id() / 1000);
        openLevels.push_back(row->openLevels());
    }
    const DifficultyButtons plan = PlanDifficultyButtons(difficulties, openLevels, AccountLevel());
    openMaxIndex_ = plan.openMaxIndex;
    nextOpenLevel_ = plan.nextOpenLevel;
    auto* templateCell = prefab->GetComponent<LeBossButtonCell>();
    const float height = templateCell ? static_cast<float>(templateCell->MHeight()) : 0.f;
    // The plan holds positions in titles, so the same i picks the row, the name and the place of
    // the button.
    for (const std::size_t i : plan.shown) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, scroll);
        copy->SetName("button" + std::to_string(i + 1));
        copy->SetLayer(scroll->Layer());
        copy->SetActive(true);
        // With a template 60 high, the button at i = 2 stands at 160 - 65 * 2 = 30.
        copy->SetLocalPosition({0.f, kButtonTop - (height + kButtonGap) * static_cast<float>(i), 0.f});
        copy->SetLocalScale(Engine::Vector3::One());
        auto* cell = copy->GetComponent<LeBossButtonCell>();
        if (!cell) continue;
        cell->setData(titles[i], nextOpenLevel_);
        list_.push_back(cell);
    }
    LeBossModel& model = config->model();
    // A btnIndex above 1 is kept from the last choice; 0 and 1 both fall back to progress. With
    // openId 4003 and openMaxIndex_ 3 the result is min(3, 4) = 3.
    currIndex_ = model.btnIndex > 1 ? model.btnIndex : std::min(openMaxIndex_, model.openId / 1000);
    model.btnIndex = currIndex_;
    // A difficulty below the first buttons scrolls the list by whole rows of the template's
    // buttons, its button then standing below the three before it; any other starts the list
    // at its top, wherever an earlier show or the player's drag left it.
    const float shift = currIndex_ > kButtonsInView
                            ? (height + kButtonGap) * static_cast<float>(currIndex_ - kButtonsInView)
                            : 0.f;
    // The list and its clip move by equal amounts in opposite directions, so the visible area
    // stays put while the rows pass through it. For difficulty 5 and rows of 65 the list goes up
    // 130 and the clip offset is -130.
    scroll->SetLocalPosition({listRestX_, listRestY_ + shift, 0.f});
    if (auto* panel = scroll->GetComponent<Engine::UIPanel>()) panel->clipOffset({0.f, -shift});
    // An index of 0, as from an openId below 1000, still shows difficulty 1.
    ShowDifficulty(currIndex_ < 1 ? 1 : currIndex_);
}

// Sets marks and view directly, without the level and gate checks that a click passes through.
void LegendEqBossPanelView::ShowDifficulty(int difficulty) {
    updateSelectIcon(difficulty);
    if (LeBossView* view = BossViewOf(GetGameObject())) view->setData(difficulty);
}

} // namespace Vek::Module::LegendEquip

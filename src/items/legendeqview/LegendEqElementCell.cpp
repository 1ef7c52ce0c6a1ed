/*
 * Draws one element of a hero's refine equipment and answers taps and holds on its image. SetData
 * must come first: it binds hero and index, takes a snapshot of the element's level and picks the
 * refine row that a hold later shows. The effect methods read the model afresh, and Update then
 * moves the bar frame by frame towards the target set by a quench. Press events arrive through a
 * handler on the image child, which is connected in Awake and disconnected in OnDestroy.
 */
#include "items/legendeqview/LegendEqElementCell.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeq/LegendEqModel.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "items/legendeqview/LegendEqRefineView.h"
#include "items/legendeqview/LegendEqScreenRules.h"
#include "widgets/controls/PressControls.h"

#include <any>

namespace Vek::Module::LegendEquip {
namespace {

constexpr const char* kBar = "elementProgressBar";
constexpr const char* kImage = "ElementImage";

Engine::UIProgressBar* BarOf(const Engine::GameObject* cell) {
    return cell->GetComponentAt<Engine::UIProgressBar>(kBar);
}

// An index outside the table, or no table at all, gives an empty name.
std::string ElementName(LegendEqConfigManager* config, int index) {
    const std::vector<std::string> names = config ? config->RefineElementNames() : std::vector<std::string>{};
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                : std::string();
}

} // namespace

void LegendEqElementCell::Awake() {
    Engine::GameObject* image = GetGameObject()->FindChild(kImage);
    if (image) {
        auto* press = image->GetComponent<Widgets::LongPressedHandler>();
        if (!press) press = image->AddComponent<Widgets::LongPressedHandler>();
        pressedHandler = press;
        // The handler belongs to another object, so its callbacks hold a weak reference and do
        // nothing once the cell is gone.
        const Engine::Ref<LegendEqElementCell> weak(this);
        press->OnClickHandler = [weak] {
            if (LegendEqElementCell* alive = weak.Get()) alive->OnClick();
        };
        press->OnLongPressHandler = [weak] {
            if (LegendEqElementCell* alive = weak.Get()) alive->OnLongPress();
        };
        press->OnPressUpHandler = [weak] {
            if (LegendEqElementCell* alive = weak.Get()) alive->OnRelease();
        };
    }
    MView::Awake();
}

void LegendEqElementCell::OnDestroy() {
    // The handler may already have been destroyed with its image, hence the check through the
    // reference.
    if (Widgets::LongPressedHandler* press = pressedHandler.Get()) {
        press->OnClickHandler = nullptr;
        press->OnLongPressHandler = nullptr;
        press->OnPressUpHandler = nullptr;
    }
    MView::OnDestroy();
}

// Gives 0, the same as an unlit element, while no hero or model is bound. The index needs no check
// here because SetData admits only values within the element table.
int LegendEqElementCell::State() const {
    LegendEqModel* model = hero_ ? LegendEqModel::Of(*hero_) : nullptr;
    return model ? model->legendElementsState()[static_cast<std::size_t>(_index)] : 0;
}

// Bad input returns before anything is changed, so the cell keeps its former element. The hero is
// held as a plain pointer and must outlive the cell's use of it.
void LegendEqElementCell::SetData(int index, Hero::HeroVO* hero, bool other) {
    if (!hero || index < 0 || index >= LegendEqModel::kElements) return;
    _index = index;
    hero_ = hero;
    _isOther = other;
    LegendEqModel* model = LegendEqModel::Of(*hero);
    exe_ = model ? model->legendElements()[static_cast<std::size_t>(index)] : 0;
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "effect", false);
    // A run left over from the former element would go on pushing the new element's bar.
    barRunning_ = false;
    if (Engine::UIProgressBar* bar = BarOf(self)) bar->value(static_cast<float>(exe_) / kFullLevel);
    // The marker needs exactly level 10 and the player's own hero.
    SetShown(self, "arrow", exe_ == kFullLevel && !other);
    if (auto* icon = self->GetComponentAt<Engine::UISprite>("elementIcon"))
        icon->spriteName = "Element_" + std::to_string(index + 1);
    LegendEqConfigManager* config = Config();
    const int limit = config ? config->refineStep() : 0;
    // State reads hero_ and _index, so both have to be set before this step.
    elementLevel_ = ElementLevelOf(hero->legendRefineStep, State() != 0, limit);
    const std::string levelName = config ? ElementLevelName(config->RefineElementLv(), elementLevel_) : "";
    SetLabel(self, "labelName",
             ElementName(config, index) + " " + levelName + (config ? config->str_level() : std::string()));
    // The row key joins hero, element counted from 1, and level counted from 0: hero 12, index 2
    // and level 3 give 12000 + 300 + 2 = 12302.
    legendRefineConfig =
        config ? config->getRefineConfiginfo(hero->id() * 1000 + (index + 1) * 100 + (elementLevel_ - 1))
               : nullptr;
    boolShowBar();
}

// The bar is hidden once the element is lit, once the hero's refine step reaches the configured
// limit, and for another player's hero.
void LegendEqElementCell::boolShowBar() {
    LegendEqConfigManager* config = Config();
    const bool shown =
        hero_ && State() != 1 && config && hero_->legendRefineStep < config->refineStep() && !_isOther;
    SetShown(GetGameObject(), kBar, shown);
}

void LegendEqElementCell::RestartEffect() {
    Engine::GameObject* effect = GetGameObject()->FindChild("effect");
    if (!effect) return;
    // Switched off first, because activating a node that is already active would not start its
    // effect again.
    effect->SetActive(false);
    effect->SetActive(true);
}

// The flash plays on any quench, but the bar runs only if the level rose. From 3 to 5 it starts at
// 0.3, aims at 0.5 and grows by 0.2 per second.
void LegendEqElementCell::ShowQunechEffect() {
    if (!GetGameObject()->FindChild("effect") || !hero_) return;
    RestartEffect();
    boolShowBar();
    LegendEqModel* model = LegendEqModel::Of(*hero_);
    Engine::UIProgressBar* bar = BarOf(GetGameObject());
    if (!model || !bar) return;
    const int from = model->oldElements()[static_cast<std::size_t>(_index)];
    const int to = model->legendElements()[static_cast<std::size_t>(_index)];
    if (to <= from) return;
    // About one second whatever the distance.
    barSpeed_ = static_cast<float>(to - from) / kFullLevel;
    barTarget_ = static_cast<float>(to) / kFullLevel;
    bar->value(static_cast<float>(from) / kFullLevel);
    barRunning_ = true;
}

void LegendEqElementCell::Update() {
    if (!barRunning_) return;
    Engine::UIProgressBar* bar = BarOf(GetGameObject());
    if (!bar) {
        barRunning_ = false;
        return;
    }
    // Progress is kept in the bar's own value: at 0.2 per second a frame of 0.05 seconds adds
    // 0.01.
    const float next = bar->value() + barSpeed_ * Engine::Time::DeltaTime();
    bar->value(next);
    if (next >= barTarget_) barRunning_ = false;
}

float LegendEqElementCell::BarValue() const {
    const Engine::UIProgressBar* bar = BarOf(GetGameObject());
    return bar ? bar->value() : -1.f;
}

// Lighting changes the state read from the model, so the bar's visibility is worked out again. The
// label, the level and the refine row keep their values until the next SetData.
void LegendEqElementCell::ShowRefineEffect() {
    if (!GetGameObject()->FindChild("effect")) return;
    boolShowBar();
    RestartEffect();
}

void LegendEqElementCell::OnClick() {
    LegendEqConfigManager* config = Config();
    if (!hero_ || !config) return;
    const ElementClick click =
        ClickElement(_isOther, elementLevel_, config->refineStep(), exe_, hero_->legendRefineStep);
    // A message takes precedence over opening; a click with neither simply ends.
    if (click.message != 0) return ShowSysmsg(click.message);
    if (!click.opens) return;
    // The parameters are matched by position and exact type, as std::any requires, so the order
    // and types here must agree with what the refine window reads.
    OpenMenu(LegendEqRefineView::kMenuId, {_index, exe_, hero_, hero_->uid(), hero_->id(), _isOther});
}

// The panel is a sibling of the cell, so cells under one parent share it.
Engine::GameObject* LegendEqElementCell::Tips() const {
    Engine::GameObject* parent = GetGameObject()->Parent();
    return parent ? parent->FindChild("tips") : nullptr;
}

void LegendEqElementCell::OnLongPress() {
    Engine::GameObject* tips = Tips();
    LegendEqConfigManager* config = Config();
    const LegendEqRefineConfig* row = legendRefineConfig;
    // An element at level 1 or below has no tip to show.
    if (!tips || !config || !row || elementLevel_ <= 1) return;
    // Cell and panel have the same parent, so their local positions can be added directly.
    tips->SetLocalPosition(GetGameObject()->LocalPosition() + Engine::Vector3{kTipOffsetX, 0.f, 0.f});
    if (auto* background = tips->GetComponentAt<Engine::UISprite>("background"))
        background->height(kTipRowHeight * static_cast<int>(row->props.size()) + kTipBaseHeight);
    SetLabel(tips, "DescLabel", LegendEqConfigManager::getTipsProp(row->props));
    SetLabel(tips, "NameLabel", ElementName(config, _index));
    // Shown last, so the panel never appears with the text of the element held before.
    tips->SetActive(true);
}

// Runs on every release, even when the hold showed no tip.
void LegendEqElementCell::OnRelease() {
    if (Engine::GameObject* tips = Tips()) tips->SetActive(false);
}

} // namespace Vek::Module::LegendEquip

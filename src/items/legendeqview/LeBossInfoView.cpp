/*
 * Shows one legend boss and starts its fight or sweep. The boss row and hero arrive as the
 * window's two parameters and are kept both here and in the shared model; the window is redrawn
 * from them on opening and at each boss result the model signals. The choice between fight and
 * sweep, the reward icons and the request itself are left to BossFightLayout, which the
 * single-boss panel uses too.
 */
#include "items/legendeqview/LeBossInfoView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "items/legendeqview/LeBossView.h"
#include "items/legendeqview/LegendBossViewKit.h"
#include "widgets/controls/CountField.h"
#include "widgets/icons/HeadIcon.h"

#include <any>

namespace Vek::Module::LegendEquip {
namespace {

// Background and button geometry of one mode. The sweep background is 62 units taller than the
// fight one, and its button sits lower.
struct InfoLayout {
    int backgroundHeight;
    float backgroundY;
    Engine::Vector3 button;
};
constexpr int kBackgroundWidth = 440;
constexpr InfoLayout kFightLayout{488, 32.5f, {-6.f, -135.f, 0.f}};
constexpr InfoLayout kSweepLayout{550, 0.f, {0.5f, -219.f, 0.f}};

} // namespace

void LeBossInfoView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Dungeon::OnClick(
        self, "button", [this] { OnClick(); }, this, "OnClick");
    Dungeon::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    // A count of 0 is turned back into 1. Setting 1 from inside the handler can't loop, as a
    // repeated call with 1 fails the test. count_ is checked because it is still unset until
    // BindOn returns.
    count_ = Widgets::CountField::BindOn(self->FindChild("countField"), [this](int value) {
        if (value == 0 && count_) count_->CountNow(1);
    });
    if (count_) count_->CountNow(1);
    if (LegendEqConfigManager* config = Config()) {
        LeBossModel& model = config->model();
        // Kept until OnDestroy rather than until the window hides, so a result also redraws a
        // hidden window. A boss that has just been won can change from fight to sweep this way.
        resultListener_ = Engine::Subscription(
            &model.equipBossResultSiganl, model.equipBossResultSiganl.AddListener([this] { updateView(); }));
    }
    OnDeferShow.Add([this] {
        if (!parameters || parameters->size() < 2) return;
        // The pointer form of any_cast gives null on a type mismatch instead of throwing; setData
        // then ignores the call.
        const auto* row = std::any_cast<const LegendEqBossConfig*>(&(*parameters)[0]);
        const auto* hero = std::any_cast<std::shared_ptr<Hero::HeroInfo>>(&(*parameters)[1]);
        setData(row ? *row : nullptr, hero ? *hero : nullptr);
    });
    Window::Awake();
}

// Both the listener and the count field's handler capture this window, so they are detached before
// it goes. The field may already be freed, which count_.Get() reports as null.
void LeBossInfoView::OnDestroy() {
    resultListener_.Remove();
    if (Widgets::CountField* field = count_.Get()) field->OnChange = nullptr;
    Window::OnDestroy();
}

// If the row, the hero or the manager is missing, the previous boss stays in place. The copies in
// the model are what the sweep result window builds its title from.
void LeBossInfoView::setData(const LegendEqBossConfig* config, std::shared_ptr<Hero::HeroInfo> hero) {
    LegendEqConfigManager* manager = Config();
    if (!config || !hero || !manager) return;
    _config = config;
    _hero = std::move(hero);
    manager->model().currentBossConfig = _config;
    manager->model().currentBossHero = _hero;
    updateView();
}

void LeBossInfoView::updateView() {
    if (!_config || !_hero) return;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* head = self->FindChild("currentBossHead"))
        if (auto* icon = head->GetComponent<CommonUI::HeadIcon>()) {
            icon->hasArrows = icon->hasPointRed = icon->hasStar = false;
            icon->source(_hero);
            if (icon->heroName) icon->heroName->GetGameObject()->SetActive(false);
        }
    SetLabel(self, "nameLabel", _config->chapterName() + Text(kNameJoinText) + HeroName(_hero.get()));
    SetLabel(self, "descLabel", _config->desc());
    // Apply decides the mode from the model, and the geometry below follows its answer, so text,
    // count group and positions agree.
    const bool sweep = BossFightLayout::Apply(self, *_config, count_.Get());
    const InfoLayout& layout = sweep ? kSweepLayout : kFightLayout;
    if (Engine::GameObject* background = self->FindChild("background")) {
        if (auto* widget = background->GetComponent<Engine::UIWidget>()) {
            widget->width(kBackgroundWidth);
            widget->height(layout.backgroundHeight);
        }
        background->SetLocalPosition({background->LocalPosition().x, layout.backgroundY, 0.f});
    }
    if (Engine::GameObject* button = self->FindChild("button")) button->SetLocalPosition(layout.button);
    BossFightLayout::ShowRewards(self, *_config, kRewardX, kRewardStep, kRewardY);
}

void LeBossInfoView::OnClick() {
    if (!Config() || !_config) return;
    BossFightLayout::Send(*_config, count_.Get());
}

} // namespace Vek::Module::LegendEquip

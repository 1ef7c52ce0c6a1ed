#include "pve/trialdupview/TrialDupInfoView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "pve/trialdup/TrialDupService.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/CountField.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

#include <any>

namespace Vek::Module::TrialDup {
namespace {

constexpr const char* kDrops = "itemContainer";
constexpr const char* kDropTemplate = "ItemIcon";

template <typename T>
T* Parameter(const UI::Parameters& parameters, std::size_t index) {
    if (!parameters || parameters->size() <= index) return nullptr;
    T* const* value = std::any_cast<T*>(&(*parameters)[index]);
    return value ? *value : nullptr;
}

void Place(Engine::GameObject* root, std::string_view path, float x, float y) {
    if (Engine::GameObject* target = root->FindChild(path)) target->SetLocalPosition({x, y, 0.f});
}

} // namespace

void TrialDupInfoView::Awake() {
    Engine::GameObject* self = GetGameObject();
    OnClick(
        self, "button", [this] { OnFightingBattle(); }, this, "OnFightingBattle");
    OnClick(
        self, "challageBtn", [this] { ChallageBattle(); }, this, "ChallageBattle");
    OnClick(
        self, "CloseInfoView", [this] { Hide(); }, this, "CloseInfoView");
    countField_ =
        Widgets::CountField::BindOn(self->FindChild("multipleChoice/countField"), [this](int count) {
            if (count == 0 && countField_) countField_->CountNow(1);
        });
    OnDeferShow.Add([this] {
        if (!listening_) {
            countListener_ =
                TrialDupSignal::TrialDupChallengeCountSignal.AddListener([this] { UpdataInfo(); });
            listening_ = true;
        }
        UpdataInfo();
    });
    Window::Awake();
}

void TrialDupInfoView::OnDestroy() {
    if (listening_) TrialDupSignal::TrialDupChallengeCountSignal.RemoveListener(countListener_);
    listening_ = false;
    Window::OnDestroy();
}

int TrialDupInfoView::TriesLeft() const {
    TrialDupService* service = Service();
    return service ? service->Model().challengeCount : 0;
}

void TrialDupInfoView::UpdataInfo() {
    chapter_ = Parameter<TrialDupVO>(parameters, 0);
    unit_ = Parameter<TrialDupUintVO>(parameters, 1);
    if (countField_) countField_->InitData(TriesLeft(), 0, 1);
    if (!chapter_ || !unit_ || !unit_->config) return;
    LayOut();
    ShowDrops();
}

void TrialDupInfoView::LayOut() {
    Engine::GameObject* self = GetGameObject();
    const TrialDupConfig& row = *unit_->config;
    const std::size_t step = StepIndex(*unit_);
    const int boss = step < row.bossids.size() ? row.bossids[step] : 0;
    const auto& bossHero = TrialDupViewPorts::Current().bossHero;
    if (auto* head = self->GetComponentAt<CommonUI::HeadIcon>("bossHead"); head && bossHero) {
        // The boss alone: no arrows, red point or stars, and no name under it (the window's
        // own title names the step and the unit).
        head->source(bossHero(boss));
        head->updateArrows(false);
        head->updatePointRed(false);
        head->updateStar(0, 0);
    }
    SetShown(self, "bossHead/name", false);
    SetLabel(self, "bossName", UnitTitle(*unit_));
    SetLabel(self, "bossDescription", row.description());
    const UnitLayout layout = LayoutOf(unit_->state, row.bossids.size());
    SetShown(self, "button", layout.fight);
    SetShown(self, "challageBtn", layout.sweep);
    SetShown(self, "multipleChoice", layout.countArea);
    Place(self, "button", layout.fightX, layout.fightY);
    Place(self, "challageBtn", layout.sweepX, layout.sweepY);
    Place(self, "background", 0.f, layout.backgroundY);
    if (Engine::GameObject* background = self->FindChild("background"))
        if (auto* widget = background->GetComponent<Engine::UIWidget>()) widget->height(layout.panelHeight);
}

void TrialDupInfoView::ShowDrops() {
    for (Engine::GameObject* icon : drops_) Engine::Object::DestroyImmediate(icon);
    drops_.clear();
    Engine::GameObject* parent = GetGameObject()->FindChild(kDrops);
    Engine::GameObject* prefab = GetGameObject()->FindChild(kDropTemplate);
    if (!parent || !prefab) return;
    auto* factory = Inventory::ItemFactory::instance.get();
    const auto& items = unit_->config->dropItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::GameObject* icon = Engine::Object::Instantiate(*prefab, parent);
        icon->SetName(std::to_string(items[i].id()));
        icon->SetLayer(parent->Layer());
        icon->SetLocalPosition({DropX(i), kDropY, 0.f});
        icon->SetLocalEulerAngles(Engine::Vector3::Zero());
        icon->SetLocalScale(Engine::Vector3::One());
        icon->SetActive(true);
        if (auto* shown = icon->GetComponent<CommonUI::ItemIcon>()) {
            shown->ItmHideFlag(CommonUI::ItemHideFlag::ItemCount);
            if (factory) shown->MItem(factory->MakeItem(items[i].id(), 1));
        }
        drops_.push_back(icon);
    }
}

void TrialDupInfoView::OnFightingBattle() {
    if (TriesLeft() < 1) {
        ShowSysmsg(kNoTriesMessage);
        return;
    }
    TrialDupService* service = Service();
    if (!service || !chapter_ || !unit_ || !unit_->config) return;
    service->SendRequestBattle(0, chapter_->chapterid,
                               static_cast<std::uint32_t>(TrialDownIdInt(unit_->config->id())));
    if (UI::MenuManager* menus = UI::MenuManager::instance) menus->CloseMenu(kMenuId);
}

void TrialDupInfoView::ChallageBattle() {
    if (TriesLeft() < 1) {
        ShowSysmsg(kNoTriesMessage);
        return;
    }
    TrialDupService* service = Service();
    if (!service || !chapter_ || !unit_ || !unit_->config) return;
    const int count = countField_ ? countField_->CountNow() : 1;
    service->SendRequestBattle(static_cast<std::uint32_t>(count < 1 ? 1 : count), chapter_->chapterid,
                               static_cast<std::uint32_t>(TrialDownIdInt(unit_->config->id())));
}

} // namespace Vek::Module::TrialDup

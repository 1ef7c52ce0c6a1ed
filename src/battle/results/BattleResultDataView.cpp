#include "battle/results/BattleResultDataView.h"

#include "battle/results/BattleStatistics.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/NumberUtil.h"

#include <string>

namespace Vek::Module::Battle {

namespace {
constexpr int kTabs = 3;
constexpr const char* kBarPath = "Bar";
constexpr const char* kShareLabelPath = "Share";
constexpr const char* kValueLabelPath = "Value";
constexpr const char* kNameLabelPath = "Name";
} // namespace

Core::Hook<BattleStatistics::Units()> BattleResultDataView::units{"BattleResultDataView.units"};
Core::Hook<std::int64_t(int, int)> BattleResultDataView::valueOf{"BattleResultDataView.valueOf"};

void BattleResultDataView::Awake() {
    Engine::GameObject* self = GetGameObject();
    pve_ = self->FindChild(kPvePath);
    pvp_ = self->FindChild(kPvpPath);
    scrollPve_ = self->FindChild(kScrollPvePath);
    scrollMine_ = self->FindChild(kScrollMinePath);
    scrollEnemy_ = self->FindChild(kScrollEnemyPath);
    rowTemplate_ = self->FindChild(kRowTemplatePath);
    if (rowTemplate_ != nullptr) rowTemplate_->SetActive(false);
    for (int tab = 0; tab < kTabs; ++tab)
        if (Engine::GameObject* button = self->FindChild("Tab" + std::to_string(tab)))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, tab](Engine::GameObject*) { restTab(tab); }, this, "restTab"};
    if (Engine::GameObject* close = self->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) {
                                                            if (menuManager != nullptr)
                                                                menuManager->CloseMenu(kMenuId);
                                                        },
                                                        this, "Close"};
    Window::Awake();
}

void BattleResultDataView::Start() {
    Window::Start();
    restTab(0);
}

void BattleResultDataView::Hide() {
    Window::Hide();
    destroyCell();
}

void BattleResultDataView::restTab(int tab) {
    curtab = tab;
    destroyCell();
    UpdateBattleResultDataList(tab);
}

void BattleResultDataView::destroyCell() {
    for (Engine::GameObject* holder : {scrollPve_, scrollMine_, scrollEnemy_})
        if (holder != nullptr)
            for (Engine::GameObject* child : holder->Children()) Engine::Object::Destroy(child);
}

void BattleResultDataView::UpdateBattleResultDataList(int type) {
    const BattleStatistics::Units registered = units ? units() : BattleStatistics::Units{};
    if (registered.empty() || rowTemplate_ == nullptr || !valueOf) return;
    const bool oneSide = registered.size() == 1;
    if (pve_ != nullptr) pve_->SetActive(oneSide);
    if (pvp_ != nullptr) pvp_->SetActive(!oneSide);
    const std::vector<BattleStatistics::Row> rows =
        BattleStatistics::Rows(registered, [type](int id) { return valueOf(id, type); });
    for (const BattleStatistics::Row& row : rows) {
        Engine::GameObject* holder = oneSide ? scrollPve_ : row.side != 0 ? scrollEnemy_ : scrollMine_;
        if (holder == nullptr) continue;
        Engine::GameObject* item = Engine::Object::Instantiate(*rowTemplate_, holder);
        if (auto* name = item->GetComponentAt<Engine::UILabel>(kNameLabelPath))
            name->text(BattleStatistics::Caption(row));
        if (auto* share = item->GetComponentAt<Engine::UILabel>(kShareLabelPath))
            share->text(BattleStatistics::Share(row.value, row.total));
        if (auto* value = item->GetComponentAt<Engine::UILabel>(kValueLabelPath))
            value->text(Utils::NumberUtil::FormatNumber(row.value));
        if (auto* bar = item->GetComponentAt<Engine::UISprite>(kBarPath)) {
            const float fraction = BattleStatistics::Fraction(row.value, row.total);
            bar->fillAmount = fraction;
            bar->width(std::max(1, static_cast<int>(static_cast<float>(bar->width()) * fraction)));
            bar->SetEnabled(fraction > 0.f);
        }
        // The holders are laid out for the window's own row coordinates, centred on it.
        item->SetLocalPosition({row.x - (oneSide ? 378.f : 273.f), row.y, 0.f});
        item->SetActive(true);
    }
}

} // namespace Vek::Module::Battle

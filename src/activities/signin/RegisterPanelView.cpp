#include "activities/signin/RegisterPanelView.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/RowViewKit.h"
#include "activities/signin/RegisterManager.h"
#include "activities/signin/RegisterPorts.h"
#include "activities/signin/RegisterSignal.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "ui/text/Localized.h"
#include "widgets/controls/PressControls.h"

namespace Vek::Module::Activity {
namespace {

constexpr int kVipTooLowMsg = 220, kVipMenu = 28;
constexpr int kCountBefore = 381, kCountAfter = 382, kTotalBefore = 383, kTotalAfter = 384;

using Utils::Text;
std::string Colored(const std::string& text, const char* colour) {
    return "[" + std::string(colour) + "]" + text + "[-]";
}

void ShowIcon(Engine::GameObject* root, int itemId, int count) {
    if (Engine::GameObject* icon = RowView::Find(root, "Icon"))
        if (auto* cell = icon->GetComponent<ItemIconNum>())
            cell->SetData(Inventory::ItemNum::Create(itemId, count));
}

// A cell's press handler: a click acts, a long press shows the tips of the cell's reward
// (when it has one), the release closes them.
void BindPress(Engine::GameObject* cell, std::function<void()> click,
               std::function<std::pair<int, int>()> reward) {
    auto* press = cell->GetComponent<Widgets::LongPressedHandler>();
    if (!press) press = cell->AddComponent<Widgets::LongPressedHandler>();
    press->OnClickHandler = std::move(click);
    press->OnLongPressHandler = [cell, reward = std::move(reward)] {
        const auto [itemId, count] = reward();
        RegisterPorts& ports = RegisterPorts::Current();
        if (itemId != 0 && ports.showTips) ports.showTips(itemId, count, cell);
    };
    press->OnPressUpHandler = [] {
        if (RegisterPorts::Current().hideTips) RegisterPorts::Current().hideTips();
    };
}

} // namespace

// ---- day cell ----

void MonthRegisterItem::Awake() {
    BindPress(
        GetGameObject(), [this] { onClickHandler(); },
        [this] {
            return std::pair<int, int>{_vo.itemId, _vo.itemNum};
        });
}

void MonthRegisterItem::setData(const RegisterVO& vo, int index) {
    _vo = vo;
    _index = index;
    RegisterManager* manager = RegisterManager::instance;
    if (!manager) return;
    Engine::GameObject* self = GetGameObject();
    ShowIcon(self, vo.itemId, vo.itemNum);
    const bool vipHidden = RegisterPorts::Current().isEditionMode() || vo.vip == 0;
    RowView::SetShown(self, "VipSprite", !vipHidden);
    RowView::SetText(self, "VipLabel", vipHidden ? " " : std::to_string(vo.vip));
    state = DayCell(vo, manager->Model().alreadySignDay, manager->Model().registerState);
    RowView::SetShown(self, "AlreadyBuy", state.already);
    RowView::SetShown(self, "AgainBuy", state.again);
    RowView::SetShown(self, "Effect", state.effect);
}

void MonthRegisterItem::onClickHandler() {
    RegisterManager* manager = RegisterManager::instance;
    if (!manager || state.clickState == 0) return;
    RegisterPorts& ports = RegisterPorts::Current();
    if (state.clickState == 2 && ports.vipLevel() < _vo.vip) {
        if (ports.confirm)
            ports.confirm(kVipTooLowMsg, {std::to_string(_vo.vip), "1"}, [] {
                if (RegisterPorts::Current().openMenu) RegisterPorts::Current().openMenu(kVipMenu);
            });
        return;
    }
    manager->sendRegisterCheck();
}

// ---- cumulative row ----

void AddUpRegisterItem::Awake() {
    BindPress(
        GetGameObject(), [this] { onClickHandler(); },
        [this] {
            return std::pair<int, int>{_vo.itemId, _vo.itemNum};
        });
}

void AddUpRegisterItem::setData(const RegisterAddUpVO& vo) {
    _vo = vo;
    RegisterManager* manager = RegisterManager::instance;
    if (!manager) return;
    Engine::GameObject* self = GetGameObject();
    ShowIcon(self, vo.itemId, vo.itemNum);
    RowView::SetText(self, "TotalLabel",
                     Text(kTotalBefore) + std::to_string(vo.totalDays) + Text(kTotalAfter));
    state = AddUpRow(vo, manager->Model().alreadySignDay);
    RowView::SetShown(self, "AlreadyBuy", state.already);
    RowView::SetShown(self, "Effect", state.effect);
}

void AddUpRegisterItem::onClickHandler() {
    RegisterManager* manager = RegisterManager::instance;
    if (!manager || _vo.state != 0 || manager->Model().alreadySignDay < _vo.totalDays) return;
    manager->Model().totalReceiveId = _vo.id;
    manager->sendGetAddUpAward(_vo.id);
}

// ---- window ----

void RegisterPanelView::Awake() {
    if (!manager) manager = RegisterManager::instance;
    listeners_.emplace_back(&RegisterSignal::registerPassDay,
                            RegisterSignal::registerPassDay.AddListener([this] { OpenPanel(); }));
    listeners_.emplace_back(&RegisterSignal::registerCheck,
                            RegisterSignal::registerCheck.AddListener(
                                [this](std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst) {
                                    registerCheck(items, inst);
                                }));
    listeners_.emplace_back(&RegisterSignal::getAddUpAward,
                            RegisterSignal::getAddUpAward.AddListener(
                                [this](std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst) {
                                    getTotalAward(items, inst);
                                }));
    createItems();
    if (Engine::GameObject* grid = RowView::Find(GetGameObject(), "MonthView/Grid"))
        if (auto* panel = grid->GetComponent<Engine::UIPanel>())
            panel->onClipMove = {[this](Engine::UIPanel*) { onClipMove(); }, this, "onClipMove"};
    OnDeferShow.Add([this] { OpenPanel(); });
    Window::Awake();
}

void RegisterPanelView::OnDestroy() {
    *alive_ = false;
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    Window::OnDestroy();
}

void RegisterPanelView::createItems() {
    Engine::GameObject* self = GetGameObject();
    const struct {
        const char* grid;
        const char* cell;
        int count;
    } lists[] = {{"MonthView/Grid", "MonthView/CellTemplate", kCells},
                 {"AddUpView/Grid", "AddUpView/RowTemplate", kRows}};
    for (const auto& list : lists) {
        Engine::GameObject* grid = RowView::Find(self, list.grid);
        Engine::GameObject* cell = RowView::Find(self, list.cell);
        if (!grid || !cell) continue;
        for (Engine::GameObject* child : grid->Children()) Engine::Object::DestroyImmediate(child);
        for (int i = 0; i < list.count; ++i) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*cell, grid);
            copy->SetName(std::to_string(i));
            copy->SetActive(false);
            if (list.count == kCells) {
                copy->SetLocalPosition({static_cast<float>(i % 4) * kCellStep - 200.f,
                                        136.f - static_cast<float>(i / 4) * kCellStep, 0.f});
                auto* item = copy->GetComponent<MonthRegisterItem>();
                cells_.push_back(item ? item : copy->AddComponent<MonthRegisterItem>());
            } else {
                copy->SetLocalPosition({-2.f, 132.f - kRowStep * static_cast<float>(i), 0.f});
                auto* item = copy->GetComponent<AddUpRegisterItem>();
                rows_.push_back(item ? item : copy->AddComponent<AddUpRegisterItem>());
            }
        }
    }
}

void RegisterPanelView::OpenPanel() {
    infoAndUpdate();
    RowView::SetText(GetGameObject(), "Month",
                     std::to_string(RegisterPorts::Current().serverYearMonth().second));
}

void RegisterPanelView::infoAndUpdate() {
    if (!manager) return;
    RowView::SetText(GetGameObject(), "TotalDay",
                     Colored(Text(kCountBefore), "d7bd70") +
                         Colored(std::to_string(manager->Model().alreadySignDay), "47af2f") +
                         Colored(Text(kCountAfter), "d7bd70"));
    updateAddUp();
    updateMonth(ComputRange(manager->signLevels(), RegisterPorts::Current().lordLevel()));
}

void RegisterPanelView::updateMonth(int rangNum) {
    const auto [year, month] = RegisterPorts::Current().serverYearMonth();
    totalDay_ = RegisterManager::getDay(year, month);
    for (int d = 1; d <= static_cast<int>(cells_.size()); ++d) {
        MonthRegisterItem* cell = cells_[static_cast<std::size_t>(d - 1)];
        if (d > totalDay_) {
            cell->GetGameObject()->SetActive(false);
            continue;
        }
        cell->GetGameObject()->SetActive(true);
        cell->setData(manager->getMonthInfo(month, d, rangNum), d);
    }
    const CalendarPlace place = CalendarPlaceFor(manager->Model().alreadySignDay);
    Engine::GameObject* grid = RowView::Find(GetGameObject(), "MonthView/Grid");
    if (!grid) return;
    grid->SetLocalPosition({107.f, place.y, 0.f});
    if (auto* panel = grid->GetComponent<Engine::UIPanel>()) panel->clipOffset({0.f, place.clipY});
}

void RegisterPanelView::onClipMove() {
    Engine::GameObject* grid = RowView::Find(GetGameObject(), "MonthView/Grid");
    auto* panel = grid ? grid->GetComponent<Engine::UIPanel>() : nullptr;
    if (!panel) return;
    const VisibleCells range = VisibleFor(panel->clipOffset().y);
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i)
        cells_[static_cast<std::size_t>(i)]->GetGameObject()->SetActive(i < totalDay_ && i >= range.from &&
                                                                        i <= range.to);
}

void RegisterPanelView::updateAddUp() {
    const std::vector<std::uint32_t>& words = manager->Model().allAward;
    allAwardCount_ = words.size();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i >= allAwardCount_) {
            rows_[i]->GetGameObject()->SetActive(false);
            continue;
        }
        const auto it = manager->Model().addUpDic.find(AwardIdOf(words[i]));
        // A word without a reward row is left out; a reward without an item ends the walk.
        if (it == manager->Model().addUpDic.end()) {
            Core::Debugger::LogWarning("sign-in: no cumulative reward " +
                                       std::to_string(AwardIdOf(words[i])));
            rows_[i]->GetGameObject()->SetActive(false);
            continue;
        }
        if (it->second.itemId == 0) break;
        it->second.state = AwardStateOf(words[i]);
        rows_[i]->GetGameObject()->SetActive(true);
        rows_[i]->setData(it->second);
    }
}

void RegisterPanelView::registerCheck(const std::vector<std::uint64_t>& items,
                                      const std::vector<std::uint32_t>& inst) {
    infoAndUpdate();
    if (RegisterPorts::Current().showItems) RegisterPorts::Current().showItems(items, inst, {});
}

void RegisterPanelView::getTotalAward(const std::vector<std::uint64_t>& items,
                                      const std::vector<std::uint32_t>& inst) {
    if (!RegisterPorts::Current().showItems) return;
    std::weak_ptr<bool> alive = alive_;
    RegisterPorts::Current().showItems(items, inst, [this, alive] {
        const auto living = alive.lock();
        if (living && *living && GetGameObject()->ActiveInHierarchy()) playAnimation();
    });
}

void RegisterPanelView::playAnimation() {
    if (!manager) return;
    const std::size_t count = std::min(allAwardCount_, rows_.size());
    for (std::size_t i = 0; i < count; ++i) {
        Engine::GameObject* row = rows_[i]->GetGameObject();
        if (rows_[i]->_vo.id == manager->Model().totalReceiveId)
            RowView::PlayHide(row);
        else
            RowView::PlayMoveUp(row, kRowRise);
    }
}

} // namespace Vek::Module::Activity

/*
 * Draws the sign-in window from the manager's model and turns clicks into requests. Awake builds
 * the day cells and reward rows hidden, and infoAndUpdate refills those same objects on every
 * redraw, so they must exist before anything can be shown. A click on an open cell or row sends a
 * request through the manager. The outcome arrives as a RegisterSignal, which the mediator passes
 * to the window while it still exists. Pressing and tips go through one shared helper, and
 * everything outside the window is reached through RegisterPorts.
 */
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
// Text ids used in pairs, with the number set between the Before and the After text.
constexpr int kCountBefore = 381, kCountAfter = 382, kTotalBefore = 383, kTotalAfter = 384;
// The calendar's clipping, set again on every redraw.
constexpr Engine::Vector2 kCalendarSoftness{1.f, 2.f};
constexpr Engine::Vector4 kCalendarClipRegion{0.f, 0.f, 580.f, 410.f};

using Utils::Text;
// Wraps the text in a colour tag and its closing tag: "5" with "47af2f" becomes "[47af2f]5[-]".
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
    // An existing handler is reused and its callbacks are replaced, so one cell never answers a
    // press twice.
    auto* press = cell->GetComponent<Widgets::LongPressedHandler>();
    if (!press) press = cell->AddComponent<Widgets::LongPressedHandler>();
    press->OnClickHandler = std::move(click);
    // The reward is asked for at the moment of the press, not at binding, so setData can change a
    // cell's reward without binding it again.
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
    vipSprite = RowView::Find(GetGameObject(), "VipSprite");
    // A cell shows no mark until it has a day.
    RowView::SetShown(vipSprite, false);
    // This clears the marks, and vipSprite is null before Awake, so setData has to come after it.
    checkBool(false, false, false);
    BindPress(
        GetGameObject(), [this] { onClickHandler(); },
        [this] {
            return std::pair<int, int>{_vo.itemId, _vo.itemNum};
        });
}

void MonthRegisterItem::setData(const RegisterVO& vo, int index) {
    // The data is kept even when there is no manager, since the tips read _vo; only the drawing
    // below needs the manager.
    _vo = vo;
    _index = index;
    RegisterManager* manager = RegisterManager::instance;
    if (!manager) return;
    Engine::GameObject* self = GetGameObject();
    ShowIcon(self, vo.itemId, vo.itemNum);
    // A vip of 0 means the day has no VIP mark, and edition mode hides the mark on every day.
    const bool vipHidden = RegisterPorts::Current().isEditionMode() || vo.vip == 0;
    RowView::SetShown(vipSprite, !vipHidden);
    RowView::SetText(self, "VipLabel", vipHidden ? " " : std::to_string(vo.vip));
    // The result is kept as well as drawn, because onClickHandler later decides by its clickState.
    state = DayCell(vo, manager->Model().alreadySignDay, manager->Model().registerState);
    checkBool(state.already, state.again, state.effect);
}

void MonthRegisterItem::checkBool(bool already, bool again, bool effect) {
    Engine::GameObject* self = GetGameObject();
    RowView::SetShown(self, "AlreadyBuy", already);
    RowView::SetShown(self, "AgainBuy", again);
    RowView::SetShown(self, "Effect", effect);
}

// A clickState of 0 ignores the click. Only state 2 depends on the VIP level: with _vo.vip 3 and a
// player at level 2 nothing is sent, and the confirmation offers the VIP menu instead. At level 3
// or above the request goes out. The cell's marks stay as they are until a redraw.
void MonthRegisterItem::onClickHandler() {
    RegisterManager* manager = RegisterManager::instance;
    if (!manager || state.clickState == 0) return;
    RegisterPorts& ports = RegisterPorts::Current();
    if (state.clickState == 2 && ports.vipLevel() < _vo.vip) {
        if (ports.confirm)
            ports.confirm(kVipTooLowMsg, {std::to_string(_vo.vip), "1"}, [] {
                // The hook is looked up again here because the player may confirm long after the
                // click.
                if (RegisterPorts::Current().openMenu) RegisterPorts::Current().openMenu(kVipMenu);
            });
        return;
    }
    manager->sendRegisterCheck();
}

// ---- cumulative row ----

void AddUpRegisterItem::Awake() {
    RowView::SetShown(GetGameObject(), "AlreadyBuy", false);
    RowView::SetShown(GetGameObject(), "Effect", false);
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
    // Compares the row's required days with the month's count, so it is worked out anew on each
    // redraw.
    state = AddUpRow(vo, manager->Model().alreadySignDay);
    RowView::SetShown(self, "AlreadyBuy", state.already);
    RowView::SetShown(self, "Effect", state.effect);
}

void AddUpRegisterItem::onClickHandler() {
    RegisterManager* manager = RegisterManager::instance;
    // Only an untaken reward (state 0) whose day count is reached is claimed: a row of 7 days
    // ignores the click at count 6 and sends at count 7.
    if (!manager || _vo.state != 0 || manager->Model().alreadySignDay < _vo.totalDays) return;
    // Recorded for playAnimation, which finds the claimed row by this id once the reward window
    // has closed.
    manager->Model().totalReceiveId = _vo.id;
    manager->sendGetAddUpAward(_vo.id);
}

// ---- calendar ----

Engine::GameObject* MonthRegisterPanelView::gridContainer() const {
    return RowView::Find(GetGameObject(), "Grid");
}

void MonthRegisterPanelView::Start() {
    const auto [year, month] = RegisterPorts::Current().serverYearMonth();
    totalDay = RegisterManager::getDay(year, month);
    if (Engine::GameObject* grid = gridContainer())
        if (auto* panel = grid->GetComponent<Engine::UIPanel>())
            panel->onClipMove = {[this](Engine::UIPanel*) { onClipMove(); }, this, "onClipMove"};
}

void MonthRegisterPanelView::createItem() {
    Engine::GameObject* grid = gridContainer();
    Engine::GameObject* cell = RowView::Find(GetGameObject(), "CellTemplate");
    // Cleared before the old children are destroyed, so no pointer to a dead cell remains. If the
    // grid or template is lacking the list stays empty and the later loops do nothing.
    itemArr.clear();
    if (!grid || !cell) return;
    for (Engine::GameObject* child : grid->Children()) Engine::Object::DestroyImmediate(child);
    for (int i = 0; i < kCells; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cell, grid);
        copy->SetName(std::to_string(i));
        copy->SetActive(false);
        // Four cells to a row, filled left to right and then down. Cell 5 is column 1 of row 1, at
        // x = 140 - 200 = -60 and y = 136 - 140 = -4.
        copy->SetLocalPosition({static_cast<float>(i % 4) * kCellStep - 200.f,
                                136.f - static_cast<float>(i / 4) * kCellStep, 0.f});
        auto* item = copy->GetComponent<MonthRegisterItem>();
        // The component is added only when the template's copy does not already carry it.
        itemArr.push_back(item ? item : copy->AddComponent<MonthRegisterItem>());
    }
}

void MonthRegisterPanelView::updateData(int rangNum) {
    RegisterManager* manager = RegisterManager::instance;
    if (!manager) return;
    const auto [year, month] = RegisterPorts::Current().serverYearMonth();
    // Read again on each redraw, as the month may have turned since Start.
    totalDay = RegisterManager::getDay(year, month);
    // Days count from 1 and cells from 0, so day d is in cell d - 1. In a 30-day month the cell of
    // day 31 is switched off.
    for (int d = 1; d <= static_cast<int>(itemArr.size()); ++d) {
        MonthRegisterItem* cell = itemArr[static_cast<std::size_t>(d - 1)];
        if (d > totalDay) {
            cell->GetGameObject()->SetActive(false);
            continue;
        }
        cell->GetGameObject()->SetActive(true);
        // Every day of the month is filled, even those out of view, because onClipMove only
        // switches cells on and off and never gives them data.
        cell->setData(manager->getMonthInfo(month, d, rangNum), d);
    }
    changePosition();
}

void MonthRegisterPanelView::changePosition() {
    RegisterManager* manager = RegisterManager::instance;
    Engine::GameObject* grid = gridContainer();
    if (!manager || !grid) return;
    // The grid's position and the clip offset come from the same place and are set together;
    // changing one alone would shift the cells against the visible window.
    const CalendarPlace place = CalendarPlaceFor(manager->Model().alreadySignDay);
    grid->SetLocalPosition({107.f, place.y, 0.f});
    if (auto* panel = grid->GetComponent<Engine::UIPanel>()) panel->clipOffset({0.f, place.clipY});
}

void MonthRegisterPanelView::onClipMove() {
    Engine::GameObject* grid = gridContainer();
    auto* panel = grid ? grid->GetComponent<Engine::UIPanel>() : nullptr;
    if (!panel) return;
    // Turns the scroll offset into the first and last cell index to keep on, both inclusive.
    const VisibleCells range = VisibleFor(panel->clipOffset().y, cellHeight);
    from = range.from;
    to = range.to;
    // The totalDay test keeps scrolling from bringing back cells past the month's end: with 28
    // days, indices 28 to 30 stay off whatever the range says.
    for (int i = 0; i < static_cast<int>(itemArr.size()); ++i)
        itemArr[static_cast<std::size_t>(i)]->GetGameObject()->SetActive(i < totalDay && i >= from &&
                                                                         i <= to);
}

// ---- cumulative list ----

void AddUpRegisterPanelView::createItem() {
    Engine::GameObject* grid = RowView::Find(GetGameObject(), "Grid");
    Engine::GameObject* row = RowView::Find(GetGameObject(), "RowTemplate");
    itemArr.clear();
    if (!grid || !row) return;
    for (Engine::GameObject* child : grid->Children()) Engine::Object::DestroyImmediate(child);
    for (int k = 0; k < kRows; ++k) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*row, grid);
        copy->SetName(std::to_string(k));
        copy->SetActive(false);
        // Rows run downwards: row 2 sits at y = 132 - 298 = -166.
        copy->SetLocalPosition({-2.f, 132.f - kRowStep * static_cast<float>(k), 0.f});
        auto* item = copy->GetComponent<AddUpRegisterItem>();
        itemArr.push_back(item ? item : copy->AddComponent<AddUpRegisterItem>());
    }
}

void AddUpRegisterPanelView::updateData() {
    RegisterManager* manager = RegisterManager::instance;
    if (!manager) return;
    const std::vector<std::uint32_t>& words = manager->Model().allAward;
    // Kept for playAnimation, which moves only as many rows as there were award words at the last
    // redraw.
    allAwardCount = words.size();
    for (std::size_t i = 0; i < itemArr.size(); ++i) {
        if (i >= allAwardCount) {
            itemArr[i]->GetGameObject()->SetActive(false);
            continue;
        }
        // Row i belongs to word i. The word 0x00010005 looks up reward 5 and carries state 1,
        // taken.
        const auto it = manager->Model().addUpDic.find(AwardIdOf(words[i]));
        // A word without a reward row is left out; a reward without an item ends the walk.
        if (it == manager->Model().addUpDic.end()) {
            Core::Debugger::LogWarning("sign-in: no cumulative reward " +
                                       std::to_string(AwardIdOf(words[i])));
            itemArr[i]->GetGameObject()->SetActive(false);
            continue;
        }
        if (it->second.itemId == 0) break;
        // Must be written before setData, because the row takes its own copy and its click handler
        // tests the state in that copy.
        it->second.state = AwardStateOf(words[i]);
        itemArr[i]->GetGameObject()->SetActive(true);
        itemArr[i]->setData(it->second);
    }
}

// Relies on totalReceiveId from the click and on the ids the rows got at the last updateData; the
// row that matches hides and the others move up.
void AddUpRegisterPanelView::playAnimation() {
    RegisterManager* manager = RegisterManager::instance;
    if (!manager) return;
    // The server may send more words than there are rows, so the smaller number bounds the walk.
    const std::size_t count = std::min(allAwardCount, itemArr.size());
    for (std::size_t i = 0; i < count; ++i) {
        Engine::GameObject* row = itemArr[i]->GetGameObject();
        if (itemArr[i]->_vo.id == manager->Model().totalReceiveId)
            RowView::PlayHide(row);
        else
            RowView::PlayMoveUp(row, kRowRise);
    }
}

// ---- window ----

RegisterPanelView::RegisterPanelView() = default;
// Copies only the base part. The view pointers, the mediator and the alive flag start fresh, and
// the copy's own Awake fills them; sharing the flag would let one window's end silence the other's
// callbacks.
RegisterPanelView::RegisterPanelView(const RegisterPanelView& other) : CloneableComponent(other) {}
// Defined here because the unique_ptr to the mediator needs the complete class, which the header
// gives only after this one.
RegisterPanelView::~RegisterPanelView() = default;

void RegisterPanelView::Awake() {
    // A manager set beforehand is kept.
    if (!manager) manager = RegisterManager::instance;
    Engine::GameObject* self = GetGameObject();
    monthLabel = RowView::Find(self, "Month");
    totalDayLabel = RowView::Find(self, "TotalDay");
    monthScrollview = RowView::Find(self, "MonthView/Grid");
    monthView = self->GetComponentAt<MonthRegisterPanelView>("MonthView");
    addUpView = self->GetComponentAt<AddUpRegisterPanelView>("AddUpView");
    if (!monthView || !addUpView)
        Core::Debugger::LogError("RegisterView: the template lacks its calendar or list");
    mediator_ = std::make_unique<RegisterPanelMediator>(*this);
    if (monthView) monthView->createItem();
    if (addUpView) addUpView->createItem();
    RowView::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    // The first fill waits for the deferred show, by which time the cells and rows above have been
    // created.
    OnDeferShow.Add([this] { OpenPanel(); });
    Window::Awake();
}

// Lowers the flag first, so a reward window still open finds this one gone, then drops the
// mediator so that no signal reaches the window during the base class's teardown.
void RegisterPanelView::OnDestroy() {
    *alive_ = false;
    mediator_.reset();
    Window::OnDestroy();
}

const std::vector<MonthRegisterItem*>& RegisterPanelView::Cells() const {
    // A static empty list, so that the returned reference stays valid when there is no calendar.
    static const std::vector<MonthRegisterItem*> kNone;
    return monthView ? monthView->itemArr : kNone;
}

const std::vector<AddUpRegisterItem*>& RegisterPanelView::Rows() const {
    static const std::vector<AddUpRegisterItem*> kNone;
    return addUpView ? addUpView->itemArr : kNone;
}

void RegisterPanelView::OpenPanel() {
    infoAndUpdate();
    RowView::SetText(monthLabel, "", std::to_string(RegisterPorts::Current().serverYearMonth().second));
}

void RegisterPanelView::infoAndUpdate() {
    if (!manager) return;
    // The clipping is restored before the calendar is filled, as updateData ends by placing the
    // grid and its clip offset.
    if (auto* panel = monthScrollview ? monthScrollview->GetComponent<Engine::UIPanel>() : nullptr) {
        panel->clipSoftness = kCalendarSoftness;
        panel->baseClipRegion = kCalendarClipRegion;
    }
    RowView::SetText(totalDayLabel, "",
                     Colored(Text(kCountBefore), "d7bd70") +
                         Colored(std::to_string(manager->Model().alreadySignDay), "47af2f") +
                         Colored(Text(kCountAfter), "d7bd70"));
    if (addUpView) addUpView->updateData();
    // The lord level picks which reward set the days show: with thresholds 20 and 40, level 30
    // gives range 2.
    if (monthView)
        monthView->updateData(ComputRange(manager->signLevels(), RegisterPorts::Current().lordLevel()));
}

void RegisterPanelView::registerCheck(const std::vector<std::uint64_t>& items,
                                      const std::vector<std::uint32_t>& inst) {
    // Redraws first, so the new marks are already in place behind the reward window.
    infoAndUpdate();
    if (RegisterPorts::Current().showItems) RegisterPorts::Current().showItems(items, inst, {});
}

// Does not redraw: the rows keep their ids, which playAnimation needs to find the claimed one.
// Without the showItems hook there is no closing call, and so no animation.
void RegisterPanelView::getTotalAward(const std::vector<std::uint64_t>& items,
                                      const std::vector<std::uint32_t>& inst) {
    if (!RegisterPorts::Current().showItems) return;
    // The closing call may come after this window is gone. A weak pointer lets it tell both cases
    // apart from a living window: the flag freed, or still held but set to false by OnDestroy.
    std::weak_ptr<bool> alive = alive_;
    RegisterPorts::Current().showItems(items, inst, [this, alive] {
        const auto living = alive.lock();
        // The flag is tested before any member is touched, and a window that is hidden by then
        // plays nothing.
        if (living && *living && GetGameObject()->ActiveInHierarchy() && addUpView)
            addUpView->playAnimation();
    });
}

// ---- mediator ----

RegisterPanelMediator::RegisterPanelMediator(RegisterPanelView& view) : view_(&view) {
    // Each entry pairs the signal with its listener so that the destructor can take it off again.
    // The view is held through a Ref and asked for on every signal, so a destroyed window is
    // skipped.
    listeners_.emplace_back(&RegisterSignal::registerPassDay,
                            RegisterSignal::registerPassDay.AddListener([this] {
                                if (RegisterPanelView* shown = view_.Get()) shown->OpenPanel();
                            }));
    listeners_.emplace_back(&RegisterSignal::registerCheck,
                            RegisterSignal::registerCheck.AddListener(
                                [this](std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst) {
                                    if (RegisterPanelView* shown = view_.Get())
                                        shown->registerCheck(items, inst);
                                }));
    listeners_.emplace_back(&RegisterSignal::getAddUpAward,
                            RegisterSignal::getAddUpAward.AddListener(
                                [this](std::vector<std::uint64_t> items, std::vector<std::uint32_t> inst) {
                                    if (RegisterPanelView* shown = view_.Get())
                                        shown->getTotalAward(items, inst);
                                }));
}

RegisterPanelMediator::~RegisterPanelMediator() {
    // The listeners capture this mediator, so they must be removed before it goes; the signals
    // outlive it.
    for (Engine::Subscription& listener : listeners_) listener.Remove();
}

} // namespace Vek::Module::Activity

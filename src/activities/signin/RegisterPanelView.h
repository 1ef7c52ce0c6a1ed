#pragma once
// The sign-in window (menu 97): the month's calendar (31 day cells, today's clickable)
// and the month's cumulative rewards (15 rows, claimable once the count reaches them).
// A sign-in redraws and shows its rewards; a cumulative claim shows its rewards and,
// once that window closes, slides the claimed row out.

#include "activities/signin/RegisterCells.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <memory>
#include <utility>
#include <vector>

namespace Vek::Module::Activity {

class RegisterManager;

// One day cell: "Icon" (a reward cell), "VipLabel", "VipSprite", "AlreadyBuy",
// "AgainBuy", "Effect".
class MonthRegisterItem : public Engine::CloneableComponent<MonthRegisterItem> {
public:
    RegisterVO _vo;
    int _index = 0;
    DayCellState state;

    void setData(const RegisterVO& vo, int index);
    // Shows exactly the marks given: taken, second time, and the highlight to click.
    void checkBool(bool already, bool again, bool effect);
    void onClickHandler();
    std::string_view TypeName() const override { return "MonthRegisterItem"; }

protected:
    void Awake() override;

private:
    Engine::GameObject* vipSprite = nullptr;
};

// One cumulative reward row: "Icon", "TotalLabel", "AlreadyBuy", "Effect".
class AddUpRegisterItem : public Engine::CloneableComponent<AddUpRegisterItem> {
public:
    RegisterAddUpVO _vo;
    AddUpRowState state;

    void setData(const RegisterAddUpVO& vo);
    void onClickHandler();
    std::string_view TypeName() const override { return "AddUpRegisterItem"; }

protected:
    void Awake() override;
};

// The calendar ("MonthView"): 31 day cells under the scrolling "Grid" (from the hidden
// "CellTemplate"), those of the month's days shown; only the rows near the view stay on
// while it scrolls.
class MonthRegisterPanelView : public Engine::CloneableComponent<MonthRegisterPanelView> {
public:
    static constexpr int kCells = 31;
    static constexpr float kCellStep = 140.f, cellHeight = 160.f;

    std::vector<MonthRegisterItem*> itemArr;
    int totalDay = 0, from = 0, to = 0;

    void createItem();
    void updateData(int rangNum);
    // The calendar scrolled to the rows of the month's sign-in count.
    void changePosition();
    void onClipMove();
    std::string_view TypeName() const override { return "MonthRegisterPanelView"; }

protected:
    void Start() override;

private:
    Engine::GameObject* gridContainer() const;
};

// The cumulative rewards ("AddUpView"): 15 rows under "Grid" (from the hidden
// "RowTemplate") in the order of the service's sorted award words.
class AddUpRegisterPanelView : public Engine::CloneableComponent<AddUpRegisterPanelView> {
public:
    static constexpr int kRows = 15;
    static constexpr float kRowStep = 149.f, kRowRise = 150.f;

    std::vector<AddUpRegisterItem*> itemArr;
    std::size_t allAwardCount = 0;

    void createItem();
    void updateData();
    // The claimed row slides out and the others rise by a row.
    void playAnimation();
    std::string_view TypeName() const override { return "AddUpRegisterPanelView"; }
};

class RegisterPanelMediator;

class RegisterPanelView : public Engine::CloneableComponent<RegisterPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 97;

    RegisterPanelView();
    RegisterPanelView(const RegisterPanelView& other);
    ~RegisterPanelView() override;

    RegisterManager* manager = nullptr;
    MonthRegisterPanelView* monthView = nullptr;
    AddUpRegisterPanelView* addUpView = nullptr;

    void OpenPanel();
    void infoAndUpdate();
    void registerCheck(const std::vector<std::uint64_t>& items, const std::vector<std::uint32_t>& inst);
    void getTotalAward(const std::vector<std::uint64_t>& items, const std::vector<std::uint32_t>& inst);
    const std::vector<MonthRegisterItem*>& Cells() const;
    const std::vector<AddUpRegisterItem*>& Rows() const;
    std::string_view TypeName() const override { return "RegisterPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The current month's number, and the month's sign-in count with its texts.
    Engine::GameObject* monthLabel = nullptr;
    Engine::GameObject* totalDayLabel = nullptr;
    // The calendar's scroll view, whose clipping each redraw resets.
    Engine::GameObject* monthScrollview = nullptr;
    std::unique_ptr<RegisterPanelMediator> mediator_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Follows the sign-in service's signals while the window exists: the day's turn redraws
// it, a sign-in redraws it and shows its rewards, a cumulative claim shows its rewards.
class RegisterPanelMediator {
public:
    explicit RegisterPanelMediator(RegisterPanelView& view);
    ~RegisterPanelMediator();
    RegisterPanelMediator(const RegisterPanelMediator&) = delete;
    RegisterPanelMediator& operator=(const RegisterPanelMediator&) = delete;

private:
    Engine::Ref<RegisterPanelView> view_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Activity

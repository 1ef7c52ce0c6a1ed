#pragma once
// The sign-in window (menu 97): the month's calendar (31 day cells, today's clickable)
// and the month's cumulative rewards (15 rows, claimable once the count reaches them).
// A sign-in redraws and shows its rewards; a cumulative claim shows its rewards and,
// once that window closes, slides the claimed row out.

#include "activities/signin/RegisterCells.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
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
    void onClickHandler();
    std::string_view TypeName() const override { return "MonthRegisterItem"; }

protected:
    void Awake() override;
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

class RegisterPanelView : public Engine::CloneableComponent<RegisterPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 97;
    static constexpr int kCells = 31, kRows = 15;
    static constexpr float kCellStep = 140.f, kRowStep = 149.f, kRowRise = 150.f;

    RegisterPanelView() = default;
    RegisterPanelView(const RegisterPanelView& other) : CloneableComponent(other) {}

    RegisterManager* manager = nullptr;

    void OpenPanel();
    void infoAndUpdate();
    void registerCheck(const std::vector<std::uint64_t>& items, const std::vector<std::uint32_t>& inst);
    void getTotalAward(const std::vector<std::uint64_t>& items, const std::vector<std::uint32_t>& inst);
    void playAnimation();
    const std::vector<MonthRegisterItem*>& Cells() const { return cells_; }
    const std::vector<AddUpRegisterItem*>& Rows() const { return rows_; }
    std::string_view TypeName() const override { return "RegisterPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void createItems();
    void updateMonth(int rangNum);
    void updateAddUp();
    void onClipMove();

    std::vector<MonthRegisterItem*> cells_;
    std::vector<AddUpRegisterItem*> rows_;
    int totalDay_ = 0;
    std::size_t allAwardCount_ = 0;
    std::vector<Engine::Subscription> listeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Vek::Module::Activity

#pragma once
// The treasure choice list (menu 401): the treasures of the selected floor as cells. In
// forge mode the player chooses the treasure for the selected hero's empty floor (only
// treasures no red hero holds); in recast mode the player exchanges the floor's
// treasure for another of the same floor, for gold, swapping with the hero that holds
// it.

#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "proto/PreciousForgeConfig.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module {

class PreciousListCell : public Engine::CloneableComponent<PreciousListCell, UI::MView> {
public:
    static constexpr float kFloatSeconds = 1.f, kFloatRise = 5.f;

    PreciousListCell() = default;
    PreciousListCell(const PreciousListCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PreciousListCell"; }

    // The treasure of the cell (its forge row).
    const Core::PB::PreciousForgeConfig* PFConfig = nullptr;
    void InitView();
    void ClearView();
    void OnListSelect(int id);
    void OnIconClick();
    void OnNameClick();

    void AddListeners() override;
    void RemoveListeners() override;

protected:
    void Awake() override;

private:
    Engine::Vector3 pos_{};
    Engine::Subscription listener_;
};

class PreciousListView : public Engine::CloneableComponent<PreciousListView, UI::Window> {
public:
    static constexpr int kMenuId = 401, kChooseMessage = 1301, kRecastMessage = 1302, kNoGoldMessage = 1;
    static constexpr float kCellY = -28.f;

    PreciousListView() = default;
    PreciousListView(const PreciousListView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PreciousListView"; }

    void AddListener() override;
    void RemoveListener() override;
    void SetParameters(UI::Parameters values) override;

    void InitView();
    void OnListSelect(int id);
    void OnActBtnClick();

    const std::vector<PreciousListCell*>& cells() const { return cells_; }
    int listType() const { return listType_; }

protected:
    void Awake() override;

private:
    int listType_ = 0;
    int selectId_ = 0;
    std::vector<PreciousListCell*> cells_;
    Engine::Subscription listener_;
};

} // namespace Vek::Module

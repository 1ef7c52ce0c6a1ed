#pragma once
// The thousand-people war's generals ranking (menu 415): one row per place of the
// ranking (constant 338), filled with the players of the service's last list, best
// first, and a tab bar ("tabList", one tab per country, "tab0".."tab2" with their lit and
// dark looks "lightBg" and "darkBg"); another tab asks the server for its list.

#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}
namespace Vek::Module::Widgets {
class TabButtonList;
}

namespace Vek::Module::NationWar {

class NWThpGeneralCell : public Engine::CloneableComponent<NWThpGeneralCell, UI::MView> {
public:
    NWThpGeneralCell() = default;
    NWThpGeneralCell(const NWThpGeneralCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWThpGeneralCell"; }

    const std::shared_ptr<CommonUI::CommonPlayer>& player() const { return player_; }
    void player(std::shared_ptr<CommonUI::CommonPlayer> value);
    void UpdateView();

protected:
    void Start() override;

private:
    std::shared_ptr<CommonUI::CommonPlayer> player_;
};

class NWThpGeneral : public Engine::CloneableComponent<NWThpGeneral, UI::Window> {
public:
    static constexpr int kMenuId = 415, kTabs = 3;
    static constexpr float kRowX = -7.f, kFirstRowY = 143.f, kRowStep = 96.f, kRowZ = 1.f;
    static constexpr int kMedalRows = 3;

    NWThpGeneral() = default;
    NWThpGeneral(const NWThpGeneral& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWThpGeneral"; }

    void CreateCell();
    void tabButtonSelect(int id);
    void UpdateCells();
    // The generals changed: the cells redraw.
    void OnThpGeneral() { UpdateCells(); }
    const std::vector<NWThpGeneralCell*>& Cells() const { return cells_; }
    int SelectedTab() const { return index_; }
    Widgets::TabButtonList* tabList() const { return tabList_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MakeTabs();

    Engine::Ref<Widgets::TabButtonList> tabList_; // a part of the window, which may go first
    std::vector<NWThpGeneralCell*> cells_;
    int index_ = -1;
    int generalListener_ = 0;
};

} // namespace Vek::Module::NationWar

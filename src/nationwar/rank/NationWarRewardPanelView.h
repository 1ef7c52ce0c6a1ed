#pragma once
// The nation-war reward window (menu 172): the rank reward rows of the chosen list (tab),
// each in a cell with its rank sprites and the rewards of the war being fought; in the
// union war the first list shows the union's win and lose rewards instead.

#include "core/Hook.h"
#include "nationwar/rank/RankSprites.h"
#include "ui/framework/Window.h"

#include <functional>
#include <utility>
#include <vector>

namespace Vek::Module::NationWar {

// One reward row; items are (id, count).
struct NationWarRewardRow {
    using Items = std::vector<std::pair<int, int>>;
    int id = 0, first = 0, last = 0;
    Items goods, unionGoods, thpGoods;
};

// What the window reads: the rows in the table's key order and the kind of war
// (0 nation war, 1 union war, 2 thousand-people war).
struct RewardPanelPorts {
    Core::Hook<std::vector<NationWarRewardRow>()> rows{"RewardPanelPorts.rows"};
    Core::Hook<int()> warType{"RewardPanelPorts.warType"};
    Core::Hook<void(int menu)> openMenu{"RewardPanelPorts.openMenu"};
    Core::Hook<void(int menu)> closeMenu{"RewardPanelPorts.closeMenu"};
    static RewardPanelPorts& Current();
};

class NationWarRewardCell : public Engine::CloneableComponent<NationWarRewardCell> {
public:
    static constexpr int kUnionWar = 1, kThpWar = 2;

    NationWarRewardCell() = default;
    // A copy draws from the same atlas; the sprites it makes are its own.
    NationWarRewardCell(const NationWarRewardCell& other) : CloneableComponent(other) {
        sprites.atlas = other.sprites.atlas;
    }
    std::string_view TypeName() const override { return "NationWarRewardCell"; }

    // The rank sprites and the rewards of `warType`; a union war without union rewards
    // hides the cell.
    void setData(const NationWarRewardRow& row, int warType);
    void SetWinData(const NationWarRewardRow& row);
    RankSprites sprites;

private:
    void ShowItems(const NationWarRewardRow::Items& items);
};

class NationWarRewardPanelView : public Engine::CloneableComponent<NationWarRewardPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 172, kTabs = 3;

    NationWarRewardPanelView() = default;
    NationWarRewardPanelView(const NationWarRewardPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NationWarRewardPanelView"; }

    // The shown list (tab index + 1).
    int _side = 1;

    // Shows tab `tab` (0 to 2): its rows, and its mark in the tab strip.
    void OnToggleHandler(int tab);
    void createCell();
    // The cells of the last build, in order.
    std::vector<NationWarRewardCell*> Cells() const;
    // The union war's win and lose cells, "UnionWinOrLose/cell<i>" in order.
    std::vector<NationWarRewardCell*> winOrLoseList() const;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> made_;
};

} // namespace Vek::Module::NationWar

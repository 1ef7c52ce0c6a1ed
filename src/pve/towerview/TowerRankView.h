#pragma once
// The tower's rank window (menu 388): the players of the last rank list, top down, each
// with the progress of their level word, and the player's own rank and progress.

#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module {

namespace CommonUI {
class CommonPlayer;
}
class TowerModel;

// The rank colour of 0-based rank `idx`, and the progress texts of a rank entry and of
// the player's own line.
std::string RankColour(std::size_t idx);
std::string RankProgressText(std::uint64_t levelWord, std::size_t idx);
std::string OwnProgressText(const TowerModel& model, int maxLevel);

// One row of the rank list: rank number (the podium's font for the first three), the
// player's portrait, flag, server and name, and the progress of the player's level word.
class TowerRankCell : public Engine::CloneableComponent<TowerRankCell, UI::MView> {
public:
    TowerRankCell() = default;
    TowerRankCell(const TowerRankCell& other)
        : CloneableComponent(other), numberFont1(other.numberFont1), numberFont2(other.numberFont2) {}
    std::string_view TypeName() const override { return "TowerRankCell"; }

    // Font faces of the rank number: below the podium, and on it.
    std::string numberFont1, numberFont2;
    std::size_t Idx = 0;
    std::shared_ptr<CommonUI::CommonPlayer> RPlayer;

    void Refresh();

protected:
    void Awake() override;
};

class TowerRankView : public Engine::CloneableComponent<TowerRankView, UI::Window> {
public:
    static constexpr int kMenuId = 388;
    static constexpr float kRowGap = 5.f;

    TowerRankView() = default;
    TowerRankView(const TowerRankView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TowerRankView"; }

    void Refresh();

protected:
    void Awake() override;
};

} // namespace Vek::Module

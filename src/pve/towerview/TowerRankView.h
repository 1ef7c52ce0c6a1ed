#pragma once
// The tower's rank window (menu 388): the players of the last rank list, top down, each
// with the progress of their level word, and the player's own rank and progress.

#include "ui/framework/Window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::Module {

class TowerModel;

// The rank colour of 0-based rank `idx`, and the progress texts of a rank entry and of
// the player's own line.
std::string RankColour(std::size_t idx);
std::string RankProgressText(std::uint64_t levelWord, std::size_t idx);
std::string OwnProgressText(const TowerModel& model, int maxLevel);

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

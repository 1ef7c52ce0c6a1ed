#pragma once
// The hall of past champions (menu 124): three champions at a time, the last three
// first; the arrows move by one champion. Placeholders (country 21 and above) show the
// empty picture instead of a lord figure, which plays its press clip when touched.

#include "pvp/arena/ContestHistoryPager.h"
#include "pvp/arena/ContestService.h"
#include "ui/framework/Window.h"

namespace Vek::Module::NationWar {

class HistoryPlayer;

class ContestHistoryView : public Engine::CloneableComponent<ContestHistoryView, UI::Window> {
public:
    static constexpr int kMenuId = 124;
    static constexpr std::size_t kAvatars = 3;

    ContestHistoryView() = default;
    ContestHistoryView(const ContestHistoryView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ContestHistoryView"; }

    void resetPlayers(const PlayerList& players);
    void ToLeft();
    void ToRight();
    // The champion figure `avatar` (0 to 2), touched: it plays its press clip.
    void OnPlayerClick(std::size_t avatar);

protected:
    void Awake() override;

private:
    // The arrows, shown while there is more to see on their side (the pager keeps the
    // index inside the list).
    void refreshSprite();
    void refreshPlayers();
    HistoryPlayer* Avatar(std::size_t avatar) const;
    // The entry avatar `avatar` shows, if any.
    std::shared_ptr<CommonUI::CommonPlayer> Shown(std::size_t avatar) const;

    ContestHistoryPager pager_;
    PlayerList _historyList;
};

} // namespace Vek::Module::NationWar

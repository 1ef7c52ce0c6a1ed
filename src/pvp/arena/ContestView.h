#pragma once
// The arena window (menu 118): the own standing, the opponents on the stage of the
// arena type (five slots each), the countdown of the challenge cool-down and the
// opponent tip with its attack button. Each showing starts it again; it follows the
// arena service's opponent, state and red-point signals from its first fill (0.1 s
// after it is shown) until Clean (on hiding), which also cancels every fill still
// pending, that first one included. On a notched screen the frame of the standing's
// labels keeps clear of the notch. The stages stand in one figure group scaled to the
// screen's width by its stage picture.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "platform/ScreenManager.h"
#include "pvp/arena/ContestService.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class UIGrid;
}

namespace Vek::Module::NationWar {

class ContestPlayerContent;

class ContestView : public Engine::CloneableComponent<ContestView, UI::Window> {
public:
    static constexpr int kMenuId = 118, kRankMenu = 119, kPreRankMenu = 123, kReplayMenu = 120,
                         kHistoryMenu = 124;
    static constexpr std::size_t kSlots = 5;
    static constexpr float kFirstFill = 0.1f, kStagger = 0.25f;

    // Opens a window by menu id; the confirmation of a system message with an argument.
    static inline Core::Hook<void(int menu)> openMenu{"ContestView.openMenu"};
    static inline Core::Hook<void(int id, std::string arg, std::function<void()> ok)> confirm{
        "ContestView.confirm"};
    static inline Core::Hook<std::int64_t()> gold{"ContestView.gold"};
    // Whether the screen needs notch margins; the screen manager answers.
    static inline Core::Hook<bool()> notched{Core::ScreenManager::IsIPhoneX};

    ContestView() = default;
    ContestView(const ContestView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ContestView"; }

    void resetState(int type);
    void resetData();
    void RestPlayer(const PlayerList& players, int type, bool hasAction);
    void resetRedPoint();
    void Clean();
    void OpenBuy();
    // The opponent in slot `slot` of the shown stage, touched.
    void OnPlayerClick(std::size_t slot);
    // The opponent each slot of the shown stage holds (none for an empty slot).
    const std::vector<std::shared_ptr<CommonUI::CommonPlayer>>& Slots() const { return slots_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::GameObject* Stage(int type) const;
    void layoutPlayerContainer();
    Engine::UIGrid* Grid() const;
    void ApplyNotchMargin();
    void resetLable();
    void onTimeCountDown();
    void SetSlot(std::size_t slot, std::shared_ptr<CommonUI::CommonPlayer> player);
    void CancelFills();
    // The opponent slots of an arena type (final 1, preliminary 0).
    std::vector<Engine::Ref<ContestPlayerContent>>& SlotsOf(int type);
    ContestPlayerContent* Slot(std::size_t slot);

    std::vector<Engine::Ref<ContestPlayerContent>> finalePlayers, preliminaryPlayers;

    int _type = 0;
    std::vector<int> callIndexs;
    std::vector<std::shared_ptr<CommonUI::CommonPlayer>> slots_;
    std::vector<Engine::Subscription> listeners_;
    Engine::Subscription countdown_;
};

} // namespace Vek::Module::NationWar

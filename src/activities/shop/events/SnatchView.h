#pragma once
// The snatch list window (menu 86): opponent cells with their challenge buttons, the
// tries left, the refresh cost and the refresh group, shown only while tries are left.
// Until the mode has its information (or while a snatch battle runs or waits for its
// refresh) the busy window (menu 256) covers it. The mediator redraws it on
// SnatchRefreshSignal.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Battle {
class BattleManager;
}

namespace Vek::Module::Snatch {

class SnatchModel;
class SnatchRefreshSignal;
class SnatchMediator;

// One opponent cell. The window hands every cell the reward table, the battle manager, the
// model and its index; no opponent is ever given, so a challenge answers message 350.
class SnatchItem : public Engine::CloneableComponent<SnatchItem> {
public:
    static constexpr const char* kChallengePath = "challenge";

    std::string_view TypeName() const override { return "Vek.Module.Snatch.SnatchItem"; }
    void SetData(Battle::BattleManager* battles, SnatchModel* model, std::uint32_t index);
    void OnChallenge();
    bool HasOpponent() const { return hasOpponent_; }

protected:
    void Awake() override;

private:
    Battle::BattleManager* battleManager_ = nullptr;
    SnatchModel* model_ = nullptr;
    std::uint32_t index_ = 0;
    bool hasOpponent_ = false;
};

class SnatchView : public Engine::CloneableComponent<SnatchView, UI::Window> {
public:
    static constexpr int kMenuId = 86, kBusyMenuId = 256;
    static constexpr int kNoTriesMessage = 350, kNoSilverMessage = 11;
    static constexpr std::int64_t kRefreshCost = 0;
    static constexpr const char* kTimeLeftPath = "timeLeft";
    static constexpr const char* kRefreshCostPath = "refreshCost";
    static constexpr const char* kSwapGroupPath = "swapGroup";
    static constexpr const char* kRefreshPath = "swapGroup/refresh";

    SnatchView();
    SnatchView(const SnatchView& other);
    ~SnatchView() override;

    std::string_view TypeName() const override { return "SnatchView"; }
    void Init() override;

    void OnRefresh();
    // The mediator's redraw on SnatchRefreshSignal.
    void RefreshFromSignal();
    bool initialised() const { return initialised_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetUp();
    void WriteLabels();
    void FollowTries();

    std::unique_ptr<SnatchMediator> mediator_;
    bool initialised_ = false;
};

// Connects the list window to SnatchRefreshSignal.
class SnatchMediator {
public:
    SnatchMediator(SnatchView& view, std::shared_ptr<SnatchRefreshSignal> signal);
    ~SnatchMediator();
    SnatchMediator(const SnatchMediator&) = delete;
    SnatchMediator& operator=(const SnatchMediator&) = delete;

private:
    Engine::Ref<SnatchView> view_;
    std::shared_ptr<SnatchRefreshSignal> signal_;
    Engine::ListenerId id_ = 0;
};

} // namespace Vek::Module::Snatch

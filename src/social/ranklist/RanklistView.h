#pragma once
// The leaderboard window (menu 95): the model's menu of lists on the left, the chosen
// list on the right. Choosing a list asks the server for it with the version held;
// every reply that changed a list redraws the shown one.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <string_view>

namespace Vek::Module::Ranklist {

class RLLeftList;
class RLRightList;
struct RanklistServices;

class RanklistView : public Engine::CloneableComponent<RanklistView, UI::Window> {
public:
    static constexpr int kMenuId = 95;
    static constexpr const char* kLeftPath = "leftList";
    static constexpr const char* kRightPath = "rightList";
    static constexpr const char* kClosePath = "closeButton";

    RanklistView();
    RanklistView(const RanklistView& other);
    ~RanklistView() override;
    std::string_view TypeName() const override { return "RanklistView"; }

    RanklistServices* services = nullptr;

    void Init() override;
    void OnEventShow();
    void OnEventHide();
    void UpdateRanklist();
    void UpdateRank();
    void OnClickCell(std::uint32_t type, std::uint32_t version);
    void OnclickCloseView();

    RLLeftList* leftList() const;
    RLRightList* rightList() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::ListenerId updateListener_ = 0;
};

} // namespace Vek::Module::Ranklist

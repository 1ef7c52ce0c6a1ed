#pragma once
// The guild-war window (menu 204), the guild's home screen: the camp map and the bar
// over it. It follows the war's signals and passes each change to the map or the bar;
// closing it tells the server that the player leaves the map.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <memory>
#include <utility>
#include <vector>

namespace Vek::Module::GuildWar {

struct GuildWarViews;
class GuildWarMap;
class GWMainUIView;
class GuildWarMediator;

class GuildWarPanelView : public Engine::CloneableComponent<GuildWarPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 204;
    static constexpr int kBattleBegunConfirm = 444;

    GuildWarPanelView();
    GuildWarPanelView(const GuildWarPanelView& other);
    ~GuildWarPanelView() override;
    std::string_view TypeName() const override { return "GuildWarPanelView"; }

    GuildWarViews* views = nullptr;
    bool sendLeave = false;

    void onClickClose();
    void OnState(int state);
    GuildWarMap* map() const;
    GWMainUIView* mainUIView() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartWar();
    void StopWar();
    template <class S, class F>
    void Listen(S& signal, F&& listener);
    std::vector<std::pair<Engine::SignalBase*, Engine::ListenerId>> listeners_;
    std::unique_ptr<GuildWarMediator> mediator_;
    bool started_ = false;
};

} // namespace Vek::Module::GuildWar

#pragma once
// The guild trial hall (menu 160), opened from the trial camp of the guild's camp map:
// the level header, the list of today's trial teams and the create button. Each showing
// asks for the trial state and shows the rewards a won battle left waiting; the header
// is built at the first state of a window and later slides to the next level after a
// won battle.

#include "engine/inject/Signal.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Core::PB {
class GuildRetrialConfig;
}

namespace Vek::Module::Guild {

struct GuildViewServices;
class RetrialMediator;
class RetrialTeamList;
class RetrialHeadView;

class RetrialView : public Engine::CloneableComponent<RetrialView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::RetrialView);
    static constexpr int kJoinMenu = static_cast<int>(UI::MenuType::RetrialJoin);
    static constexpr int kRulePage = 3;
    static constexpr int kDailyMessage = 426;
    static constexpr float kRowHeight = 180;
    // The header's slide to the next level: the pause before it, the move, the wait for
    // its end, and how far the headers travel.
    static constexpr double kSlideDelay = 0.2, kSlideWait = 0.6;
    static constexpr float kSlideSeconds = 0.4f, kSlideDistance = 900;

    RetrialView();
    RetrialView(const RetrialView& other);
    ~RetrialView() override;
    std::string_view TypeName() const override { return "RetrialView"; }

    GuildViewServices* services = nullptr;

    void RequestData();
    void InitView(int focus);
    void UpdateView(int focus);
    void UpdateStatus();
    void OnClickRule();
    void OnClickCreate();
    // After a won battle's reward closes: the header moves on to the next level.
    void ToNext();
    void Hide() override;

    bool inited() const { return inited_; }
    // The state the header shows (-1 before it is built).
    int headerState() const { return headerState_; }
    // The list of teams (none without its template part).
    RetrialTeamList* teamList() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Core::PB::GuildRetrialConfig* Row(int level) const;
    // The state the header shows for the next level once today's battle is done.
    int DoneState(const Core::PB::GuildRetrialConfig& cur) const;
    void ShowHeader(RetrialHeadView* header, const Core::PB::GuildRetrialConfig& row, int state);
    RetrialHeadView* Header(const char* path) const;
    Engine::Routine Slide();
    void EndSlide();

    bool inited_ = false;
    Engine::RoutineHandle slide_;
    // Where the header stood when its slide began, while one runs.
    std::optional<Engine::Vector3> slideFrom_;
    int headerState_ = -1;
    std::function<void()> refreshCamp_;
    std::unique_ptr<RetrialMediator> mediator_;
};

} // namespace Vek::Module::Guild

#pragma once
// One task of the task window: its name line (with the personal target or the timed
// countdown), its description, its reward icons and, by its state, the claim button,
// the go-to-city button or the failed mark. Follows the bound task's changes, and the
// time manager's seconds while a countdown runs.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "nationwar/tasks/NWTaskVO.h"

#include <cstdint>
#include <memory>

namespace Vek::Engine {
class TweenPosition;
}

namespace Vek::Module::NationWar {

class NWTaskModel;

class NWTaskCell : public Engine::CloneableComponent<NWTaskCell> {
public:
    static constexpr int kTaskMenu = 173, kTimeOverText = 534, kUnionDescribedTask = 7;
    // The reward icons are the children "icon0", "icon1", ... of the template.
    static constexpr const char* kIconPrefix = "icon";
    // A taken task's cell slides off to the left; the cells below it move up one row.
    static constexpr float kSlideSeconds = 0.3f, kMoveUpDelay = 0.25f, kHiddenX = -1200.f, kRowStep = 122.f;

    NWTaskCell() = default;
    NWTaskCell(const NWTaskCell& other) : CloneableComponent(other), isHideAllBtn(other.isHideAllBtn) {}
    // A cell filled while its list was hidden never woke, so it is destroyed without its
    // OnDestroy: its listeners on the clock and the task go with the cell all the same.
    ~NWTaskCell() override;
    std::string_view TypeName() const override { return "NWTaskCell"; }

    bool isHideAllBtn = false;
    NWTaskModel* nationService = nullptr;

    void UpdataCell(const TaskPtr& task);
    void refreshState();
    void UpdataTimer();
    void OnClickBlueBtn();
    void OnClickRedBtn();
    void Clean();
    void PlayHideAnimation();
    void PlayMoveUpAnimation();

    const TaskPtr& vo() const { return vo_; }
    std::int32_t questId() const { return vo_ ? vo_->id() : 0; }
    std::int32_t time_num() const { return timeNum_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Slide(Engine::Vector3 to, float delay);
    void StopTween();
    void SetName(const std::string& text);
    void FollowSeconds(bool follow);

    TaskPtr vo_;
    Engine::Subscription change_;
    std::int32_t timeNum_ = 0;
    Engine::Subscription second_;
    // The last slide; a cell shown or hidden again does not go on with it.
    Engine::Ref<Engine::TweenPosition> tweenPosition_;
};

} // namespace Vek::Module::NationWar

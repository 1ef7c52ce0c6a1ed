#pragma once
// One row of the trial's sweep window: the level's title in a frame with the level's
// items as icons, five a line. Playing it swells the frame in, then pops the icons in
// one after another; the window plays its first rows and shows the rest complete.

#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Trial {

struct WipeViewLevel;

class TrialWipeScrollItem : public Engine::CloneableComponent<TrialWipeScrollItem, UI::MView> {
public:
    static constexpr int columns = 5, padding = 70, margin = 52;
    static constexpr int kIconSize = 62, kIconDepthRaise = 3;
    static constexpr float kFrameStartScale = 0.8f;

    TrialWipeScrollItem() = default;
    // A copy is a fresh row: the icons are the original's.
    TrialWipeScrollItem(const TrialWipeScrollItem& other)
        : CloneableComponent(other),
          levelTime(other.levelTime),
          itemTime(other.itemTime),
          itemSpan(other.itemSpan),
          backwing(other.backwing) {}

    // The play's timings in seconds at a time scale of 1.
    float levelTime = 0.2f, itemTime = 0.15f, itemSpan = 0.05f, backwing = 0.2f;
    float timeScale = 1.f;

    // Shows `row` (kept by reference: the window holds the rows while it shows them).
    void InitView(const WipeViewLevel& row);
    void Play(float scale);
    // Shows the row complete at once.
    void PlayEnd();
    bool Done() const { return done_; }
    const std::vector<Engine::GameObject*>& Icons() const { return icons_; }
    static Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float f);
    std::string_view TypeName() const override { return "TrialWipeScrollItem"; }

private:
    Engine::Routine PlayRoutine();
    // The frame's curve and the icons' curve, both from 0 to 1.
    static float levelShow(float f) { return f; }
    static float itemShow(float f) { return f; }

    const WipeViewLevel* data_ = nullptr;
    std::vector<Engine::GameObject*> icons_;
    bool done_ = false;
    Engine::RoutineHandle play_;
};

} // namespace Vek::Module::Trial

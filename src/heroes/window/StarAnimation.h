#pragma once
// The show of a confirmed step-up over the star panel: the reached step's skill is
// shown ("star_animation"), the step's attribute gains float up over the hero's
// picture, the star rows light the new star, and the second star container slides in
// over the old one ("starpanel_animation"). The one-press step-up starts at the slide
// and plays one pass per step. A mask holds off input for the whole show.
//
// The engine's clips carry no end events, so each clip's end is timed by its length.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

#include <array>
#include <functional>
#include <vector>

namespace Vek::Engine {
class Animation;
} // namespace Vek::Engine

namespace Vek::Module::Inventory {
class UIHuDTween;
} // namespace Vek::Module::Inventory

namespace Vek::Module::Hero {

class HeroVO;
class StarContainer;
class UIStarContainer;
class UpstepVO;

class StarAnimation : public Engine::CloneableComponent<StarAnimation> {
public:
    static constexpr const char* kSkillClip = "star_animation";
    static constexpr const char* kSlideClip = "starpanel_animation";
    static constexpr const char* kSkillNamePath = "skillName";
    static constexpr const char* kSkillAssetsPath = "skillAssets";
    // Floating texts start this far apart, the first one step after the skill show.
    static constexpr float kFloatStep = 0.5f;
    static constexpr int kFloatColor = 2;
    static constexpr Engine::Vector3 kFloatRise{0.f, 100.f, 0.f};
    // The pause before the slide and before the mask lifts.
    static constexpr float kPause = 1.f;

    // What the star panel lends the show before each one.
    struct Lent {
        Inventory::UIHuDTween* tweenView = nullptr;
        Engine::GameObject* avatar = nullptr;
        std::array<StarContainer*, 3> stars{};
        Engine::Animation* starContainerAnimation = nullptr;
        Engine::GameObject* mask = nullptr;
        UIStarContainer* oldCountainer = nullptr;
        UIStarContainer* newCountainer = nullptr;
    };

    StarAnimation() = default;
    StarAnimation(const StarAnimation& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "StarAnimation"; }

    void Lend(const Lent& widgets);
    void heroVO(HeroVO* value) { hero_ = value; }
    // Called at the end of every slide; the panel runs PlayEnd from it.
    std::function<void()> onSlideEnd;

    void Play();
    void RepeatedlyPlay(int n, int level);
    void Stop();
    void playMove();
    void PlayEnd();
    void endMoveReInit();
    void autoMoveInit(int level);
    // Ends the show at once, before the panel lets go of its hero: nothing pending
    // may reach that hero afterwards.
    void Cancel();

    int num = 0;
    int startLevel = 0;

private:
    // Runs `step` after `seconds` of game time unless this show is gone by then. The
    // show's own object is hidden halfway, so its routines would stop: the delayed
    // calls go through CallUtil.
    void After(float seconds, void (StarAnimation::*step)());
    void FloatProps(UpstepVO& step);
    void HideMask();
    // The second second of a one-press pass: the stars of the pass's step, then the slide.
    void LightAndMove();
    UpstepVO* OldStep() const;
    float ClipLength(const Engine::Animation* player, const char* clip) const;
    void RestorePlaces();

    void Pend(std::function<void()> call, float seconds);

    Lent lent_;
    std::vector<int> pending_;
    HeroVO* hero_ = nullptr;
    int pendingLevel_ = 0;
    // Where the containers and their parents stood before the first slide.
    bool placesKept_ = false;
    std::array<Engine::Vector3, 4> places_{};
};

} // namespace Vek::Module::Hero

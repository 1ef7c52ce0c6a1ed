#pragma once
// An automatic guide: points the player at a newly opened feature, one pointer after
// another on window elements, each after its delay; a click on the element shows the
// next, and after the last the guide is reported finished (bit 47 + id). It waits
// until the feature is unlocked and no scenario plays, and restarts from its first
// pointer whenever that changes or a pointer vanishes before its click.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "guide/data/GuideData.h"
#include "guide/newbie/Subscriptions.h"
#include "ui/framework/GuideHooks.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Vek::Module::NewbieGuide {

class NewbieGuideManager;

struct AutoGuideStep {
    AutoGuideItemConfig config;
    Engine::Ref<Engine::Component> viewLife;
    UI::IAutoGuideView* view = nullptr;
    int id() const { return config.id; }
    UI::IAutoGuideView* View() const { return viewLife.Get() ? view : nullptr; }
};

class AutoGuideData final : public UI::IAutoGuideData {
public:
    explicit AutoGuideData(AutoGuideConfig row);
    std::vector<AutoGuideStep> steps;
    AutoGuideConfig config;
    AutoGuideStep* FindStep(int uuid);
    bool BindView(int uuid, UI::IAutoGuideView& view) override;
};

enum class AutoGuideState { None = 0, Run = 1, Sleep = 2, Break = 3 };

// What the readiness test asks beyond the guide: the scenario player's state, a
// menu's unlock, a hero fit for a rebirth guide. Set by the client's wiring.
struct AutoGuideFacts {
    static inline Core::Hook<bool()> scenarioIdle{"AutoGuideFacts.scenarioIdle"};
    static inline Core::Hook<bool(int menuId)> menuOpen{"AutoGuideFacts.menuOpen"};
    static inline Core::Hook<bool()> hasRestingStarredHero{"AutoGuideFacts.hasRestingStarredHero"};
    // Raised when a hero's state changes (the roster's signal).
    static inline Core::Hook<Engine::Signal<>*> heroStateChange{"AutoGuideFacts.heroStateChange"};
    // The nostalgic edition runs, whose home city places one pointer otherwise.
    static inline Core::Hook<bool()> isNostalgic{"AutoGuideFacts.isNostalgic"};
};

class AutoPipeline {
public:
    static std::shared_ptr<AutoPipeline> CreateInstance(const AutoGuideConfig& row,
                                                        NewbieGuideManager& manager);
    AutoPipeline(const AutoGuideConfig& row, NewbieGuideManager& manager);
    ~AutoPipeline();
    AutoPipeline(const AutoPipeline&) = delete;
    AutoPipeline& operator=(const AutoPipeline&) = delete;

    int id = 0;
    void Play();
    void Stop();
    void Clean();
    AutoGuideState state() const { return _state; }
    AutoGuideData& data() { return _vo; }
    // Re-examines readiness (scenario state, hero, level or campaign changes).
    void reCheck();
    void windowOpen(int menuId);

private:
    bool check() const;
    void playNext();
    void playStep();
    void showStep();
    void stepFinish(int itemId);
    void stepBreak();
    void end();
    void CancelDelay();

    AutoGuideState _state = AutoGuideState::None;
    AutoGuideData _vo;
    NewbieGuideManager& _guideManager;
    std::size_t _index = 0;
    AutoGuideStep* _currentStep = nullptr;
    int timeId = 0;
    Subscriptions subscriptions_;
};

// A pointer placed in a window template; its object's name carries its item id and the
// element number its window reads: "AutoGuide_<step>_<varId>". Child "Helper" bobs.
class AutoGuideView : public Engine::CloneableComponent<AutoGuideView>, public UI::IAutoGuideView {
public:
    std::string_view TypeName() const override { return "AutoGuideView"; }
    bool animationIsV = false;
    bool needDestroy = false;
    int step() const override { return Named().first; }
    int varId() const override { return Named().second; }
    Engine::Component& AsComponent() override { return *this; }
    void Play() override;
    void End() override;
    void OnClick();
    // The nostalgic edition's place of the pointer of step 1001 on element 12.
    static constexpr int kNostalgicStep = 1001, kNostalgicVarId = 12;
    static constexpr Engine::Vector3 kNostalgicPlace{12.f, 130.f, 0.f};

protected:
    void OnDisable() override;
    // The client is closing: the teardown that hides the pointer is no break of its guide.
    void OnApplicationQuit() override { quitting_ = true; }

private:
    // The item id and element number of the object's name, read on first use.
    std::pair<int, int> Named() const;

    mutable std::optional<std::pair<int, int>> named_;
    bool _isEnd = false;
    bool rested_ = false;
    bool quitting_ = false;
    Engine::Vector3 v{};
};

// The full-screen mask of a pointer: passes a touch to the element marked AutoGuideObj
// under it and swallows every other. Placed under its pointer in a template, it takes
// the pointer above it as its view and its own clicks at the touch's screen point.
class AutoGuideMask : public Engine::CloneableComponent<AutoGuideMask> {
public:
    std::string_view TypeName() const override { return "AutoGuideMask"; }
    Engine::Ref<AutoGuideView> view;
    void Click(Engine::Vector2 screen, double now);

protected:
    void Awake() override;

private:
    double _time = -1e9;
};

void RegisterAutoGuideTemplateComponents();

} // namespace Vek::Module::NewbieGuide

#pragma once
// What a window needs to carry the newbie guide's highlights without knowing the guide:
// the baton a window is handed with the running scenario, the highlight view that
// points at one of its elements, the marker on that element that turns its clicks
// into the end of the step, and the list of a window's highlight views.

#include "engine/scene/Component.h"
#include "ui/framework/Hook.h"

#include <functional>
#include <vector>

namespace Vek::Module::UI {

class ScenarioObject;

// A highlight that points at one element of a window.
class IQuideView {
public:
    virtual ~IQuideView() = default;
    virtual ScenarioObject* sObject() const = 0;
    virtual void sObject(ScenarioObject* target) = 0;
    // Which element of its window the view belongs to, as the window reads it.
    virtual int varId() const = 0;
    // The uuid of the step the view shows.
    virtual int Step() const = 0;
    // The step id whose end the target reports.
    virtual int StepIndex() const = 0;
    virtual void StepIndex(int index) = 0;
    // The view's own object; null once it is destroyed.
    virtual Engine::GameObject* ViewObject() const = 0;
    // The component that is the view, so holders can tell when it is gone (GuideViewRef).
    virtual Engine::Component& AsComponent() = 0;
    virtual void Play() = 0;
    virtual void End() = 0;
};

// A highlight view held by a step: answers null once the view's component is gone.
class GuideViewRef {
public:
    GuideViewRef() = default;
    GuideViewRef(IQuideView* view) // NOLINT: implicit on purpose, like a pointer
        : view_(view), life_(view ? &view->AsComponent() : nullptr) {}
    IQuideView* Get() const { return life_.Get() ? view_ : nullptr; }
    IQuideView* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    IQuideView* view_ = nullptr;
    Engine::Ref<Engine::Component> life_;
};

// The running scenario as a window sees it.
class IGuideScenario {
public:
    virtual ~IGuideScenario() = default;
    // Binds the view to the panel-guide step of that uuid; false when there is none.
    virtual bool BindView(int uuid, IQuideView& view) = 0;
    // Runs once when the scenario ends: windows remove the views they placed.
    virtual void OnEnd(std::function<void()> action) = 0;
};

class IBaton {
public:
    virtual ~IBaton() = default;
    virtual void Handover() {}
    virtual IGuideScenario* Scenario() const = 0;
};

// The highlighted element: reports its step's id when it is clicked.
class ScenarioObject : public Engine::CloneableComponent<ScenarioObject> {
public:
    ScenarioObject() = default;
    // A copy takes the setting, not the handlers of a running step.
    ScenarioObject(const ScenarioObject& other);
    std::string_view TypeName() const override { return "ScenarioObject"; }

    // The element's target, added when it has none; null without an element.
    static ScenarioObject* Of(Engine::GameObject* element);

    Multicast<int> OnClickHandler;
    Multicast<> OnMouseDownHandler;
    // The element's own click handling decides when to report (ToNextStep).
    bool closeOnClick = false;
    int index = -1;

    void OnClick();
    void Click();
    void ToNextStep();
    void OnPress(bool pressed);

protected:
    void Awake() override;

private:
    void Report();
};

// An automatic guide's pointer on a window element.
class IAutoGuideView {
public:
    virtual ~IAutoGuideView() = default;
    // The item id the view shows.
    virtual int step() const = 0;
    // Which element of its window the view belongs to, as the window reads it.
    virtual int varId() const = 0;
    virtual Engine::Component& AsComponent() = 0;
    virtual void Play() = 0;
    virtual void End() = 0;
};

// An automatic guide as a window sees it.
class IAutoGuideData {
public:
    virtual ~IAutoGuideData() = default;
    // Binds the view to the step of that item id; false when there is none.
    virtual bool BindView(int uuid, IAutoGuideView& view) = 0;
};

// The marker an automatic guide's element carries: the mask passes touches to it.
class AutoGuideObj : public Engine::CloneableComponent<AutoGuideObj> {
public:
    std::string_view TypeName() const override { return "AutoGuideObj"; }
};

// On a window's root object: the automatic guides' pointer views of the window.
class AutoGuideContainer : public Engine::CloneableComponent<AutoGuideContainer> {
public:
    std::string_view TypeName() const override { return "AutoGuideContainer"; }
    std::vector<IAutoGuideView*> views() const;
};

// On a window's root object: the highlight views of the window.
class ScenarioContainer : public Engine::CloneableComponent<ScenarioContainer> {
public:
    std::string_view TypeName() const override { return "ScenarioContainer"; }
    // Every highlight view below the window's object, inactive ones included.
    std::vector<IQuideView*> views() const;
};

} // namespace Vek::Module::UI

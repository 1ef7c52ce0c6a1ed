#pragma once
// A newbie-guide highlight that records the element it is pointed at, and a scenario
// that records the steps views are bound to: what the hero windows' guide hooks are
// checked with.

#include "engine/scene/GameObject.h"
#include "ui/framework/GuideHooks.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Vek::Module::Hero::Testing {

class RecordingGuideView : public Engine::CloneableComponent<RecordingGuideView>, public UI::IQuideView {
public:
    int variable = 0, step = 0, ends = 0;
    Engine::Ref<UI::ScenarioObject> target;
    UI::ScenarioObject* sObject() const override { return target.Get(); }
    void sObject(UI::ScenarioObject* value) override { target = value; }
    int varId() const override { return variable; }
    int Step() const override { return step; }
    int StepIndex() const override { return 0; }
    void StepIndex(int) override {}
    Engine::GameObject* ViewObject() const override { return GetGameObject(); }
    Engine::Component& AsComponent() override { return *this; }
    void Play() override {}
    void End() override { ++ends; }
};

class RecordingGuideScenario : public UI::IGuideScenario {
public:
    bool BindView(int uuid, UI::IQuideView&) override {
        if (!steps.empty() && std::find(steps.begin(), steps.end(), uuid) == steps.end()) return false;
        bound.push_back(uuid);
        return true;
    }
    void OnEnd(std::function<void()> action) override { ended.push_back(std::move(action)); }
    // The steps the scenario has; empty, it has every step.
    std::vector<int> steps;
    std::vector<int> bound;
    // What the windows asked to run when it ends.
    std::vector<std::function<void()>> ended;
};

// Views of the variable ids, each on step 100 + its id.
inline std::vector<UI::IQuideView*> GuideViews(std::initializer_list<int> variables) {
    std::vector<UI::IQuideView*> views;
    for (int variable : variables) {
        auto* view = Engine::GameObject::Create("guide")->AddComponent<RecordingGuideView>();
        view->variable = variable;
        view->step = 100 + variable;
        views.push_back(view);
    }
    return views;
}

} // namespace Vek::Module::Hero::Testing

#pragma once
// Shows steps, one player per step kind, and calls a step's end callback when the
// player is done with it: a dialogue in the dialogue window (menu 60), a highlight on
// a window element, a window opening (which never ends by itself).

#include "engine/scene/Object.h"
#include "guide/scenarios/ScenarioSteps.h"

#include <functional>
#include <map>
#include <memory>

namespace Vek::Module::UI {
class ScenarioObject;
class Window;
} // namespace Vek::Module::UI

namespace Vek::Module::Scenarios {

using EndCallback = std::function<void(int index)>;

// The dialogue window as the dialogue player uses it.
class IDialogueView {
public:
    virtual ~IDialogueView() = default;
    virtual UI::ScenarioObject* sObject() const = 0;
    virtual void SetData(const DialogueVO& step) = 0;
    virtual void PlayHideAnimation(std::function<void()> done) = 0;
};

class IPlayer {
public:
    virtual ~IPlayer() = default;
    virtual ScenarioType scenarioType() const = 0;
    virtual IPlayer* Play(IStep& step, EndCallback end) = 0;
    virtual void Stop(IStep& step) = 0;
};

class PlayDialogueHandler final : public IPlayer {
public:
    static constexpr int kMenuId = 60;
    ~PlayDialogueHandler() override;
    ScenarioType scenarioType() const override { return ScenarioType::Dialogue; }
    IPlayer* Play(IStep& step, EndCallback end) override;
    void Stop(IStep& step) override;
    // Forgets the dialogue window (logout).
    void Clean();
    // The click on the dialogue: hides it, then ends the step with the clicked index.
    void onClick(int index);

private:
    IDialogueView* View() const;
    void Show(UI::Window& window, const DialogueVO& step);
    void Unhook();

    Engine::Ref<Engine::Object> windowLife_;
    IDialogueView* dialogueView = nullptr;
    EndCallback _endAction;
    int clickId_ = 0;
    // Window answers that come after this player is gone change nothing.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class PlayQuideHandler final : public IPlayer {
public:
    ScenarioType scenarioType() const override { return ScenarioType::PanelGuide; }
    IPlayer* Play(IStep& step, EndCallback end) override;
    void Stop(IStep& step) override;
};

class PlayOpenMenuHandler final : public IPlayer {
public:
    ScenarioType scenarioType() const override { return ScenarioType::OpenMenu; }
    IPlayer* Play(IStep& step, EndCallback end) override;
    void Stop(IStep&) override {}
};

class PlayerHandler final : public IPlayer {
public:
    PlayerHandler(std::shared_ptr<PlayDialogueHandler> dialogue, std::shared_ptr<PlayQuideHandler> quide);
    ScenarioType scenarioType() const override { return ScenarioType::Invalid; }
    IPlayer* Play(IStep& step, EndCallback end) override;
    void Stop(IStep& step) override;
    void Clean() { dialogueHandler->Clean(); }

    std::shared_ptr<PlayDialogueHandler> dialogueHandler;
    std::shared_ptr<PlayQuideHandler> quideHandler;
    std::shared_ptr<PlayOpenMenuHandler> menuHandler = std::make_shared<PlayOpenMenuHandler>();

private:
    std::map<ScenarioType, IPlayer*> itemDict;
    IPlayer* _currentPlayer = nullptr;
};

// Opens the step item's forced window once its step has ended.
void OpenForcedMenu(const ScenarioItemConfig* item);

} // namespace Vek::Module::Scenarios

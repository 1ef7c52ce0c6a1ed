#pragma once
// The pause dialog of the battle screen (menu 121). Its stop content offers leaving the
// battle or going on; its jump content offers jumping to the result or watching on. The
// battle type's stop-button kind picks the content. The dialog only raises its three
// actions; the battle screen does the work.

#include "ui/framework/Window.h"

#include <functional>
#include <string_view>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

enum class StopBattleType : int { STOP = 0, JUMP = 1 };

class StopBattle : public Engine::CloneableComponent<StopBattle, UI::Window> {
public:
    StopBattle() = default;
    // A copy (an instance of the template) takes no state: it finds its parts when it wakes.
    StopBattle(const StopBattle& other) : CloneableComponent(other) {}

    static constexpr int kMenuId = 121;
    static constexpr const char* kStopPath = "Stop";
    static constexpr const char* kJumpPath = "Jump";
    static constexpr const char* kQuitPath = "Stop/Quit";
    static constexpr const char* kGoOnPath = "Stop/GoOn";
    static constexpr const char* kResultPath = "Jump/Result";
    static constexpr const char* kLookPath = "Jump/GoOnLook";

    std::function<void()> ExitBattleAction;
    std::function<void()> ContinueBattleAction;
    std::function<void()> QuickBattleAction;
    int type = static_cast<int>(StopBattleType::STOP);
    // The dialog's two contents.
    Engine::GameObject* jumpContain = nullptr;
    Engine::GameObject* stopContain = nullptr;

    void QuitBattleClick();
    void GoOnBattleClick();
    void GoOnLookBattleClick() { GoOnBattleClick(); }
    void ResultBattleClick();
    void ClearContents();
    void ClearTweenUIwidget();
    // Picks the content by type once the dialog shows.
    void OnEventShow();
    void Init() override;
    std::string_view TypeName() const override { return "StopBattle"; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void BindButton(const char* path, void (StopBattle::*press)(), const char* name);
};

} // namespace Vek::Module::Battle

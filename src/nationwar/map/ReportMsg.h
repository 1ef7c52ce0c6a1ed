#pragma once
// The city battle's report: a stack of at most four rolling lines, the newest at the
// bottom, with the count of lines received since the last clear. Every new line pushes
// the older ones up by `moveH`; from the fifth on, the oldest line is reused as the newest.
// On a notched screen the stack keeps clear of the notch.

#include "core/Hook.h"
#include "platform/ScreenManager.h"
#include "ui/framework/MView.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::NationWar {

class ReportMsg : public Engine::CloneableComponent<ReportMsg, UI::MView> {
public:
    static constexpr int kMaxLines = 4;
    static constexpr float kLineX = 2, kEnterY = -20, kFirstY = 26, kNextY = 1, kTweenSeconds = 0.2f;

    ReportMsg() = default;
    ReportMsg(const ReportMsg& other) : CloneableComponent(other) {}

    // Whether the screen has a notch; tests play either screen.
    static inline Core::Hook<bool()> notched{Core::ScreenManager::IsIPhoneX};

    Engine::UILabel* labelNum = nullptr;
    Engine::GameObject* cell = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* bg = nullptr;
    Engine::GameObject* redPoint = nullptr;
    std::vector<Engine::GameObject*> listCells;
    int moveH = 25;
    int num = 0;

    void AddMsg(const std::string& text);
    void ClickBtn() { RemoveList(); }
    void RemoveList();
    void ShowBg();
    void HideBg();

protected:
    void Start() override;

private:
    // The new line enters at the bottom and the older ones move up.
    void RefershMsg(const std::string& text);
    void UpOldCells();
};

} // namespace Vek::Module::NationWar

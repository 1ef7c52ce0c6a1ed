#pragma once
// The unlock window (menu 810): opened when the server says an action needs the
// second password; confirm sends the password (as its digest) and closes.

#include "ui/framework/Window.h"

#include <string_view>

namespace Vek::Engine {
class UIInput;
}

namespace Vek::Module::LordInfo::LockSet {

class LockSetService;

class LockingPanel : public Engine::CloneableComponent<LockingPanel, UI::Window> {
public:
    static constexpr int kMenuId = 810;

    LockingPanel();
    LockingPanel(const LockingPanel& other);
    ~LockingPanel() override;
    std::string_view TypeName() const override { return "LockingPanel"; }

    LockSetService* service = nullptr;

    void OnConfirm();
    void OnClose();
    Engine::UIInput* Input() const { return input_; }

protected:
    void Awake() override;

private:
    Engine::UIInput* input_ = nullptr;
    bool shownOnce_ = false;
};

} // namespace Vek::Module::LordInfo::LockSet

#pragma once
// The lock page of the settings window: what the lock protects, its state, and the
// panels that set or change the password, switch the lock, apply for a forced
// removal or withdraw it. Entry mistakes are caught here before anything is sent.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class UIInput;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::LordInfo::LockSet {

class LockSetService;

// One protected action: its text and two icons (locked, not locked).
class LockBarLabel : public Engine::CloneableComponent<LockBarLabel> {
public:
    std::string_view TypeName() const override { return "LockBarLabel"; }
    void SetBar(const std::string& text);
    void SetState(bool locked);
};

class LockSetView : public Engine::CloneableComponent<LockSetView, UI::MView> {
public:
    static constexpr int kMinLength = 4;
    static constexpr int kWithdrawConfirmMessage = 58;
    static constexpr int kDifferMessage = 60;
    static constexpr int kTooShortMessage = 61;
    static constexpr float kRowStep = -30.f;

    std::string_view TypeName() const override { return "LockSetView"; }

    LockSetService* service = nullptr;

    // The system message an entry pair earns (0 when it may be sent): entries that
    // differ, then a `checked` entry shorter than four characters.
    static int CheckEntries(std::string_view first, std::string_view second, std::string_view checked);

    void Init() override;
    void Hide() override;
    void Refresh();
    void BuildList();
    void OnClickLock();
    void OnConfirmSetPassword();
    void OnConfirmChangePassword();
    void OnConfirmSingle();
    void OnClickChangePassword();
    void OnClickForceRemove();
    void OnConfirmForceRemove();
    void OnClickWithdraw();
    void OnClickUnlock();
    void OnClickCloseSecondPanel();
    void CloseSecondPanels();

    Engine::GameObject* Child(const char* path) const;
    const std::vector<LockBarLabel*>& Rows() const { return rows_; }

protected:
    void Awake() override;

private:
    std::string Entry(const char* path) const;
    void ClearEntry(const char* path);
    void OpenPanel(const char* path, std::initializer_list<const char*> entries);
    void Unfollow();

    std::vector<LockBarLabel*> rows_;
    Engine::ListenerId backId_ = 0, endId_ = 0, closeId_ = 0;
};

} // namespace Vek::Module::LordInfo::LockSet

#pragma once
// The rename window (menu 94): a new name for the lord (type 0) or the guild (type 1).
// The input keeps only letters and digits within the type's width; an unchanged or
// empty name and a name with a listed word are refused before anything is sent; the
// server's answer closes the window or shows why not in the tip line.

#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vek::Engine {
class UIInput;
class UILabel;
} // namespace Vek::Engine
namespace Vek::Core {
class IHarmonyCheck;
class PacketManager;
namespace PB {
class S_Player_Rename_0x2E;
}
} // namespace Vek::Core

namespace Vek::Module::LordInfo {

class RenameView : public Engine::CloneableComponent<RenameView, UI::Window> {
public:
    static constexpr int kMenuId = 94;
    static constexpr int kLordLimit = 10;
    static constexpr int kGuildLimit = 12;
    static constexpr int kLordTip = 795, kLordDefault = 796, kGuildTip = 797, kGuildDefault = 798;
    static constexpr int kRefusedTip = 799, kTakenTip = 800;
    static constexpr int kUnchangedMessage = 417, kListedWordMessage = 409;
    static constexpr const char* kInputPath = "Input";
    static constexpr const char* kTipPath = "Tip";
    static constexpr const char* kConfirmPath = "Confirm";
    static constexpr const char* kClosePath = "Close";

    RenameView();
    RenameView(const RenameView& other);
    ~RenameView() override;
    std::string_view TypeName() const override { return "RenameView"; }

    Core::PacketManager* packets = nullptr;
    // The sensitive-word filter bound in the context.
    Core::IHarmonyCheck* harmony = nullptr;
    int type = 0;
    int lengLimit = kGuildLimit;
    std::string start;

    // Letters and digits only (characters above code 127 count as letters), cut to
    // `limit` columns with characters above code 127 two wide.
    static std::string Filter(std::string_view text, int limit);

    // The window's own SetData stays reachable beside this one.
    using UI::Window::SetData;
    void SetData(int renameType);
    void ValidateText();
    void Confirm();
    void OnRename(const Core::PB::S_Player_Rename_0x2E& reply);

    Engine::UIInput* Input() const { return input_; }
    Engine::UILabel* Tip() const { return tip_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetLimitAndTip();
    void StopWaiting();

    Engine::UIInput* input_ = nullptr;
    Engine::UILabel* tip_ = nullptr;
    bool waiting_ = false;
};

} // namespace Vek::Module::LordInfo

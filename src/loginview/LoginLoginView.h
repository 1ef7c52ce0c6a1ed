#pragma once
// The login sub-view of the login panel: the chosen server, the login button, the
// agreement check box, the notice, switch-account, edition and revision-reset
// buttons, and the user-id input of the developer platform mode.

#include "engine/inject/Signal.h"
#include "ui/framework/MView.h"

#include <string_view>

namespace Vek::Engine {
class UIInput;
class UILabel;
class UITexture;
} // namespace Vek::Engine

namespace Vek::Core {

class ServerVO;
class ViewToggle;

class LoginLoginView : public Engine::CloneableComponent<LoginLoginView, Module::UI::MView> {
public:
    // Child paths (scripted input clicks and types by these).
    static constexpr std::string_view kServerButton = "ServerButton";
    static constexpr std::string_view kServerLabel = "ServerButton/Label";
    static constexpr std::string_view kLoginButton = "LoginButton";
    static constexpr std::string_view kAgreementToggle = "AgreementToggle";
    static constexpr std::string_view kAgreementLink = "AgreementLink";
    static constexpr std::string_view kNoticeButton = "NoticeButton";
    static constexpr std::string_view kSwitchButton = "SwitchButton";
    static constexpr std::string_view kEditionButton = "EditionButton";
    static constexpr std::string_view kEditionTip = "EditionButton/Tip";
    static constexpr std::string_view kResetButton = "ResetButton";
    static constexpr std::string_view kNameInput = "NameInput";

    static constexpr int kEditionConst = 2010;

    void Init() override;
    // The show steps: edition tip, notice button, name input, the server to log in to.
    void RefreshView();
    void OnLoginClick();
    void OnSwitchClick();
    void OnAgreementChanged();
    // Shows the box as the preferences hold it.
    void ReadCheckBox();
    void RefreshEditionTip();

    std::string_view TypeName() const override { return "LoginLoginView"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ChooseServer();
    void OnNameChanged();

    Engine::UILabel* serverLabel_ = nullptr;
    Engine::UIInput* nameInput_ = nullptr;
    Engine::UITexture* editionTip_ = nullptr;
    ViewToggle* agreement_ = nullptr;
    Engine::GameObject* noticeButton_ = nullptr;
    Engine::GameObject* editionButton_ = nullptr;
    Engine::ListenerId realNameListener_ = 0;
};

// The server the login view offers when none was picked: the last login, then the
// one stored on the device, then the open server with the highest sub id.
const ServerVO* DefaultLoginServer(bool includeNewest);

} // namespace Vek::Core

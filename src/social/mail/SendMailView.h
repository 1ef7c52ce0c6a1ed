#pragma once
// The broadcast window (menu 500): one mail to the player's own country or guild. The
// nobility and guild panels open it after their own checks and then set its target; the
// text is cut to 140 weights as it is typed and passes the word filter before it is sent.

#include "core/Hook.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class UIInput;
class UILabel;
} // namespace Vek::Engine
namespace Vek::Core {
class PacketManager;
namespace PB {
class S_Mail_Send_0x202;
}
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Mail {

// What the broadcast window is injected with; the wiring fills the shared set.
struct SendMailServices {
    Core::Hook<Core::PacketManager*> packetManager{"SendMailServices.packetManager"};
    // The word filter's replacement (listed words masked); the text as it is without one.
    Core::Hook<std::string(const std::string&)> harmonyReplace{"SendMailServices.harmonyReplace"};

    static Core::Hook<SendMailServices*> current;
    static SendMailServices& Shared();
};

class SendMailView : public Engine::CloneableComponent<SendMailView, UI::Window> {
public:
    enum class SendState : std::uint32_t { county = 0, guild = 1 };

    static constexpr int kMenuId = 500;
    static constexpr int kLengLimit = 140;
    static constexpr int kCountyText = 890;
    static constexpr int kGuildText = 891;
    static constexpr const char* kTitleKey = "sendmailText";
    static constexpr int kEmptyMessage = 1453;
    static constexpr int kSentMessage = 1452;
    static constexpr int kRefusedMessage = 417;
    static constexpr int kAlreadySentMessage = 1451;
    static constexpr const char* kTitlePath = "nameLable";
    static constexpr const char* kInputPath = "uiInput";
    static constexpr const char* kSendPath = "SendButton";
    static constexpr const char* kClosePath = "closeButton";

    SendMailView();
    SendMailView(const SendMailView& other);
    ~SendMailView() override;
    std::string_view TypeName() const override { return "SendMailView"; }

    SendMailServices* services = nullptr;
    int lengLimit = kLengLimit;
    SendState state = SendState::county;

    // Opens menu 500 and, once it is shown, sets its target: the openers' one call.
    static void Open(UI::MenuManager& menus, SendState target);

    void Initialize();
    void RefreshData(SendState target);
    void ValidateText();
    void OnclickSned();
    void OnCloseView();
    void OnSendReply(const Core::PB::S_Mail_Send_0x202& reply);

    Engine::UIInput* Input() const { return uiInput_; }
    Engine::UILabel* Title() const { return nameLable_; }
    bool Waiting() const { return waiting_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopWaiting();

    Engine::UIInput* uiInput_ = nullptr;
    Engine::UILabel* nameLable_ = nullptr;
    bool waiting_ = false;
};

} // namespace Vek::Module::Mail

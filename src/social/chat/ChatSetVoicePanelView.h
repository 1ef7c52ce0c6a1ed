#pragma once
// The voice settings window (menu 47), opened from the chat window: six switches over
// the chat preferences (auto-play per channel, auto-play and recognition on Wi-Fi),
// each stored at once, 0 on and 1 off.

#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vek::Module::Chat {

struct ChatViewServices;

class ChatSetVoicePanelView : public Engine::CloneableComponent<ChatSetVoicePanelView, UI::Window> {
public:
    static constexpr int kMenuId = 47;
    static constexpr int kToggleCount = 6;
    static constexpr const char* kCheckPath = "Checkmark";
    struct Toggle {
        const char* path;
        const char* key;
        const char* logText;
        // The name the toggle's change event goes by.
        const char* handler;
    };
    static const std::array<Toggle, kToggleCount>& Toggles();

    ChatSetVoicePanelView();
    ChatSetVoicePanelView(const ChatSetVoicePanelView& other);
    ~ChatSetVoicePanelView() override;
    std::string_view TypeName() const override { return "ChatSetVoicePanelView"; }

    ChatViewServices* services = nullptr;

    void Updateview();
    // A click flips the switch; the value is stored under its preference at once.
    void OnToggleChange(int index);
    bool Checked(int index) const;

protected:
    void Awake() override;

private:
    std::array<std::int32_t, kToggleCount> values_{};
};

} // namespace Vek::Module::Chat

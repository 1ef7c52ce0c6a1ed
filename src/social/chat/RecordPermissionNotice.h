#pragma once
// The notice (menu 1081) the chat window opens when the device refuses voice
// recording: it only tells the player so, and closes on its button.

#include "ui/framework/Window.h"

#include <string_view>

namespace Vek::Module::Chat {

class RecordPermissionNotice : public Engine::CloneableComponent<RecordPermissionNotice, UI::Window> {
public:
    static constexpr const char* kClosePath = "closeButton";

    std::string_view TypeName() const override { return "RecordPermissionNotice"; }

protected:
    void Awake() override;
};

} // namespace Vek::Module::Chat

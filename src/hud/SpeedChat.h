#pragma once
// One line of the HUD's chat strip: the sender's country flag for world-channel
// lines and the line's text.

#include "engine/scene/Component.h"

#include <string>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::MainUI {

class SpeedChat : public Engine::CloneableComponent<SpeedChat> {
public:
    static constexpr const char* kIconPath = "Flag";
    static constexpr const char* kLabelPath = "Text";
    static constexpr const char* kFlagPrefix = "T_CommonUI_SmallCountryFlag";
    static constexpr const char* kTextColor = "d8d5bb";

    void SetSpeedChat(bool flag, int country, const std::string& labelstr);
    void ClearChat();

    Engine::UISprite* Icon();
    Engine::UILabel* Label();
    std::string_view TypeName() const override { return "SpeedChat"; }
};

} // namespace Vek::Module::MainUI

/*
 * Fills and clears one chat line, looking its two children up on each call instead of keeping
 * pointers, so a missing child just skips its part.
 */
#include "hud/SpeedChat.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::MainUI {

Engine::UISprite* SpeedChat::Icon() {
    Engine::GameObject* icon = GetGameObject()->FindChild(kIconPath);
    return icon ? icon->GetComponent<Engine::UISprite>() : nullptr;
}

Engine::UILabel* SpeedChat::Label() {
    Engine::GameObject* label = GetGameObject()->FindChild(kLabelPath);
    return label ? label->GetComponent<Engine::UILabel>() : nullptr;
}

void SpeedChat::SetSpeedChat(bool flag, int country, const std::string& labelstr) {
    if (Engine::UISprite* icon = Icon()) {
        icon->GetGameObject()->SetActive(flag);
        // Country 3 gives the sprite "T_CommonUI_SmallCountryFlag3". Without the flag the old
        // sprite name stays, which does not show because the icon is inactive.
        if (flag) icon->spriteName = kFlagPrefix + std::to_string(country);
    }
    if (Engine::UILabel* label = Label()) label->text(Utils::StringUtils::AddColor(labelstr, kTextColor));
    GetGameObject()->SetActive(true);
}

void SpeedChat::ClearChat() {
    GetGameObject()->SetActive(false);
    if (Engine::UISprite* icon = Icon()) icon->GetGameObject()->SetActive(false);
    if (Engine::UILabel* label = Label()) label->text("");
}

} // namespace Vek::Module::MainUI

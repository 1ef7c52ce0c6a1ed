#include "guild/view/GuildPlayerWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::Guild {

CommonUI::PlayerIcon* PlayerIconAt(Engine::GameObject* holder) {
    auto* icon = holder ? holder->GetComponent<CommonUI::PlayerIcon>() : nullptr;
    if (!icon) return nullptr;
    if (!icon->headSprite) icon->headSprite = holder->GetComponent<Engine::UISprite>();
    if (!icon->levelLabel) icon->levelLabel = holder->GetComponentAt<Engine::UILabel>("level");
    return icon;
}

CommonUI::PlayerNameAndFaction* NameAndFactionAt(Engine::GameObject* holder) {
    auto* widget = holder ? holder->GetComponent<CommonUI::PlayerNameAndFaction>() : nullptr;
    if (!widget) return nullptr;
    if (!widget->playerNameLabel)
        widget->playerNameLabel = holder->GetComponentAt<Engine::UILabel>("nameLabel");
    if (!widget->factionSprite) widget->factionSprite = holder->GetComponentAt<Engine::UISprite>("flag");
    return widget;
}

void RegisterPlayerWidgets() {
    UI::RegisterSharedTemplateComponent<CommonUI::PlayerIcon>("Vek.Module.CommonUI.PlayerIcon");
    UI::RegisterSharedTemplateComponent<CommonUI::PlayerNameAndFaction>(
        "Vek.Module.CommonUI.PlayerNameAndFaction");
}

} // namespace Vek::Module::Guild

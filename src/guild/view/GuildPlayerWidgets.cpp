#include "guild/view/GuildPlayerWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/PlayerWidgets.h"

#include <string_view>

namespace Vek::Module::Guild {
namespace {

// The holder's own label child of that name; a portrait may have none, so its absence is
// not reported.
Engine::UILabel* LabelChild(const Engine::GameObject& holder, std::string_view name) {
    for (Engine::GameObject* child : holder.Children())
        if (child && child->Name() == name) return child->GetComponent<Engine::UILabel>();
    return nullptr;
}

} // namespace

CommonUI::PlayerIcon* PlayerIconAt(Engine::GameObject* holder) {
    auto* icon = holder ? holder->GetComponent<CommonUI::PlayerIcon>() : nullptr;
    if (!icon) return nullptr;
    if (!icon->headSprite) icon->headSprite = holder->GetComponent<Engine::UISprite>();
    // A row made while its list is hidden is filled before its icon wakes and takes its
    // parts itself.
    if (!icon->levelLabel) icon->levelLabel = LabelChild(*holder, "levelLabel");
    if (!icon->levelLabel) icon->levelLabel = LabelChild(*holder, "level");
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

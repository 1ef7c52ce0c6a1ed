#include "pvp/tournament/view/GlobalPVPKingPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "pvp/tournament/view/KingPedestal.h"
#include "pvp/tournament/view/TournamentViewPorts.h"

namespace Vek::Module::NationWar {

namespace {

// Starts the label at `x` in its row and moves the row so that the label's end and the
// row's start sit evenly about the model.
void CentreRow(Engine::GameObject* row, Engine::GameObject* label, float x) {
    if (!row || !label) return;
    Engine::Vector3 at = label->LocalPosition();
    at.x = x;
    label->SetLocalPosition(at);
    const auto* widget = label->GetComponent<Engine::UIWidget>();
    const float width = widget ? static_cast<float>(widget->width()) : 0.f;
    Engine::Vector3 rowAt = row->LocalPosition();
    rowAt.x = -(x + width) / 2.f;
    row->SetLocalPosition(rowAt);
}

} // namespace

void GlobalPVPKingPlayer::UpdateKingAvatar(int index, const CommonUI::CommonPlayer& player) {
    Engine::GameObject* self = GetGameObject();
    DrawKingPedestal(self, index, player);
    CentreRow(Child(self, "myNameContainer"), Child(self, "myNameContainer/heroNameLabel"), kNameX);
    CentreRow(Child(self, "ServerContainer"), Child(self, "ServerContainer/serverNameLabel"), kServerX);
}

} // namespace Vek::Module::NationWar

/*
 * Keeps a copy of the rule row, which source() hands back, and writes its name and description
 * into whichever of the two labels the cell has.
 */
#include "pvp/tournament/view/GlobalPVPRuleCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"

namespace Vek::Module::NationWar {

void GlobalPVPRuleCell::source(const GlobalPVPRuleRow& value) {
    rule_ = value;
    Engine::GameObject* self = GetGameObject();
    if (auto* title = self->GetComponentAt<Engine::UILabel>("titleLabel")) title->text(rule_.name);
    if (auto* text = self->GetComponentAt<Engine::UILabel>("textLabel")) text->text(rule_.description);
}

} // namespace Vek::Module::NationWar

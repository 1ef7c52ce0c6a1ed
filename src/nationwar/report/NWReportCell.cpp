/*
 * Shows one battle of the report in a row of labels and flags. The widget pointers come from the
 * template or, where unset, from Awake, and UpdateMsg skips those that are still null.
 */
#include "nationwar/report/NWReportCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::NationWar {

// The copy constructor copies the source's pointers, so each has to be mapped to the clone's own
// widget, or a copied row would write into its source.
void NWReportCell::RemapReferences(const Engine::CloneMap& map) {
    flageBig = map.Map(flageBig);
    flageSmall = map.Map(flageSmall);
    reportMsg = map.Map(reportMsg);
    hartNum = map.Map(hartNum);
}

void NWReportCell::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (!flageBig) flageBig = self->GetComponentAt<Engine::UISprite>("flageBig");
    if (!flageSmall) flageSmall = self->GetComponentAt<Engine::UISprite>("flageSmall");
    if (!reportMsg) reportMsg = self->GetComponentAt<Engine::UILabel>("reportMsg");
    if (!hartNum) hartNum = self->GetComponentAt<Engine::UILabel>("hartNum");
}

void NWReportCell::UpdateMsg(const NationWarMatchBattle& match) {
    vo = match;
    if (reportMsg) reportMsg->text(match.msg);
    if (hartNum) hartNum->text(Utils::NumberUtil::FormatNumber(static_cast<std::int64_t>(match.damage)));
    // Without an enemy there is no country or result to show, and the flags are left untouched.
    if (!match.enemy) return;
    // Only three countries have flags: the guards and the rest show the last one.
    const std::uint32_t faction = std::min<std::uint32_t>(match.enemy->faction, 2);
    if (flageSmall) flageSmall->spriteName = kSmallFlag + std::to_string(faction);
    if (flageBig) flageBig->spriteName = match.isWin ? kWin : kLost;
}

} // namespace Vek::Module::NationWar

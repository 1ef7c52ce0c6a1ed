/*
 * Fills the pop-up with one of two texts and sends its click to the matching callback. The flag
 * istext links the two: each update method sets it, and ClickPopUp reads it to choose the action.
 */
#include "pvp/tournament/view/GPVPStep1PopUp.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace {
std::string ById(int colour, const std::string& text) {
    return Coloured(std::string(Utils::ColorPalette::ColorTextById(colour)), text);
}
} // namespace

void GPVPStep1PopUp::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"bg", [this] { ClickPopUp(); }}});
}

void GPVPStep1PopUp::SetText(std::string text) {
    SetLabel(Child(GetGameObject(), "textLabel"), std::move(text));
}

// The flag is cleared before the check for a player, because the immediate ClickPopUp must reach
// ClickPopUpAction and not the callback of an earlier threshold text.
void GPVPStep1PopUp::UpdateRankDown(const std::shared_ptr<CommonUI::CommonPlayer>& player,
                                    const std::string& groupName) {
    SetShown(GetGameObject(), true);
    istext = false;
    if (!player) {
        ClickPopUp();
        return;
    }
    const std::string pattern = TournamentText(kRankDownText);
    const std::optional<std::string> text =
        Utils::StringUtils::Format(pattern, {ById(kServerColour, player->serverShortName),
                                             ById(kNameColour, player->name), ById(kGroupColour, groupName)});
    // If formatting gives no result, the raw pattern is shown instead of an empty label.
    SetText(text.value_or(pattern));
}

// Changes the text and the click target only; unlike UpdateRankDown it does not show the object.
void GPVPStep1PopUp::UpDataText() {
    istext = true;
    SetText(TournamentText(kThresholdText));
}

void GPVPStep1PopUp::ClickPopUp() {
    const std::function<void()>& action = istext ? ClickPopUPTextAction : ClickPopUpAction;
    if (action) action();
}

} // namespace Vek::Module::NationWar

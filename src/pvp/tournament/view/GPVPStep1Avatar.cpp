/*
 * Fills one arena figure from either an opponent or the player's account, and commonPlayer records
 * which: set for an opponent, null for the player. The run and stand calls act only while it is
 * null, and a click is passed on only while it is set. Both update methods look up the child
 * objects first, so they also work before Awake has run.
 */
#include "pvp/tournament/view/GPVPStep1Avatar.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "pvp/tournament/view/TournamentAvatars.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIAvatar.h"
#include "widgets/icons/UIColorLabel.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

constexpr std::uint32_t kBeaten = 1;
constexpr int kFourthSlot = 3;

} // namespace

void GPVPStep1Avatar::Awake() { FindParts(); }

Engine::GameObject* GPVPStep1Avatar::Part(std::string_view path) const {
    return Child(GetGameObject(), path);
}

// Runs its search once. The flag is set before the lookups, so a missing child is not searched for
// again and its pointer stays null, which the callers check.
void GPVPStep1Avatar::FindParts() {
    if (found_) return;
    found_ = true;
    headIcon = Part("headIcon");
    failText = Part("failText");
    Engine::GameObject* figure = Part("avatar");
    if (!figure) return;
    avatar = LordAvatarOn(figure);
    // The opponent's click goes to the stage-1 scene, not to the avatar's own event.
    if (Engine::UIEventListener* listener = Engine::UIEventListener::Get(figure))
        listener->onClick = {[this](Engine::GameObject*) { OnClick(); }, this, "OnClick"};
}

void GPVPStep1Avatar::SetAppearance(bool shown) { SetShown(Part("avatar/appearEffect"), shown); }

bool GPVPStep1Avatar::AppearanceShown() const {
    Engine::GameObject* effect = Part("avatar/appearEffect");
    return effect && effect->ActiveSelf();
}

// Without an opponent only commonPlayer and index change; the labels and the figure stay as they
// were.
void GPVPStep1Avatar::UpdateAvatar(std::shared_ptr<CommonUI::CommonPlayer> opponent, int slot) {
    FindParts();
    commonPlayer = std::move(opponent);
    index = slot;
    if (!commonPlayer) return;
    // Slots count from 0, so slot 2 hides the badge and slot 3, the fourth, shows it.
    SetShown(headIcon, slot >= kFourthSlot);
    if (headIcon) headIcon->SetLocalPosition({0.f, kHeadIconHeight, 0.f});
    const bool beaten = commonPlayer->params2 == kBeaten;
    SetShown(failText, beaten);
    if (avatar) {
        // The faction is capped while still unsigned, then cast: 1 stays 1, 5 becomes 2.
        avatar->UpdateInfo(commonPlayer->name,
                           static_cast<std::int32_t>(std::min(commonPlayer->faction, kMaxFaction)),
                           commonPlayer->serverName, -1.f, false, 0);
        avatar->UpdateView(kFront, static_cast<std::int32_t>(commonPlayer->sex), kStand);
    }
    // Name and server together identify the opponent last shown. A refresh with the same pair
    // switches the appearance effect off, while a new pair is remembered and switches it on, so
    // repeated updates do not replay it.
    const bool fresh = commonPlayer->name != avatarname || commonPlayer->serverName != servername;
    if (fresh) {
        avatarname = commonPlayer->name;
        servername = commonPlayer->serverName;
    }
    SetAppearance(fresh);
    if (avatar) {
        // A beaten opponent shows failText in place of its name and server containers.
        SetShown(avatar->heroContainer ? avatar->heroContainer->GetGameObject() : nullptr, !beaten);
        SetShown(avatar->serverContainer ? avatar->serverContainer->GetGameObject() : nullptr, !beaten);
    }
}

// Dropping commonPlayer turns this into the player's own figure, seen from the back and without
// badge, beaten mark, server label or text background. The remembered opponent name and server are
// kept.
void GPVPStep1Avatar::UpdateMyAvatar(const Core::UserData& user) {
    FindParts();
    commonPlayer.reset();
    SetShown(headIcon, false);
    SetShown(failText, false);
    const Account::AccountVO& account = user.Account;
    if (avatar) {
        avatar->UpdateInfo(account.name, static_cast<std::int32_t>(std::min(account.faction, kMaxFaction)),
                           account.serverName_, -1.f, false, 0);
        avatar->UpdateView(kBack, static_cast<std::int32_t>(account.sex), kStand);
        SetShown(avatar->serverContainer ? avatar->serverContainer->GetGameObject() : nullptr, false);
    }
    SetAppearance(false);
    SetShown(Part("avatar/textBg"), false);
    mySex = account.sex;
}

// Does nothing on a figure that shows an opponent, so it can be called without checking which kind
// this is.
void GPVPStep1Avatar::PlayMyAvatarRun() {
    if (commonPlayer) return;
    SetAppearance(false);
    if (avatar) avatar->ChangeState(kRun);
}

void GPVPStep1Avatar::StopMyAvatarStand() {
    if (commonPlayer) return;
    if (avatar) avatar->ChangeState(kStand);
}

void GPVPStep1Avatar::OnClick() {
    // The slot given to UpdateAvatar goes along with the opponent, so one hook can serve several
    // figures.
    if (commonPlayer && clickAvatarAction) clickAvatarAction(commonPlayer, index);
}

} // namespace Vek::Module::NationWar

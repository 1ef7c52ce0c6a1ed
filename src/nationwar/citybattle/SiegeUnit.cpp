/*
 * Shows one fighter of the stage: its figure, name plate, flag, soldiers and effects. The action
 * methods set the state and pass the matching action to the figure and the soldier group, and the
 * stage's routines call them in turn. The state is what the stage reads to decide when a unit may
 * advance, fight or be removed, so changing when it is set changes the flow of the battle. Parts
 * that are missing are skipped, and the state still changes without them.
 */
#include "nationwar/citybattle/SiegeUnit.h"

#include "battle/view/AvatarSprite.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "nationwar/citybattle/SiegeSoldierGroup.h"
#include "widgets/effects/ParticleEffects.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"
#include "widgets/icons/UIColorLabel.h"

#include <cmath>

namespace Vek::Module::NationWar {

// The avatar is not among the copied parts; Awake looks it up on the clone's own object. State and
// player record are not carried over either.
SiegeUnit::SiegeUnit(const SiegeUnit& other)
    : CloneableComponent(other),
      speed(other.speed),
      sprite_flag(other.sprite_flag),
      playerAvatar(other.playerAvatar),
      soldierGroup(other.soldierGroup),
      winEffect(other.winEffect),
      circleEffect(other.circleEffect),
      fxContainer(other.fxContainer) {}

// Until this runs, the copied pointers lead to the source unit's plate, soldiers and effects.
void SiegeUnit::RemapReferences(const Engine::CloneMap& map) {
    playerAvatar = map.Map(playerAvatar);
    soldierGroup = map.Map(soldierGroup);
    winEffect = map.Map(winEffect);
    circleEffect = map.Map(circleEffect);
    fxContainer = map.Map(fxContainer);
}

void SiegeUnit::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (!avatar) avatar = self->GetComponent<Battle::AvatarSprite>();
    if (!playerAvatar) playerAvatar = self->GetComponentAt<CommonUI::PlayerAvatar>(kPlatePath);
    // The plate has no behaviour of its own: the unit fills it.
    if (playerAvatar) {
        Engine::GameObject* plate = playerAvatar->GetGameObject();
        if (!playerAvatar->nameLabel)
            playerAvatar->nameLabel = plate->GetComponentAt<CommonUI::UIColorLabel>(kNamePath);
        if (!playerAvatar->factionSprite)
            playerAvatar->factionSprite = plate->GetComponentAt<Engine::UISprite>(kFlagPath);
    }
    if (!soldierGroup) soldierGroup = self->GetComponentInChildren<SiegeSoldierGroup>(true);
    if (!winEffect) winEffect = self->GetComponentAt<Effects::ParticleAndAnimation>(kWinEffectPath);
    if (!circleEffect) circleEffect = self->FindChild(kCirclePath);
    if (!fxContainer) fxContainer = self->FindChild(kFxPath);
}

// A null record hides the name and, through the empty sprite name, the flag as well. Otherwise the
// flag's sprite name is the prefix followed by the faction number.
void SiegeUnit::player(std::shared_ptr<CommonUI::CommonPlayer> value) {
    player_ = std::move(value);
    ShowName(player_ != nullptr, player_ ? player_->name : std::string());
    ShowFlag(player_ ? sprite_flag + std::to_string(player_->faction) : std::string());
}

void SiegeUnit::ShowName(bool shown, const std::string& name) {
    CommonUI::UIColorLabel* label = playerAvatar ? playerAvatar->nameLabel : nullptr;
    if (!label) return;
    label->GetGameObject()->SetActive(shown);
    label->text(name);
}

void SiegeUnit::ShowFlag(const std::string& sprite) {
    Engine::UISprite* flag = playerAvatar ? playerAvatar->factionSprite : nullptr;
    if (!flag) return;
    flag->spriteName = sprite;
    // A sprite without a name would still draw as a flat block.
    flag->GetGameObject()->SetActive(!sprite.empty());
}

void SiegeUnit::SetNPC(const std::string& name, int faction) {
    ShowName(true, name);
    ShowFlag(sprite_flag + std::to_string(faction));
}

// Sets the name colour and the direction in which the figure and soldiers face. CreatePlayer calls
// it before ApplyLooks, which reads the side to choose the soldiers' look.
void SiegeUnit::side(int value) {
    side_ = value;
    if (CommonUI::UIColorLabel* label = playerAvatar ? playerAvatar->nameLabel : nullptr)
        label->MColorId(value == 0 ? kAttackColour : kDefenceColour);
    const float facing = value == 0 ? kAttackFacing : kDefenceFacing;
    if (avatar) avatar->facing = facing;
    // The soldiers are searched for here because the group fills its own list in Start, which may
    // not have run yet when a new unit gets its side.
    if (soldierGroup)
        for (Battle::AvatarSprite* soldier :
             soldierGroup->GetGameObject()->GetComponentsInChildren<Battle::AvatarSprite>(true))
            soldier->facing = facing;
}

void SiegeUnit::ShowCircle() {
    if (circleEffect) circleEffect->SetActive(true);
}

void SiegeUnit::Trace(const char* operation) const {
    Core::Debugger::Log(GetGameObject()->Name() + " " + operation);
}

void SiegeUnit::PlainAction(const char* action) {
    if (avatar) avatar->action(action);
}

void SiegeUnit::Fight() {
    Trace("Fight");
    state = State::Fight;
    if (avatar) avatar->SetAction("skill1", true);
    if (soldierGroup) soldierGroup->Fight();
}

void SiegeUnit::Die() {
    Trace("Die");
    state = State::Die;
    PlainAction("die");
    if (soldierGroup) soldierGroup->Die();
}

// Leaves the state at Win or Die, so the stage keeps the fighter in place until End.
void SiegeUnit::FadeOut() { Trace("FadeOut"); }

void SiegeUnit::Win() {
    Trace("Win");
    state = State::Win;
    PlainAction("win");
    if (soldierGroup) soldierGroup->Win();
    if (winEffect) winEffect->PlayOnce();
}

void SiegeUnit::Idle() {
    Trace("Idle");
    state = State::Idle;
    PlainAction("idle");
    if (soldierGroup) soldierGroup->Idle();
}

// CloseOrStartFights waits for this state on both fighters before removing them. No new action is
// set, so the last one stays.
void SiegeUnit::End() {
    Trace("End");
    state = State::End;
    if (soldierGroup) soldierGroup->End();
}

// Walks in a straight line at constant speed and leaves z alone. A distance of 6 at speed 2 takes
// 3 s, so after 1.5 s the unit is halfway. It does not set Idle at the end; CoMovePlayer does
// that.
Engine::Routine SiegeUnit::MoveTo(Engine::Ref<Engine::GameObject> dest) {
    Engine::GameObject* self = GetGameObject();
    if (!dest) co_return;
    const Engine::Vector3 start = self->Position();
    const Engine::Vector3 first = dest->Position();
    const float dx = first.x - start.x, dy = first.y - start.y;
    // The duration is fixed at the start. A speed of zero or less gives 0, which skips the loop
    // and puts the unit straight on the point.
    const float travel = speed > 0 ? std::sqrt(dx * dx + dy * dy) / speed : 0.f;
    float elapsed = 0;
    state = State::Move;
    PlainAction("run");
    if (soldierGroup) soldierGroup->SetAction("run", false);
    while (elapsed < travel) {
        if (!dest) co_return;
        // Read again each frame, so a point that moves is still met, in the time first worked out.
        const Engine::Vector3 to = dest->Position();
        const float t = elapsed / travel;
        Engine::Vector3 at = self->Position();
        at.x = start.x + (to.x - start.x) * t;
        at.y = start.y + (to.y - start.y) * t;
        self->SetPosition(at);
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
    if (!dest) co_return;
    // The loop ends before t reaches 1, so this last step puts the unit exactly on the point.
    Engine::Vector3 at = self->Position();
    at.x = dest->Position().x;
    at.y = dest->Position().y;
    self->SetPosition(at);
}

} // namespace Vek::Module::NationWar

/*
 * Plays the boss fight as a looping countdown from nine. SetStart builds the figures, then feeds
 * the step counter into the model's onTimeDown and the model's onSecond into OnUpdateTime, which
 * picks the pose, damage texts or knock-down for that step. Independently, OnRunAndAttack moves
 * the player's own figure, sends the attack on arrival, and leaves it there until an end or
 * refusal signal sends it back. The signal listeners and onSecond hold this object, so Detach has
 * to run before it is destroyed.
 */
#include "guild/clash/view/GuildPldBossAnm.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "items/core/UIHuDTween.h"
#include "player/account/UserData.h"
#include "widgets/icons/UIAvatar.h"

namespace Vek::Module::GuildPlunder {
namespace {

constexpr Engine::Vector3 kAttackPoint{353.f, 193.f, -100.f}, kRestPoint{56.f, 11.f, 0.f},
    kHudOffset{-195.f, 130.f, 0.f};
constexpr int kFemale = 1;

} // namespace

void GuildPldBossAnm::Awake() {
    // A views pointer set beforehand is kept; only a null one falls back to the current set.
    if (!views) views = GuildPldViews::current;
    // PlayHudTween shows these in order, and the length of the list decides how many texts one
    // hurt step starts.
    hurtNum = {10257, 24861, 11230, 40000, 60000, 70000};
    // The floating text's template, before the floater wakes and reads its tweens.
    if (auto* hud = GetGameObject()->GetComponentAt<Inventory::UIHuDTween>("hud"); hud && !hud->label)
        hud->label = GetGameObject()->GetComponentAt<Engine::UILabel>("hud/HudLabel");
    MView::Awake();
}

int GuildPldBossAnm::Draw(int count) const { return random(count); }

void GuildPldBossAnm::ChangeBossAvatar(const std::string& str) {
    Engine::GameObject* boss = Guild::ChildAt(GetGameObject(), "bossAvatar");
    if (!boss) return;
    // The avatar component is added on the first pose; later calls find it and only switch the
    // picture through UpdateView.
    auto* avatar = boss->GetComponent<CommonUI::MasterUIAvatar>();
    if (!avatar) {
        // The figure draws on the node's own sprite and keeps the node's size: its
        // frames change with every action, its place on the stage does not.
        avatar = boss->AddComponent<CommonUI::MasterUIAvatar>();
        avatar->avatarSprite = boss->GetComponent<Engine::UISprite>();
        avatar->isMakePixelPerfect = false;
        avatar->avatarScale = 1.f;
        if (!boss->GetComponent<Engine::SpriteFrameAnimation>())
            boss->AddComponent<Engine::SpriteFrameAnimation>();
    }
    avatar->UpdateView(str);
}

void GuildPldBossAnm::SetStart() {
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "myAvatar", false);
    ChangeBossAvatar("zuocistandidle");
    GuildPldService* service = views ? views->service : nullptr;
    // Outside status 1 the call ends here, so it starts no figures, listeners or countdown.
    if (!service || service->model().status != 1) return;
    GuildPldModel& model = service->model();
    model.lave_time = kCycleStart;
    CreateGroupPlayers();
    // Dropping earlier listeners first keeps a repeated SetStart from counting each step twice.
    // Detach also clears onSecond, so it must come before the assignment further down.
    Detach();
    // Both the counter hook and the signal it returns may be null; counterListener_ then stays 0
    // and Detach has no counter to leave.
    if (Engine::Signal<std::uint32_t>* counter = views->counter ? views->counter() : nullptr) {
        counter_ = counter;
        counterListener_ =
            counter->AddListener([service](std::uint32_t delta) { service->model().onTimeDown(delta); });
    }
    model.onSecond = [this](std::uint32_t laveTime) { OnUpdateTime(laveTime); };
    listeners_.emplace_back(&GuildPldSignal::BossAttackEndSignal,
                            GuildPldSignal::BossAttackEndSignal.AddListener([this] { RestSelfPos(); }));
    listeners_.emplace_back(&GuildPldSignal::BossAttackRefused,
                            GuildPldSignal::BossAttackRefused.AddListener([this] { RestSelfPos(); }));
}

void GuildPldBossAnm::CreateGroupPlayers() {
    Engine::GameObject* self = GetGameObject();
    const Core::UserData* user = views ? views->userData : nullptr;
    Guild::SetLabel(self, "myAvatar/myName", user ? user->Account.name : std::string());
    // Without user data the name is blank and the male figure is shown.
    const bool female = user && user->Account.sex == kFemale;
    Guild::SetShown(self, "myAvatar/myMaleAvatar", !female);
    Guild::SetShown(self, "myAvatar/myFemaleAvatar", female);
    myAnm.Play("idle");
    // Figures left from an earlier start go before the routine adds new ones under the same
    // parent.
    if (Engine::GameObject* parent = Guild::ChildAt(self, "avatar_parent"))
        for (Engine::GameObject* child : parent->Children()) Engine::Object::Destroy(child);
    players.clear();
    StartRoutine(PlayAnimation());
}

// A routine, so that the figures set off one after another, at about 0, 0.35 and 0.7 seconds. The
// gap also follows the last one, so the own figure appears after 3 x 0.35 + 1.2 = 2.25 seconds.
Engine::Routine GuildPldBossAnm::PlayAnimation() {
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < GuildPldBossPlayer::kFigures; ++i) {
        Engine::GameObject* figure = Guild::ChildAt(self, Draw(2) == 1 ? "femaleAvatar" : "maleAvatar");
        Engine::GameObject* parent = Guild::ChildAt(self, "avatar_parent");
        if (figure && parent) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*figure, parent);
            copy->SetActive(true);
            if (auto* player = copy->GetComponent<GuildPldBossPlayer>()) {
                // The index must be stored before SetPlayer: that call places the figure by its
                // argument, but the run it starts takes its end point from the stored index.
                // Otherwise every figure would run to the first end point.
                player->index(i);
                player->SetPlayer(i);
                players.emplace_back(player);
            }
        }
        co_await Engine::WaitSeconds{kFigureGap};
    }
    co_await Engine::WaitSeconds{kOwnFigureWait};
    Guild::SetShown(self, "myAvatar", true);
}

void GuildPldBossAnm::OnUpdateTime(std::uint32_t laveTime) {
    if (!isEnable) return;
    // Steps without a case keep the current pose: the hurt pose set at 6 lasts through 5 and 4
    // until the attack at 3.
    switch (laveTime) {
        case 8:
            ChangeBossAvatar("zuocistandidle");
            break;
        case 6:
            ChangeBossAvatar("zuocistandhurt");
            PlayHudTween();
            break;
        case 3:
            ChangeBossAvatar("zuocistandattack");
            break;
        case 2:
            // The figure is gone for one step only, as step 1 brings it back.
            KillPlayer();
            break;
        case 1:
            ResetPlayer();
            break;
        case 0:
            if (views && views->service) views->service->model().lave_time = kCycleStart;
            break;
        default:
            break;
    }
}

void GuildPldBossAnm::PlayHudTween() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* hudObject = Guild::ChildAt(self, "hud");
    auto* hud = hudObject ? hudObject->GetComponent<Inventory::UIHuDTween>() : nullptr;
    if (!hud) return;
    Engine::GameObject* anchor = Guild::ChildAt(self, "hudLabel");
    // The index staggers the starts: six numbers begin 0.2, 0.7, 1.2, 1.7, 2.2 and 2.7 seconds
    // after the hurt step.
    for (std::size_t i = 0; i < hurtNum.size(); ++i)
        hud->HuD(anchor, "-" + std::to_string(hurtNum[i]), -1)
            .PositionOff(kHudOffset)
            .Play(kHudDelay + kHudGap * static_cast<float>(i));
}

void GuildPldBossAnm::KillPlayer() {
    const int rd = Draw(GuildPldBossPlayer::kFigures);
    // Matches the figure's own index rather than its place in the list, which may still be filling
    // or hold figures that are gone. Without a match nobody falls.
    for (const Engine::Ref<GuildPldBossPlayer>& player : players)
        if (GuildPldBossPlayer* alive = player.Get(); alive && alive->index() == rd) {
            rdPlayer = alive;
            alive->OnKilled();
            return;
        }
}

void GuildPldBossAnm::ResetPlayer() {
    if (GuildPldBossPlayer* player = rdPlayer.Get()) player->OnReset();
}

void GuildPldBossAnm::OnRunAndAttack() {
    Engine::GameObject* own = Guild::ChildAt(GetGameObject(), "myAvatar");
    if (!own) return;
    OnRunStart();
    // The attack is sent when this run of 1.5 seconds ends, not at the click.
    Engine::TweenPosition* run = Engine::TweenPosition::Begin(own, kRunSeconds, kAttackPoint);
    // Callbacks from an earlier run must not stay, or one arrival could send several attacks.
    run->onFinished.clear();
    run->onFinished.push_back({[this] { OnRunFinish(); }, this, "OnRunFinish"});
}

void GuildPldBossAnm::OnRunStart() { myAnm.Play("run"); }

void GuildPldBossAnm::OnRunFinish() {
    if (views && views->service) views->service->SendBossAttack();
}

void GuildPldBossAnm::RestSelfPos() {
    Engine::GameObject* own = Guild::ChildAt(GetGameObject(), "myAvatar");
    if (!own) return;
    // The tween has to stop before the position is set, or a run still under way would pull the
    // figure off its rest point.
    if (auto* run = own->GetComponent<Engine::TweenPosition>()) run->SetEnabled(false);
    own->SetLocalPosition(kRestPoint);
    myAnm.Play("idle");
}

void GuildPldBossAnm::OnEnable() {
    isEnable = true;
    // Every living figure starts its run again when the scene is shown, including one that was
    // knocked down.
    for (const Engine::Ref<GuildPldBossPlayer>& player : players)
        if (GuildPldBossPlayer* alive = player.Get()) alive->OnReset();
    MView::OnEnable();
}

void GuildPldBossAnm::OnDisable() {
    isEnable = false;
    MView::OnDisable();
}

void GuildPldBossAnm::Detach() {
    // Handles are zeroed and the list emptied as they are released, so calling Detach again
    // removes nothing twice.
    if (counter_ && counterListener_ != 0) counter_->RemoveListener(counterListener_);
    counter_ = nullptr;
    counterListener_ = 0;
    if (views && views->service) views->service->model().onSecond = nullptr;
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
}

void GuildPldBossAnm::OnDestroy() {
    Detach();
    MView::OnDestroy();
}

} // namespace Vek::Module::GuildPlunder

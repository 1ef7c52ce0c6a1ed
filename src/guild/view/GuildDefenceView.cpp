/*
 * Shows the defender of one outpost with the win, loss and flower counts, and lets the player
 * praise or challenge that defender. Data enters through the "setData" operation, which looks the
 * defender up among the guild's members and draws the window once. Clicks go out through the war
 * service; their results come back through two signals, and an accepted challenge through a battle
 * packet, all heard only while the window is shown. From then on the counts are raised locally,
 * one for each result, without asking for fresh data.
 */
#include "guild/view/GuildDefenceView.h"

#include "engine/ui/UIEvents.h"
#include "widgets/controls/ColorEffect.h"

#include "engine/ui/UISprite.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildTexts.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/S_Battle_Request_0x210.h"
#include "ui/text/Localized.h"
#include "ui/text/NumberUtil.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"
#include "widgets/icons/UIAvatar.h"

namespace Vek::Module::Guild {
namespace {

// The figures of a male and of a female defender, index by sex; each figure wears the
// lord's weapons.
constexpr const char* kFigures[] = {"playerObj/players/man", "playerObj/players/woman"};
// The standing figure's frames drawn this many times their size, to fill the display.
constexpr float kFigureScale = 2.4f;
constexpr const char* kFlowerButton = "flowerBtn";
constexpr const char* kChallengeButton = "challengeBtn";
// Job names of elder, vice leader and leader.
constexpr int kJobTexts[] = {0, 325, 326, 327};

} // namespace

// Finds or adds the components the later drawing relies on and connects the buttons, the "setData"
// operation and the show and hide hooks.
void GuildDefenceView::Awake() {
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    BindClick(
        self, kFlowerButton, [this] { OnFlowerBtnClick(); }, this, "OnFlowerBtnClick");
    BindClick(
        self, kChallengeButton, [this] { OnChallenge(); }, this, "OnChallenge");
    if (Engine::GameObject* button = ChildAt(self, kFlowerButton))
        flowerColorEffect = button->GetComponent<Widgets::ColorEffect>();
    if (Engine::GameObject* button = ChildAt(self, kChallengeButton))
        challengeColorEffect = button->GetComponent<Widgets::ColorEffect>();
    // Both figures are prepared here under their sex index, as the defender is not known yet. A
    // missing figure leaves its entry unset, which UpdateView checks for.
    for (std::size_t sex = 0; sex < std::size(kFigures); ++sex) {
        Engine::GameObject* body = ChildAt(self, std::string(kFigures[sex]) + "/figure");
        if (!body) continue;
        auto* figure = body->GetComponent<CommonUI::MasterUIAvatar>();
        // A component already on the body is kept with its own settings; sprite and scale are set
        // only on one added here.
        if (!figure) {
            figure = body->AddComponent<CommonUI::MasterUIAvatar>();
            figure->avatarSprite = body->GetComponent<Engine::UISprite>();
            figure->avatarScale = kFigureScale;
        }
        auto* look = body->GetComponent<CommonUI::Player3DAvatar>();
        if (!look) {
            look = body->AddComponent<CommonUI::Player3DAvatar>();
            look->weapons = {ChildAt(body, "weapon"), ChildAt(body, "kingWeapon")};
        }
        playerAnimators[sex] = figure;
        players[sex] = look;
    }
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the
        // types must match exactly: a defender id passed as int makes the whole call do nothing.
        if (!args || args->size() < 5) return;
        const auto* outpost = std::any_cast<int>(&(*args)[0]);
        const auto* defender = std::any_cast<std::uint32_t>(&(*args)[1]);
        const auto* winCount = std::any_cast<int>(&(*args)[2]);
        const auto* loseCount = std::any_cast<int>(&(*args)[3]);
        const auto* flowerCount = std::any_cast<int>(&(*args)[4]);
        if (outpost && defender && winCount && loseCount && flowerCount)
            setData(*outpost, *defender, *winCount, *loseCount, *flowerCount);
    });
    OnShow.Add([this] { Listen(true); });
    OnDeferHide.Add([this] { Listen(false); });
    Window::Awake();
}

void GuildDefenceView::OnDestroy() {
    // Closing hid the window first (and left the packet manager); at shut-down the packet
    // manager may already be gone, the signals' listeners are dropped all the same.
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    Window::OnDestroy();
}

// Switches the two signal listeners and the packet callback together. A filled listeners_ doubles
// as the mark that they are on, so repeated calls in the same direction change nothing.
void GuildDefenceView::Listen(bool on) {
    Core::PacketManager* pm = services ? services->pm() : nullptr;
    if (!on) {
        for (Engine::Subscription& listener : listeners_) listener.Remove();
        // Has to come before the clear below, since it reads from listeners_ whether the callback
        // was registered.
        if (!listeners_.empty() && pm) pm->RemoveCallback<Core::PB::S_Battle_Request_0x210>(this);
        listeners_.clear();
        return;
    }
    // A second show without a hide between would otherwise count each praise twice.
    if (!listeners_.empty()) return;
    using GuildWar::GWSignal;
    listeners_.emplace_back(&GWSignal::praiseSignal,
                            GWSignal::praiseSignal.AddListener([this](int result) { HandleFlower(result); }));
    listeners_.emplace_back(&GWSignal::challengeSignal, GWSignal::challengeSignal.AddListener(
                                                            [this](int result) { HandleChallenge(result); }));
    if (pm)
        pm->AddCallback<Core::PB::S_Battle_Request_0x210>(
            this, [this](const Core::PB::S_Battle_Request_0x210& message) { OnBattleRequest(message); });
}

// Takes effect only while firstTime_ is set. Later calls are ignored, so they cannot overwrite the
// counts that HandleFlower and OnBattleQuit have raised since.
void GuildDefenceView::setData(int outpost, std::uint32_t defender, int winCount, int loseCount,
                               int flowerCount) {
    if (!firstTime_) return;
    id_ = outpost;
    playerId_ = defender;
    wins_ = winCount;
    losses_ = loseCount;
    flowers_ = flowerCount;
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "flowerLabel", std::to_string(flowers_));
    SetLabel(self, "winCountLabel", std::to_string(wins_));
    SetLabel(self, "loseCountLabel", std::to_string(losses_));
    // Cleared before the lookup, so a defender who is not found does not leave the previous one on
    // show.
    playerVO.reset();
    const GuildModel* model = services ? services->model.get() : nullptr;
    // A defender who is not among the members leaves the outpost shown as empty.
    if (defender != 0 && model)
        if (const Core::PB::CommonPlayerInfo* member = model->FindMember(defender, nullptr))
            playerVO = CommonUI::CommonPlayer::ParsePlayerInfo(*member, nullptr, false);
    UpdateView();
    firstTime_ = false;
}

// Sets look and touch together, so a grey button cannot be pressed. A button without a ColorEffect
// is left as it is, which is why the click handlers test the flags themselves.
void GuildDefenceView::Grey(Widgets::ColorEffect* effect, bool grey) {
    if (!effect) return;
    // A closed action greys out and stops taking touches.
    if (grey)
        effect->ToGray(true, 0.f, 0.f);
    else
        effect->ToNormal(true);
    if (auto* collider = effect->GetGameObject()->GetComponent<Engine::UICollider>())
        collider->SetEnabled(!grey);
}

// Draws either the empty outpost or the defender from playerVO, and works out which of the two
// actions are open.
void GuildDefenceView::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    // Both figures are hidden first, so that only the one of the defender's sex is left standing.
    for (const char* figure : kFigures) SetShown(self, figure, false);
    animator = nullptr;
    if (!playerVO) {
        SetShown(self, kFlowerButton, false);
        SetShown(self, kChallengeButton, false);
        SetShown(self, "playerObj", false);
        SetShown(self, "defaultObj", true);
        // The early return skips the checks below, so both flags are cleared here to keep the
        // handlers closed.
        flowerable_ = challengeable_ = false;
        return;
    }
    // The job is the low four bits: params1 0x12 gives job 2 and text 326. Job 0 and jobs from 4
    // up get an empty label, which also keeps the index inside the table.
    const auto job = static_cast<std::size_t>(playerVO->params1 & 0xF);
    SetLabel(
        self, "playerObj/guildLabel",
        job > 0 && job < std::size(kJobTexts) ? Utils::Localized::Instance().Replace(kJobTexts[job]) : "");
    SetLabel(self, "playerObj/nameLabel", playerVO->name);
    SetLabel(self, "playerObj/bpLabel", Utils::NumberUtil::FormatNumber(playerVO->battlePoint));
    if (Engine::GameObject* flag = ChildAt(self, "playerObj/countrySprite"))
        if (auto* sprite = flag->GetComponent<Engine::UISprite>())
            sprite->spriteName = kFlagSprite + std::to_string(playerVO->faction);
    // The figure of the defender's sex, standing, with the defender's lord.
    const std::size_t sex = playerVO->sex == CommonUI::CommonPlayer::WOMAN ? 1 : 0;
    SetShown(self, kFigures[sex], true);
    if (CommonUI::MasterUIAvatar* figure = playerAnimators[sex].Get()) {
        figure->UpdateView(0, static_cast<std::int32_t>(sex), 0);
        animator = figure;
    }
    if (CommonUI::Player3DAvatar* look = players[sex].Get()) look->lord(playerVO->lord());
    SetShown(self, "playerObj", true);
    SetShown(self, "defaultObj", false);
    SetShown(self, kFlowerButton, true);
    SetShown(self, kChallengeButton, true);
    const std::uint32_t status = services && services->userData ? services->userData->Account.guildStatus : 0;
    // Each outpost has its own praise bit: outpost 2 tests the bit two above kPraiseFirstBit, and
    // a set bit closes the button. The range test comes first, so an id outside 0 to 4 never
    // reaches the shift.
    flowerable_ = id_ >= 0 && id_ < 5 && ((status >> (kPraiseFirstBit + id_)) & 1) == 0;
    Grey(flowerColorEffect, !flowerable_);
    // Without user data the own id is 0, which no shown defender has, so the challenge stays open.
    const std::uint32_t own = services && services->userData ? services->userData->Account.playerId : 0;
    challengeable_ = playerVO->playerId != own;
    Grey(challengeColorEffect, !challengeable_);
}

void GuildDefenceView::OnFlowerBtnClick() {
    if (playerVO && flowerable_ && services && services->warService)
        services->warService->SendOutpostPraise(id_);
}

// Result 0 means the praise was accepted. The count and the button are updated here, as setData
// does not run again to do it.
void GuildDefenceView::HandleFlower(int result) {
    if (result != 0) {
        if (services && services->showSysmsg) services->showSysmsg(kPraiseRefused);
        return;
    }
    SetLabel(GetGameObject(), "flowerLabel", std::to_string(++flowers_));
    flowerable_ = false;
    Grey(flowerColorEffect, true);
}

void GuildDefenceView::OnChallenge() {
    if (playerVO && challengeable_ && services && services->warService)
        services->warService->SendOutpostChallenge(id_);
}

// Only a refusal is handled here; an accepted challenge goes on in OnBattleRequest when the battle
// packet arrives.
void GuildDefenceView::HandleChallenge(int result) {
    if (result != 0 && services && services->showSysmsg) services->showSysmsg(kChallengeRefused);
}

void GuildDefenceView::OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message) {
    // The packet also serves other kinds of battle, so its system is checked first. Success is 1
    // here, whereas the praise and challenge signals report it as 0.
    if (message.battleSys != kOutpostType || message.result != 1 || !services || !services->startPvpBattle)
        return;
    // The defender's part stays hidden during the battle; OnBattleQuit shows it again.
    SetShown(GetGameObject(), "playerObj", false);
    // The window may be destroyed before the battle ends, so the callback holds a Ref and checks
    // it instead of capturing `this`.
    const Engine::Ref<GuildDefenceView> alive(this);
    services->startPvpBattle(message, [alive](bool won) {
        if (GuildDefenceView* view = alive.Get()) view->OnBattleQuit(won);
    });
}

// Runs when the battle is over and adds its result to the defender's record: from 4 wins and 2
// losses, a victory of the player makes the losses 3, a defeat the wins 5.
void GuildDefenceView::OnBattleQuit(bool won) {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "playerObj", true);
    // The player's win is the defender's loss.
    if (won)
        SetLabel(self, "loseCountLabel", std::to_string(++losses_));
    else
        SetLabel(self, "winCountLabel", std::to_string(++wins_));
}

} // namespace Vek::Module::Guild

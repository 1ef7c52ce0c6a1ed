/*
 * Holds one replay with its two players and posts it to the chat channel whose button is clicked.
 * SetParameters unpacks the opening arguments, and both ways of sharing end in the longer Share,
 * which stores the fields and lays out the buttons. On a click BuildRequest reads those fields.
 * The left player is side0 throughout, and result tells whether that side won.
 */
#include "battle/results/ShareReplayView.h"

#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIWidget.h"
#include "proto/C_Battle_ReplayShare_0x215.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/StringUtils.h"
#include "ui/util/TransformUtils.h"
#include "widgets/icons/CommonPlayer.h"

#include <any>

namespace Vek::Module::Battle {

Core::Hook<std::shared_ptr<CommonUI::CommonPlayer>()> ShareReplayView::ownPlayer{"ShareReplayView.ownPlayer"};
Core::Hook<bool()> ShareReplayView::isEnterNationWar{"ShareReplayView.isEnterNationWar"};
Core::Hook<bool()> ShareReplayView::hasGuild{"ShareReplayView.hasGuild"};
Core::Hook<void(const Core::PB::C_Battle_ReplayShare_0x215&)> ShareReplayView::send{"ShareReplayView.send"};
Core::Hook<void(int)> ShareReplayView::showSysmsg{"ShareReplayView.showSysmsg"};

namespace {
constexpr char kServerSeparator = '%';
constexpr int kChannels = 3;
} // namespace

void ShareReplayView::Awake() {
    // Missing buttons are stored as null too, so an index in buttons_ stays equal to the channel
    // number.
    for (int channel = 0; channel < kChannels; ++channel) {
        Engine::GameObject* button = GetGameObject()->FindChild(kButtonPrefix + std::to_string(channel));
        buttons_.push_back(button);
        if (button != nullptr)
            Engine::UIEventListener::Get(button)->onClick = {
                [this, channel](Engine::GameObject*) { OnClickShare(channel); }, this, "OnClickShare"};
    }
    if (Engine::GameObject* close = GetGameObject()->FindChild(kClosePath))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                        "Hide"};
    Window::Awake();
}

// The top byte holds channel + 1 and the low 24 bits the message id: channel 2 with id 5 gives
// 0x03000005. Higher bits of the id are cut off, so they cannot spill into the channel.
std::uint32_t ShareReplayView::PackMessageId(std::int32_t channel, std::int32_t messageId) {
    return (static_cast<std::uint32_t>(channel + 1) << 24) |
           (static_cast<std::uint32_t>(messageId) & 0xFFFFFFu);
}

// Accepts two shapes: message id and replay record, or message id, left player, right player,
// replay id and whether the left side won. any_cast matches exact types, so an id passed as
// another integer type counts as absent. A bad message id or too few values leave the replay
// fields as they were.
void ShareReplayView::SetParameters(UI::Parameters values) {
    Window::SetParameters(values);
    if (!values || values->size() < 2) return;
    const std::vector<std::any>& args = *values;
    const auto* message = std::any_cast<std::int32_t>(&args[0]);
    if (message == nullptr) return;
    if (const auto* replay = std::any_cast<CommonReplayVO>(&args[1])) {
        Share(*message, *replay);
        return;
    }
    if (args.size() < 5) return;
    using Player = std::shared_ptr<CommonUI::CommonPlayer>;
    const auto* left = std::any_cast<Player>(&args[1]);
    const auto* right = std::any_cast<Player>(&args[2]);
    const auto* replay = std::any_cast<std::uint32_t>(&args[3]);
    const auto* won = std::any_cast<bool>(&args[4]);
    // Values of the wrong type become null, 0 or false; a null player later makes BuildRequest
    // give nothing.
    Share(*message, left ? *left : nullptr, right ? *right : nullptr, replay ? *replay : 0, won && *won);
}

void ShareReplayView::Share(std::int32_t messageId, const CommonReplayVO& replay) {
    std::shared_ptr<CommonUI::CommonPlayer> own = ownPlayer ? ownPlayer() : nullptr;
    // The left player is always the replay's side 0; the flag tells whether it won.
    const bool otherIsLeft = replay.side == 1;
    // The win flag is turned round when side is not 0: isWin true with side 1 puts the own player
    // on the right and makes leftWon false.
    Share(messageId, otherIsLeft ? replay.player : own, otherIsLeft ? own : replay.player, replay.replayId,
          replay.isWin != (replay.side != 0));
}

void ShareReplayView::Share(std::int32_t messageId, std::shared_ptr<CommonUI::CommonPlayer> left,
                            std::shared_ptr<CommonUI::CommonPlayer> right, std::uint32_t replay,
                            bool leftWon) {
    msgId = messageId;
    side0 = std::move(left);
    side1 = std::move(right);
    replayId = replay;
    result = leftWon;
    LayOutButtons();
}

void ShareReplayView::LayOutButtons() {
    const bool guild = hasGuild && hasGuild();
    if (buttons_.size() > kGuildButton && buttons_[kGuildButton] != nullptr)
        buttons_[kGuildButton]->SetActive(guild);
    std::vector<Engine::UIWidget*> widgets;
    for (Engine::GameObject* button : buttons_)
        widgets.push_back(button != nullptr ? button->GetComponent<Engine::UIWidget>() : nullptr);
    // The guild button comes last, so leaving it out just shortens the run to the first two.
    const int shown = guild ? 3 : 2;
    if (static_cast<int>(widgets.size()) < shown) return;
    // One shown button without a widget skips the alignment for the whole row.
    for (int i = 0; i < shown; ++i)
        if (widgets[static_cast<std::size_t>(i)] == nullptr) return;
    Utils::TransformUtils::HorizonQueueAlignCenter(widgets, 0, shown, static_cast<int>(kButtonGap), 0);
}

std::optional<Core::PB::C_Battle_ReplayShare_0x215> ShareReplayView::BuildRequest(
    std::int32_t channel) const {
    if (side0 == nullptr || side1 == nullptr) return std::nullopt;
    Core::PB::C_Battle_ReplayShare_0x215 request;
    request.msgId = PackMessageId(channel, msgId);
    request.battleId = replayId;
    // Order matters: left faction and lord, right faction and lord, then 1 if the left side won.
    // The names below keep the same left-right order.
    request.iparam = {side0->faction, side0->lord(), side1->faction, side1->lord(), result ? 1u : 0u};
    request.sparam = {Utils::StringUtils::GetServerFullName(side0->name, kServerSeparator),
                      Utils::StringUtils::GetServerFullName(side1->name, kServerSeparator)};
    return request;
}

void ShareReplayView::OnClickShare(std::int32_t channel) {
    if (isEnterNationWar && isEnterNationWar()) {
        if (showSysmsg) showSysmsg(kNationWarRefused);
        return;
    }
    const std::optional<Core::PB::C_Battle_ReplayShare_0x215> request = BuildRequest(channel);
    // Returns before the window closes, so a share that cannot be built leaves it open.
    if (!request) {
        Core::Debugger::LogError("ShareReplayView: replay " + std::to_string(replayId) +
                                 " names no player on one side; nothing shared");
        return;
    }
    if (send) send(*request);
    if (menuManager != nullptr) menuManager->CloseMenu(kMenuId);
    if (showSysmsg) showSysmsg(kShared);
}

} // namespace Vek::Module::Battle

#pragma once
// The share-replay window (menu 430): posts a stored battle replay into a chat channel.
// A replay list opens it with the system message that words the post and the two
// players; a share button sends the request, the server posts the message. A post
// needs both players: a share with one missing sends nothing and is logged. The close
// button leaves without sharing.

#include "battle/core/record/CommonReplayVO.h"
#include "core/Hook.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core::PB {
class C_Battle_ReplayShare_0x215;
}

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Battle {

class ShareReplayView : public Engine::CloneableComponent<ShareReplayView, UI::Window> {
public:
    ShareReplayView() = default;
    // A copy (an instance of the template) takes no state: it finds its parts when it wakes.
    ShareReplayView(const ShareReplayView& other) : CloneableComponent(other) {}

    static constexpr int kMenuId = 430;
    static constexpr int kNationWarRefused = 931;
    static constexpr int kShared = 932;
    static constexpr int kGuildButton = 2;
    static constexpr float kButtonGap = 22.f;
    static constexpr const char* kButtonPrefix = "Channel";
    static constexpr const char* kClosePath = "Close";

    // The ports: the own player, a running nation-war mode, the guild, the request,
    // the system messages and the full name of a player by its server.
    static Core::Hook<std::shared_ptr<CommonUI::CommonPlayer>()> ownPlayer;
    static Core::Hook<bool()> isEnterNationWar;
    static Core::Hook<bool()> hasGuild;
    static Core::Hook<void(const Core::PB::C_Battle_ReplayShare_0x215&)> send;
    static Core::Hook<void(int)> showSysmsg;

    std::uint32_t replayId = 0;
    std::int32_t msgId = 0;
    std::shared_ptr<CommonUI::CommonPlayer> side0;
    std::shared_ptr<CommonUI::CommonPlayer> side1;
    bool result = false;

    void SetParameters(UI::Parameters values) override;
    void Share(std::int32_t messageId, const CommonReplayVO& replay);
    void Share(std::int32_t messageId, std::shared_ptr<CommonUI::CommonPlayer> left,
               std::shared_ptr<CommonUI::CommonPlayer> right, std::uint32_t replay, bool leftWon);
    void OnClickShare(std::int32_t channel);
    // The request for a channel; none when a player is missing.
    std::optional<Core::PB::C_Battle_ReplayShare_0x215> BuildRequest(std::int32_t channel) const;
    static std::uint32_t PackMessageId(std::int32_t channel, std::int32_t messageId);
    std::string_view TypeName() const override { return "ShareReplayView"; }

protected:
    void Awake() override;

private:
    std::vector<Engine::GameObject*> buttons_;
    void LayOutButtons();
};

} // namespace Vek::Module::Battle

#pragma once
// The outpost defender window (menu 215): the member holding one of the guild's five
// outposts, the defender's wins and losses and the praises received, a daily praise per
// outpost and a challenge of the defender (a player-versus-player battle) unless the
// player holds the outpost. A window takes only its first outpost data: the menu row
// destroys it on close, so each outpost request makes a fresh one.

#include "engine/inject/Signal.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Core::PB {
class S_Battle_Request_0x210;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
class MasterUIAvatar;
class Player3DAvatar;
} // namespace Vek::Module::CommonUI

namespace Vek::Module::Widgets {
class ColorEffect;
}

namespace Vek::Module::Guild {

struct GuildViewServices;

class GuildDefenceView : public Engine::CloneableComponent<GuildDefenceView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::GuildDefence);
    static constexpr int kOutpostType = 54;
    static constexpr int kPraiseRefused = 2203, kChallengeRefused = 2204;
    // Bit id + 6 of the account's guild status: outpost id praised today.
    static constexpr int kPraiseFirstBit = 6;
    static constexpr const char* kFlagSprite = "T_CommonUI_SmallCountryFlag";

    GuildDefenceView() = default;
    GuildDefenceView(const GuildDefenceView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildDefenceView"; }

    GuildViewServices* services = nullptr;

    void setData(int outpost, std::uint32_t defender, int winCount, int loseCount, int flowerCount);
    void UpdateView();
    void OnFlowerBtnClick();
    void HandleFlower(int result);
    void OnChallenge();
    void HandleChallenge(int result);
    void OnBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    void OnBattleQuit(bool won);

    int flowers() const { return flowers_; }
    // The figure shown (the one of the defender's sex), none without a defender.
    const CommonUI::MasterUIAvatar* shownFigure() const { return animator.Get(); }
    int wins() const { return wins_; }
    int losses() const { return losses_; }
    bool flowerable() const { return flowerable_; }
    bool challengeable() const { return challengeable_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void Grey(Widgets::ColorEffect* effect, bool grey);
    // The colour effects of the praise and the challenge buttons.
    Widgets::ColorEffect* flowerColorEffect = nullptr;
    Widgets::ColorEffect* challengeColorEffect = nullptr;
    int id_ = 0, wins_ = 0, losses_ = 0, flowers_ = 0;
    std::uint32_t playerId_ = 0;
    bool firstTime_ = true;
    bool flowerable_ = false, challengeable_ = false;
    std::shared_ptr<CommonUI::CommonPlayer> playerVO;
    // The standing figures of a male and a female defender and the lord's look of each;
    // `animator` is the one shown.
    std::array<Engine::Ref<CommonUI::MasterUIAvatar>, 2> playerAnimators{};
    std::array<Engine::Ref<CommonUI::Player3DAvatar>, 2> players{};
    Engine::Ref<CommonUI::MasterUIAvatar> animator;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Guild

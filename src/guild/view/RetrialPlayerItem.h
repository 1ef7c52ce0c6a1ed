#pragma once
// One member slot of a guild trial team row: the member's portrait, level and name and
// the two heroes brought, or the empty slot. Its animator plays the slot's state:
// empty, occupied, or the arrival of a member who has just joined.

#include "ui/framework/MView.h"

#include <array>
#include <memory>
#include <string>

namespace Vek::Engine {
class Animator;
}
namespace Vek::Module::Hero {
class HeroInfo;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Guild {

class RetrialPlayerItem : public Engine::CloneableComponent<RetrialPlayerItem, UI::MView> {
public:
    static constexpr std::array<const char*, 3> anim{"retrial_player_nai", "retrial_player_aru",
                                                     "retrial_player_place"};
    static constexpr int kStarsPerHero = 3;

    RetrialPlayerItem() = default;
    RetrialPlayerItem(const RetrialPlayerItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RetrialPlayerItem"; }

    void UpdateView(std::shared_ptr<CommonUI::CommonPlayer> member, std::shared_ptr<Hero::HeroInfo> first,
                    std::shared_ptr<Hero::HeroInfo> second, bool justJoined);
    void UpdateStatus();
    void SetHero(int index, const Hero::HeroInfo& hero);

    // The animator state last played (headless, the state is what shows).
    const std::string& state() const { return state_; }
    const std::shared_ptr<CommonUI::CommonPlayer>& player() const { return player_; }

protected:
    void Awake() override;

private:
    void Play(const char* state);

    Engine::Ref<Engine::Animator> animator_;
    std::shared_ptr<CommonUI::CommonPlayer> player_;
    std::string state_;
};

} // namespace Vek::Module::Guild

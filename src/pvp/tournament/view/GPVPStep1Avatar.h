#pragma once
// One lord figure on the stage-1 arena: an opponent (with its beaten mark and, over the
// fourth, the promotion fight's badge) or, without an opponent, the player's own figure.
// The figure is the shared lord avatar, added to the "avatar" child when the object wakes;
// its name and server labels are made on the template's "nameLabel" and "serverLabel".

#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Core {
class UserData;
}
namespace Vek::Module::CommonUI {
class CommonPlayer;
class MasterUIAvatar;
} // namespace Vek::Module::CommonUI

namespace Vek::Module::NationWar {

class GPVPStep1Avatar : public Engine::CloneableComponent<GPVPStep1Avatar> {
public:
    GPVPStep1Avatar() = default;
    // A copy (an instance of the template) finds its parts when it wakes.
    GPVPStep1Avatar(const GPVPStep1Avatar& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GPVPStep1Avatar"; }

    static constexpr float kHeadIconHeight = 194.4f;
    static constexpr std::uint32_t kMaxFaction = 2;
    static constexpr int kFront = 0, kBack = 1, kStand = 0, kRun = 1;

    CommonUI::MasterUIAvatar* avatar = nullptr;
    Engine::GameObject* headIcon = nullptr;
    Engine::GameObject* failText = nullptr;
    std::function<void(std::shared_ptr<CommonUI::CommonPlayer>, int)> clickAvatarAction;
    std::shared_ptr<CommonUI::CommonPlayer> commonPlayer;
    int index = 0;
    std::uint32_t mySex = 0;
    std::string avatarname, servername;

    // Shows an opponent in a slot.
    void UpdateAvatar(std::shared_ptr<CommonUI::CommonPlayer> opponent, int slot);
    // Shows the player's own figure (no opponent).
    void UpdateMyAvatar(const Core::UserData& user);
    void PlayMyAvatarRun();
    void StopMyAvatarStand();
    bool AppearanceShown() const;
    // The opponent's click, when it shows one and has a hook.
    void OnClick();

protected:
    void Awake() override;

private:
    void FindParts();
    Engine::GameObject* Part(std::string_view path) const;
    void SetAppearance(bool shown);
    bool found_ = false;
};

} // namespace Vek::Module::NationWar

/*
 * Runs the panel's picture and button for one hero. SetHeroUid stores the hero and whether it
 * belongs to another player; that flag hides the picture and makes the button do nothing. A click
 * on one's own panel either reports an empty pack or opens the pack window with the hero's uid.
 */
#include "items/sealview/SealNullPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"

#include "items/sealview/SealPacketView.h"
#include "items/sealview/SealViews.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::Module::Seal {

void SealNullPanel::Awake() {
    SealViews::OnClick(
        GetGameObject(), "Button", [this] { OnClickButton(); }, this);
    Component::Awake();
}

void SealNullPanel::Start() {
    if (Engine::GameObject* image = GetGameObject()->FindChild("Image")) {
        const Engine::Vector3 at = image->LocalPosition();
        // Swings between the picture's position at Start and kBobRise above it: from y 10 to 40
        // and back.
        if (auto* bob = Engine::TweenPosition::Begin(image, kBobSeconds, {at.x, at.y + kBobRise, at.z}))
            bob->style = Engine::UITweener::Style::PingPong;
        if (otherPlayer_) image->SetActive(false);
    }
    Component::Start();
}

void SealNullPanel::SetHeroUid(std::uint32_t uid, bool otherPlayer) {
    uid_ = uid;
    otherPlayer_ = otherPlayer;
    SealViews::ShowChild(GetGameObject(), "Image", !otherPlayer);
}

void SealNullPanel::OnClickButton() {
    if (otherPlayer_) return;
    if (SealViews::PackSeals().empty()) {
        Sysmsg::SysmsgManager::Execute(kEmptyPackMessage);
        return;
    }
    // The uid is copied at the click, so a later SetHeroUid does not alter what this opening
    // passes on.
    if (UI::MenuManager* menus = UI::MenuManager::instance)
        menus->OpenMenu(SealViews::kPackMenu, [uid = uid_](UI::Window& window) {
            if (auto* pack = dynamic_cast<SealPacketView*>(&window)) pack->heroUid = uid;
        });
}

} // namespace Vek::Module::Seal

/*
 * Fills the skill-info window from its opening parameters and sends the equip or unload request.
 * Init hooks updateView to the show event, so each opening reads the record and slot number again.
 * updateView keeps both in fields, and a later click on either action button builds its request
 * from them; nothing here changes the record itself.
 */
#include "heroes/lordskillview/MasterSkillInfoPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "heroes/lordskillview/LordSkillWindowPorts.h"
#include "heroes/lordskillview/MasterSkillCells.h"
#include "heroes/window/HeroViewKit.h"
#include "ui/text/ColorPalette.h"

#include <any>

namespace Vek::Module::MasterSkill {

namespace {
using Hero::SetLabel;
using Hero::ShowChild;
constexpr int kOpenColour = 2, kInfoLockedColour = 7;
} // namespace

void MasterSkillInfoPanelView::Awake() {
    Engine::GameObject* root = GetGameObject();
    Hero::OnClick(
        this, root, "closeButton", [this] { Hide(); }, "Close");
    // Both buttons run the same handler: the record's isEquip, not the button pressed, decides
    // between equipping and unloading.
    for (const char* button : {"eqiupButton", "unloadButton"})
        Hero::OnClick(
            this, root, button, [this] { OnButtonClickHandler(); }, "OnButtonClickHandler");
    Window::Awake();
}

void MasterSkillInfoPanelView::Init() {
    Window::Init();
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, "hintLabel", false);
    ShowChild(root, "eqiupButton", true);
    ShowChild(root, "unloadButton", false);
    OnShow.Add([this] { updateView(); });
}

void MasterSkillInfoPanelView::updateView() {
    // Cleared first so that an opening without a record cannot act on the one shown before.
    vo_ = nullptr;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the first
    // parameter must hold exactly a MasterSkillVO*.
    if (parameters && !parameters->empty())
        if (auto* const* vo = std::any_cast<MasterSkillVO*>(&parameters->front())) vo_ = *vo;
    if (parameters && parameters->size() > 1)
        if (const int* pos = std::any_cast<int>(&(*parameters)[1])) posId_ = *pos;
    if (!vo_ || !vo_->config) return;
    Engine::GameObject* root = GetGameObject();
    const MasterSkillConfig& row = *vo_->config;
    if (auto* icon = root->GetComponentAt<Engine::UISprite>("iconImage"))
        icon->spriteName = SkillIconOf(vo_->skillId);
    SetLabel(root, "nameLabel",
             "[" + std::string(Utils::ColorPalette::QualityText(row.quality())) + "]" + row.name() + "[-]");
    SetLabel(root, "typeLabel", row.typeName());
    SetLabel(root, "openDesLabel",
             std::string(Utils::ColorPalette::ColorTagById(vo_->isOpen ? kOpenColour : kInfoLockedColour)) +
                 row.openDescription() + "[-]");
    SetLabel(root, "skillDesLabel", row.skillDescription());
    ShowChild(root, "hintLabel", !vo_->isOpen);
    if (vo_->isOpen) {
        ShowChild(root, "eqiupButton", !vo_->isEquip);
        ShowChild(root, "unloadButton", vo_->isEquip);
    } else {
        ShowChild(root, "eqiupButton", false);
    }
}

void MasterSkillInfoPanelView::OnButtonClickHandler() {
    LordSkillWindowPorts* ports = LordSkillWindowPorts::current;
    if (!vo_ || !ports || !ports->service) return;
    // Sends the opposite of the current state: an equipped skill asks for false, an unequipped one
    // for true.
    ports->service->SendMasterSkillEquip(vo_->skillId, posId_, !vo_->isEquip);
}

} // namespace Vek::Module::MasterSkill

/*
 * Draws skill cells, slot cells and the skill tip from records owned by the lord-skill service,
 * and turns presses into equip requests or tips. Each cell's Awake attaches its handlers, and Vo
 * hands it a record and redraws. A click sends a request and leaves the record alone; the new
 * state appears when the cell is redrawn after the server's answer. Long presses go to the panel,
 * which shows the tip.
 */
#include "heroes/lordskillview/MasterSkillCells.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "heroes/lordskills/MasterSkillService.h"
#include "heroes/lordskillview/LordSkillRules.h"
#include "heroes/lordskillview/LordSkillWindowPorts.h"
#include "heroes/lordskillview/MasterSkillPanelView.h"
#include "heroes/window/HeroViewKit.h"
#include "ui/text/ColorPalette.h"
#include "widgets/controls/PressControls.h"

#include <cmath>

namespace Vek::Module::MasterSkill {

namespace {
using Hero::SetLabel;
using Hero::ShowChild;

constexpr int kLockedColour = 7;

// The tag opens a colour in the label's markup and [-] closes it, so the colour does not run on
// into later text.
std::string Coloured(std::string_view tag, const std::string& text) {
    return std::string(tag) + text + "[-]";
}

void SetSprite(Engine::GameObject* root, std::string_view path, const std::string& name) {
    if (auto* sprite = root->GetComponentAt<Engine::UISprite>(path)) sprite->spriteName = name;
}

// A locked skill's icon is drawn grey.
void Grey(Engine::GameObject* root, bool grey) {
    if (auto* icon = root->GetComponentAt<Engine::UISprite>("iconImage")) {
        const float shade = grey ? 0.5f : 1.f;
        // Alpha is carried over, so greying does not undo a fade.
        icon->color = Engine::Color{shade, shade, shade, icon->color.a};
    }
}

// Null while no port set is installed or its service entry is unset; callers check before use.
MasterSkillService* Service() {
    LordSkillWindowPorts* ports = LordSkillWindowPorts::current;
    return ports ? ports->service.get() : nullptr;
}

void Request(int skillId, int posId, bool equip) {
    if (MasterSkillService* service = Service()) service->SendMasterSkillEquip(skillId, posId, equip);
}

// An existing handler is reused and its callbacks replaced, so one press is not answered by two
// handlers.
void Hook(Engine::Component& owner, std::function<void()> click, std::function<void()> press,
          std::function<void()> up) {
    Engine::GameObject* node = owner.GetGameObject();
    auto* handler = node->GetComponent<Widgets::LongPressedHandler>();
    if (!handler) handler = node->AddComponent<Widgets::LongPressedHandler>();
    handler->OnClickHandler = std::move(click);
    handler->OnLongPressHandler = std::move(press);
    handler->OnPressUpHandler = std::move(up);
}
} // namespace

std::string SkillIconOf(int skillId) { return "T_MasterSkill_" + std::to_string(skillId); }

// ---- tip ----

void MasterSkillTips::Config(const MasterSkillConfig* row) {
    config_ = row;
    updateView();
}

// A null row leaves the last drawing in place. The texts are set first because the layout below
// depends on the label heights they produce.
void MasterSkillTips::updateView() {
    if (!config_) return;
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "nameLabel", config_->name());
    SetLabel(root, "openDesLabel", config_->openDescription());
    SetLabel(root, "skillDesLabel", config_->skillDescription());
    SetLabel(root, "typeLabel", config_->typeName());
    auto* skill = root->GetComponentAt<Engine::UILabel>("skillDesLabel");
    auto* type = root->GetComponentAt<Engine::UILabel>("typeLabel");
    auto* open = root->GetComponentAt<Engine::UILabel>("openDesLabel");
    auto* bg = root->GetComponentAt<Engine::UISprite>("bgSprite");
    if (!skill || !type || !open || !bg) return;
    auto stackBelow = [](Engine::UILabel& moved, const Engine::UILabel& above) {
        const Engine::Vector3 at = moved.GetGameObject()->LocalPosition();
        // Places a label 5 units under the one above, which assumes labels hang down from their
        // position. Below a label at y -40 with height 60 the next goes to -105.
        const float y = above.GetGameObject()->LocalPosition().y - static_cast<float>(above.height()) - 5.f;
        moved.GetGameObject()->SetLocalPosition({at.x, y, at.z});
    };
    // The order matters: the type label must have its new place before the open label is put under
    // it.
    stackBelow(*type, *skill);
    stackBelow(*open, *type);
    const float openY = open->GetGameObject()->LocalPosition().y;
    // Reaches from the top to the end of the last label plus a margin of 15. With that label at
    // -130 and 20 high, the background becomes 165 high.
    bg->SetDimensions(bg->width(), static_cast<int>(std::lround(std::fabs(openY) + open->height() + 15.f)));
}

float MasterSkillTips::Height() const {
    const auto* bg = GetGameObject()->GetComponentAt<Engine::UISprite>("bgSprite");
    return bg ? static_cast<float>(bg->height()) : 0.f;
}

// ---- skill cell ----

void MasterSkillCell::Awake() {
    ShowChild(GetGameObject(), "skillTips", false);
    Hook(
        *this, [this] { OnClick(); }, [this] { OnLongPress(); }, [this] { OnPressUp(); });
}

// The cell keeps the pointer without owning the record. An info message or a logout replaces the
// records, so the cell must be given a new one before it is used again.
void MasterSkillCell::Vo(MasterSkillVO* vo) {
    vo_ = vo;
    updateView();
}

void MasterSkillCell::updateView() {
    if (!vo_ || !vo_->config) {
        Core::Debugger::LogWarning("MasterSkillCell VO is NULL !!!");
        return;
    }
    Engine::GameObject* root = GetGameObject();
    const MasterSkillConfig& row = *vo_->config;
    Grey(root, !vo_->isOpen);
    SetSprite(root, "iconImage", SkillIconOf(vo_->skillId));
    SetLabel(root, "nameLabel",
             Coloured("[" + std::string(Utils::ColorPalette::QualityText(row.quality())) + "]", row.name()));
    SetLabel(root, "typeLabel", row.typeName());
    // The unlock condition is shown for locked skills only; otherwise the label is emptied, which
    // matters when a cell is reused.
    SetLabel(root, "statsLabel",
             vo_->isEquip || vo_->isOpen
                 ? std::string()
                 : Coloured(Utils::ColorPalette::ColorTagById(kLockedColour), row.openDescription()));
    ShowChild(root, "selectSprite", vo_->isEquip);
    ShowChild(root, "fightIcon", vo_->isEquip);
    ShowChild(root, "newIcon", vo_->isNew);
}

void MasterSkillCell::OnClick() {
    // A press that turns into a page drag must not equip anything.
    if (!vo_ || (panel && panel->IsDragging())) return;
    MasterSkillService* service = Service();
    if (!service) return;
    const SkillClick click = DecideSkillClick(service->Model(), vo_->skillId);
    // A message and a request exclude each other: a refused click shows its reason and sends
    // nothing.
    if (click.message != 0) {
        if (LordSkillWindowPorts* ports = LordSkillWindowPorts::current; ports && ports->showMessage)
            ports->showMessage(click.message);
        return;
    }
    if (click.posId >= 0) Request(vo_->skillId, click.posId, click.equip);
}

void MasterSkillCell::OnLongPress() {
    if (vo_ && panel) panel->ShowTip(vo_->config, *GetGameObject());
}

// While the pages are being dragged, releasing the cell leaves the tip alone.
void MasterSkillCell::OnPressUp() {
    if (panel && !panel->IsDragging()) panel->HideTip();
}

// ---- slot cell ----

void MasterSkillGridCell::Awake() {
    Hook(
        *this, [this] { OnClick(); }, [this] { OnLongPress(); }, [this] { OnPressUp(); });
}

void MasterSkillGridCell::Vo(MasterSkillGridVO* vo) {
    vo_ = vo;
    updateView();
}

// Exactly one of the three backgrounds shows: locked, open and empty, or open and filled. The icon
// follows isEquip alone.
void MasterSkillGridCell::updateView() {
    if (!vo_) return;
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, "bgLock", !vo_->isOpen);
    ShowChild(root, "bgOpen", vo_->isOpen && !vo_->isEquip);
    ShowChild(root, "bgEquip", vo_->isOpen && vo_->isEquip);
    ShowChild(root, "hintLabel", !vo_->isOpen);
    SetSprite(root, "iconImage", vo_->isEquip ? SkillIconOf(vo_->skillId) : std::string());
    ShowChild(root, "iconImage", vo_->isEquip);
    if (vo_->config) SetLabel(root, "hintLabel", std::to_string(vo_->config->mainPalaceLevel()));
}

void MasterSkillGridCell::OnClick() {
    // Clicking a filled slot always means taking its skill out, so the click rules are not
    // consulted. Empty and locked slots do nothing.
    if (vo_ && vo_->isEquip) Request(vo_->skillId, vo_->posId, false);
}

void MasterSkillGridCell::OnLongPress() {
    // skillVo can be null even for a filled slot, when the id has no skill record, so it is tested
    // separately.
    if (vo_ && vo_->isEquip && vo_->skillVo && panel) panel->ShowTip(vo_->skillVo->config, *GetGameObject());
}

void MasterSkillGridCell::OnPressUp() {
    if (panel) panel->HideTip();
}

} // namespace Vek::Module::MasterSkill

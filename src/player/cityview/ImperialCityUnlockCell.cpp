/*
 * Shows one unlock entry as an icon with a level, and on a long press opens the tip that fits the
 * entry. Set stores the entry's type and row; ShowTips later uses both to choose a tip, fill it
 * and place it beside the cell. The tip objects belong to the panel and are shared by its cells,
 * so a cell hides all three before it shows one.
 */
#include "player/cityview/ImperialCityUnlockCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "player/cityview/CityViewServices.h"
#include "player/cityview/ImperialCityStructureTips.h"
#include "widgets/controls/PressControls.h"

namespace Vek::Module::ImperialCity {
namespace {

int WidthOf(Engine::GameObject* object) {
    const auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? widget->width() : 0;
}

} // namespace

void ImperialCityUnlockCell::Awake() {
    if (services == nullptr) services = CityViewServices::current;
    MView::Awake();
}

void ImperialCityUnlockCell::Init() {
    MView::Init();
    longPressHandler_ = GetGameObject()->GetComponent<Widgets::LongPressedHandler>();
    if (!longPressHandler_) longPressHandler_ = GetGameObject()->AddComponent<Widgets::LongPressedHandler>();
    longPressHandler_->OnLongPressHandler = [this] { ShowTips(); };
    longPressHandler_->OnPressUpHandler = [this] { HideTips(); };
}

void ImperialCityUnlockCell::Set(const UnlockEntry& entry, const std::string& levelWord) {
    type_ = entry.type;
    data = entry.data;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* icon = self->FindChild("Icon"))
        if (auto* sprite = icon->GetComponent<Engine::UISprite>()) sprite->spriteName = entry.icon;
    // An entry with level 0 or less gets an empty text, which also clears what the cell showed
    // before.
    if (Engine::GameObject* label = self->FindChild("Label"))
        if (auto* text = label->GetComponent<Engine::UILabel>())
            text->text(entry.level > 0 ? std::to_string(entry.level) + levelWord : std::string());
}

void ImperialCityUnlockCell::HideTips() {
    for (Engine::GameObject* tip : {imperialCityStructureTips, barrackTechTips, masterSkillTips})
        if (tip) tip->SetActive(false);
}

void ImperialCityUnlockCell::ShowTips() {
    HideTips();
    Engine::GameObject* tip = nullptr;
    // A tip is chosen only when the row's held type, its non-null pointer and type_ agree and the
    // panel has that tip. Otherwise tip stays null and nothing opens.
    if (const auto* skill = std::get_if<const MasterSkill::MasterSkillConfig*>(&data);
        skill && *skill && type_ == ImperialCityUnlockCellType::MasterSkill && masterSkillTips) {
        tip = masterSkillTips;
        if (services) services->unlockTips.fillLordSkillTip(tip, **skill);
    } else if (const auto* tech = std::get_if<const BarrackTech::LevelConfig*>(&data);
               tech && *tech && type_ == ImperialCityUnlockCellType::BarrackTech && barrackTechTips) {
        tip = barrackTechTips;
        if (services) services->unlockTips.fillBarrackTechTip(tip, **tech);
    } else if (const auto* level = std::get_if<const LevelConfig*>(&data);
               level && *level && type_ == ImperialCityUnlockCellType::ImperialCityStructure &&
               imperialCityStructureTips) {
        tip = imperialCityStructureTips;
        if (auto* tips = tip->GetComponent<ImperialCityStructureTips>()) tips->LevelConfig(*level);
    }
    if (!tip) return;
    tip->SetActive(true);
    Place(tip);
}

// Works in the space of the tip's parent, since the cell and the tip hang under different objects.
void ImperialCityUnlockCell::Place(Engine::GameObject* tip) {
    Engine::GameObject* parent = tip->Parent();
    Engine::Vector3 at =
        parent ? parent->InverseTransformPoint(GetGameObject()->Position()) : GetGameObject()->Position();
    // With the cell at x 0 and a tip 200 wide, x becomes 0 - (200 + 35) = -235.
    at.x -= static_cast<float>(WidthOf(tip)) + kTipGap;
    at.y += kTipRise;
    // The tip stays inside its container on the left.
    Engine::GameObject* container = tip->FindChild("Container");
    // Half the container's width to the left of the centre is the limit: a container 400 wide
    // gives -200, so an x of -235 is moved to -200.
    const float left = -static_cast<float>(WidthOf(container ? container : parent)) / 2;
    if (at.x < left) at.x = left;
    tip->SetLocalPosition(at);
}

} // namespace Vek::Module::ImperialCity

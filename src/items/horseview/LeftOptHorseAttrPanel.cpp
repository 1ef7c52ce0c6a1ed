/*
 * Fills the attribute column of one horse and stacks its parts from top to bottom, closing the
 * gaps of those not shown. Show drives it all: the layout's places are recorded once, the previous
 * horse is cleared away, the texts and soul icons are filled in, and AdjustPosition places the
 * parts last, since it measures what is then visible. Stack does the arithmetic on plain heights,
 * apart from the scene objects. The saved places are the fixed base for each pass, so showing one
 * horse after another does not let the column drift.
 */
#include "items/horseview/LeftOptHorseAttrPanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horseview/HorseSoulShow.h"
#include "player/props/Prop.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <algorithm>
#include <vector>

namespace Vek::Module::Horse {

namespace {
constexpr const char* kDrag = "Drag";
constexpr int kSkillNameColour = 6, kSkillTextColour = 3;

// Name and description are coloured separately, so one label can show them in two colours.
std::string SkillLine(const std::string& name, const std::string& description) {
    return Utils::StringUtils::AddColor(name + ": ", kSkillNameColour) +
           Utils::StringUtils::AddColor(description, kSkillTextColour);
}
void Shown(Engine::GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}
bool IsShown(const Engine::GameObject* part) { return part && part->ActiveSelf(); }
Engine::GameObject* ObjectOf(const Engine::Ref<Engine::UILabel>& label) {
    Engine::UILabel* found = label.Get();
    return found ? found->GetGameObject() : nullptr;
}
void PlaceY(Engine::GameObject* part, const Engine::Vector3& saved, float y) {
    if (part) part->SetLocalPosition({saved.x, y, saved.z});
}
// A missing part counts as standing at the origin. SavePosition can therefore record places
// without testing each part, and PlaceY skips the missing ones later.
Engine::Vector3 At(const Engine::GameObject* part) {
    return part ? part->LocalPosition() : Engine::Vector3{};
}
int Height(const Engine::GameObject* part) {
    const auto* widget = part ? part->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? widget->height() : 0;
}
} // namespace

// y runs downwards from the top of the attributes, which stand two to a row: 3 of them take (3 +
// 1) / 2 = 2 rows. If y is 0 after the rows, a skill caption of height 20 is placed at −18 and
// leaves y at −38. With a margin of 10, a description of height 40 then goes to −48 and leaves y
// at −88.
LeftOptHorseAttrPanel::ColumnPlaces LeftOptHorseAttrPanel::Stack(const ColumnParts& parts, float marginH) {
    ColumnPlaces places;
    float y = parts.propTop - static_cast<float>(kRowHeight * ((parts.propCount + 1) / 2));
    if (parts.skill) {
        y -= 18.f;
        places.skill = y;
        y -= static_cast<float>(*parts.skill);
    }
    if (parts.skillDes) {
        y -= marginH;
        places.skillDes = y;
        y -= static_cast<float>(*parts.skillDes);
        // The second description is considered only inside the first one's block, so it cannot be
        // placed without it.
        if (parts.skillDes2) {
            y -= 8.f;
            places.skillDes2 = y;
            y -= static_cast<float>(*parts.skillDes2);
        }
    }
    // The three awakening places are set together or not at all, and AdjustPosition relies on
    // that. From y = 0 they are −8, −38 and −91; only the hole label's own height varies.
    if (parts.hole) {
        y -= 8.f;
        places.awakeLabel = y;
        y -= 30.f;
        places.awakeProps = y;
        y -= 53.f;
        places.hole = y;
        y -= static_cast<float>(*parts.hole);
    }
    // The soul caption is placed by its middle, so half its height is taken before and half after.
    // From y = −88 a height of 20 puts it at −112 and its lower edge at −122; soul icons of height
    // 60 then have their middle at −152.
    y -= static_cast<float>(parts.soulSprite / 2 + 14);
    places.soulSprite = y;
    y -= static_cast<float>(parts.soulSprite / 2);
    if (parts.souls) places.souls = y - static_cast<float>(*parts.souls / 2);
    return places;
}

Engine::GameObject* LeftOptHorseAttrPanel::Part(const std::string& path) const {
    return GetGameObject()->FindChild(std::string(kDrag) + "/" + path);
}

Engine::UILabel* LeftOptHorseAttrPanel::Label(const std::string& path) const {
    Engine::GameObject* part = Part(path);
    return part ? part->GetComponent<Engine::UILabel>() : nullptr;
}

// Must run before a part has been moved. Run again after AdjustPosition, it would record the
// shifted places as the layout's own, which is what saved_ prevents.
void LeftOptHorseAttrPanel::SavePosition() {
    saved_ = true;
    dragContainer = GetGameObject()->FindChild(kDrag);
    propSprite = Part("PropSprite");
    propContainer = Part("Props");
    soulSprite = Part("SoulSprite");
    soulContainer = Part("Souls");
    awakeLabel = Part("AwakeLabel");
    labelSkill = Label("LabelSkill");
    labelSkillDes = Label("LabelSkillDes");
    holelLabel = Label("HoleLabel");
    awakePropContainer = Part("AwakeProps");
    soulIcons.clear();
    // Icons that are absent or lack the component are left out, so soulIcons may be shorter than
    // kSoulIcons and its index need not match the number in the name.
    for (int i = 0; i < kSoulIcons; ++i)
        if (Engine::GameObject* icon = Part("Souls/Soul" + std::to_string(i)))
            if (auto* line = icon->GetComponent<HorseSoulShow>()) soulIcons.emplace_back(line);
    _propSprite = At(propSprite.Get());
    _propContainer = At(propContainer.Get());
    _soulSprite = At(soulSprite.Get());
    _labelSkill = At(ObjectOf(labelSkill));
    _labelSkillDes = At(ObjectOf(labelSkillDes));
    _soulContainer = At(soulContainer.Get());
    Engine::GameObject* drag = dragContainer.Get();
    _dragContainer = At(drag);
    dragPanel = drag ? drag->GetComponent<Engine::UIPanel>() : nullptr;
    if (const Engine::UIPanel* clip = dragPanel.Get()) _scrollPanelOffeset = clip->clipOffset();
}

void LeftOptHorseAttrPanel::Show(const HorseItem& horse) {
    if (!saved_) SavePosition();
    // The reset and the three Disable steps come before the filling steps, which mostly switch
    // parts on and would leave the last horse's lines standing.
    ResetDragContainer();
    DisablePropLabel();
    DisableSoulIcon();
    DisableAwakeHorse();
    ShowPropLabels(horse);
    ShowAwakeHorse(horse);
    ShowSoulIcon(horse);
    AdjustPosition();
    MView::Show();
    Core::Debugger::Log("LeftOptHorseAttrPanel: horse " + std::to_string(horse.UniqueId()) + " shows " +
                        std::to_string(propCount) + " attributes" + (isAwake ? " and its awakening" : ""));
}

void LeftOptHorseAttrPanel::ResetDragContainer() {
    if (Engine::GameObject* drag = dragContainer.Get()) drag->SetLocalPosition(_dragContainer);
    if (Engine::UIPanel* clip = dragPanel.Get()) clip->clipOffset(_scrollPanelOffeset);
    if (Engine::GameObject* caption = propSprite.Get()) caption->SetLocalPosition(_propSprite);
    Engine::GameObject* description = ObjectOf(labelSkillDes);
    // The layout has only one skill description, so the second is cloned from it on the first pass
    // and reused afterwards. It starts hidden, and ShowPropLabels turns it on when there is a
    // second skill.
    if (description && !labelSkillDes2) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*description, description->Parent());
        copy->SetName("LabelSkillDes2");
        labelSkillDes2 = copy->GetComponent<Engine::UILabel>();
    }
    if (Engine::UILabel* second = labelSkillDes2.Get()) {
        second->GetGameObject()->SetLocalPosition(At(description));
        second->GetGameObject()->SetActive(false);
    }
}

void LeftOptHorseAttrPanel::DisablePropLabel() {
    for (int i = 0; i < kPropLines; ++i) Shown(Part("Props/Line" + std::to_string(i)), false);
}

void LeftOptHorseAttrPanel::DisableSoulIcon() {
    Shown(soulContainer.Get(), false);
    Shown(soulSprite.Get(), false);
    for (const Engine::Ref<HorseSoulShow>& icon : soulIcons)
        if (HorseSoulShow* line = icon.Get()) line->DisableSoul();
}

void LeftOptHorseAttrPanel::DisableAwakeHorse() {
    Engine::GameObject* parts[] = {holelLabel ? holelLabel->GetGameObject() : nullptr,
                                   awakePropContainer.Get(), awakeLabel.Get()};
    // The three parts count as one block. ShowAwakeHorse asks for the same three, so with one
    // missing the awakening is not filled in either.
    if (!parts[0] || !parts[1] || !parts[2]) return;
    for (Engine::GameObject* part : parts) part->SetActive(false);
}

void LeftOptHorseAttrPanel::ShowPropLabels(const HorseItem& horse) {
    propCount = static_cast<int>(horse.props.size());
    for (int i = 0; i < std::min(propCount, kPropLines); ++i)
        if (Engine::UILabel* line = Label("Props/Line" + std::to_string(i));
            line && horse.props[static_cast<std::size_t>(i)]) {
            const auto& prop = horse.props[static_cast<std::size_t>(i)];
            line->text(prop->Name() + ":" + prop->ValueStr());
            line->GetGameObject()->SetActive(true);
        }
    Engine::GameObject* skillCaption = ObjectOf(labelSkill);
    Engine::UILabel* description = labelSkillDes.Get();
    Engine::UILabel* second = labelSkillDes2.Get();
    const HorseInfoConfig* row = horse.horseInfoConfig;
    // Returning here leaves the caption and both descriptions hidden, so AdjustPosition reserves
    // no room for them.
    if (!row || row->skillName().empty()) {
        // No skill of its own: no skill lines, a second skill neither.
        for (Engine::GameObject* part : {skillCaption, description ? description->GetGameObject() : nullptr,
                                         second ? second->GetGameObject() : nullptr})
            Shown(part, false);
        return;
    }
    if (auto* caption = labelSkill.Get()) caption->text(Utils::Localized::Instance().Replace(skill));
    Shown(skillCaption, true);
    if (!description) return;
    description->GetGameObject()->SetActive(true);
    description->text(SkillLine(row->skillName(), row->skillDes()));
    if (second) second->text("");
    // The row counts only when the horse really has a second skill. Otherwise the second label
    // stays hidden, as ResetDragContainer left it.
    const HorseSecondSkillConfig* secondRow = horse.SecSkill() > 0 ? horse.horseSecSkillConfig : nullptr;
    if (second && secondRow) {
        second->text(SkillLine(secondRow->skillName(), secondRow->skillDes()));
        second->GetGameObject()->SetActive(true);
    }
}

void LeftOptHorseAttrPanel::ShowAwakeHorse(const HorseItem& horse) {
    // Cleared before the early return, so a horse without awakening does not inherit the block of
    // the one shown before.
    isAwake = false;
    Engine::UILabel* hole = holelLabel.Get();
    if (!horse.horseAwakeConfig || !hole || !awakePropContainer || !awakeLabel.Get()) return;
    isAwake = true;
    // The caption's own text is kept before a number is first appended. Without this, a horse with
    // 3 holes followed by one with 4 would read "34" after the caption.
    if (holeStr.empty()) holeStr = hole->text();
    for (std::size_t i = 0; i < horse.propsEx.size(); ++i)
        if (Engine::UILabel* line = Label("AwakeProps/Line" + std::to_string(i)); line && horse.propsEx[i]) {
            line->text(horse.propsEx[i]->Name() + ":" + horse.propsEx[i]->ValueStr());
            line->GetGameObject()->SetActive(true);
        }
    hole->text(holeStr + std::to_string(horse.horseAwakeConfig->holeCount()));
}

void LeftOptHorseAttrPanel::ShowSoulIcon(const HorseItem& horse) {
    const auto relation = HeroHorse::HorseIfEquipOrNot(static_cast<int>(horse.UniqueId()));
    // A horse that no hero rides has no souls to show, and both soul parts stay hidden.
    if (!relation || relation->heroId == 0) return;
    std::vector<HorseSoulShow*> icons;
    for (const Engine::Ref<HorseSoulShow>& icon : soulIcons)
        if (HorseSoulShow* line = icon.Get()) icons.push_back(line);
    if (static_cast<int>(icons.size()) < relation->efficientSlots) return;
    Shown(soulContainer.Get(), true);
    Shown(soulSprite.Get(), true);
    std::size_t next = 0;
    // Empty slots leave no gap: souls in slots 0 and 2 go to icons 0 and 1.
    for (int slot = 0; slot < std::min(relation->soulSlots, HeroHorse::EQ_SLOTS); ++slot)
        if (const auto soul = std::dynamic_pointer_cast<HorseSoulItem>(
                relation->HorseSouls()[static_cast<std::size_t>(slot)]);
            soul && next < icons.size())
            icons[next++]->SetSoul(*soul);
}

void LeftOptHorseAttrPanel::AdjustPosition() {
    // A hidden part gives no height, which is not the same as height 0: Stack then leaves out its
    // margin as well.
    const auto heightIfShown = [](const Engine::GameObject* part) {
        return IsShown(part) ? std::optional<int>(Height(part)) : std::nullopt;
    };
    Engine::GameObject* skillCaption = ObjectOf(labelSkill);
    Engine::GameObject* description = ObjectOf(labelSkillDes);
    Engine::GameObject* second = labelSkillDes2 ? labelSkillDes2->GetGameObject() : nullptr;
    Engine::GameObject* hole = holelLabel ? holelLabel->GetGameObject() : nullptr;
    Engine::GameObject* soulCaption = soulSprite.Get();
    Engine::GameObject* souls = soulContainer.Get();
    ColumnParts parts;
    parts.propTop = _propContainer.y;
    parts.propCount = propCount;
    parts.skill = heightIfShown(skillCaption);
    parts.skillDes = heightIfShown(description);
    if (parts.skillDes) parts.skillDes2 = heightIfShown(second);
    // The awakening parts are still hidden at this point, so isAwake decides here and not their
    // visibility. They are switched on below, once placed.
    if (isAwake) parts.hole = Height(hole);
    parts.soulSprite = Height(soulCaption);
    parts.souls = heightIfShown(souls);
    const ColumnPlaces places = Stack(parts, marginH);
    if (places.skill) PlaceY(skillCaption, _labelSkill, *places.skill);
    if (places.skillDes) PlaceY(description, _labelSkillDes, *places.skillDes);
    // The second description is a clone of the first, so it takes x and z from the first one's
    // saved place.
    if (places.skillDes2) PlaceY(second, _labelSkillDes, *places.skillDes2);
    if (places.awakeLabel)
        for (const auto& [part, y] :
             {std::pair{awakeLabel.Get(), *places.awakeLabel},
              std::pair{awakePropContainer.Get(), *places.awakeProps}, std::pair{hole, *places.hole}}) {
            // No place was saved for these parts, but only their y is ever changed here, so the
            // current x and z are still the layout's.
            PlaceY(part, At(part), y);
            Shown(part, true);
        }
    PlaceY(soulCaption, _soulSprite, places.soulSprite);
    if (places.souls) PlaceY(souls, _soulContainer, *places.souls);
}

} // namespace Vek::Module::Horse

/*
 * Draws the tips of hero cards, horses, jewels and horse souls on top of what the base content
 * shows. Parts still unset are found by child name, then each view update runs the base one first,
 * fills its own lines and leaves a height for the base layout to use. Attribute rows are
 * instantiated from one template into pools that grow but never shrink, with spare rows hidden, so
 * one content can serve items with different numbers of attributes. The horse tip is stacked
 * downward: attributes, skills and awakening each start from where the part above ended, so their
 * order matters.
 */
#include "widgets/icons/KindTipsContents.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/TransformUtils.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/UIColorLabel.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

namespace {
// Only the first "{0}" is replaced: "+{0}" with "12" gives "+12". A format without the mark comes
// back unchanged and the value is not shown.
std::string Fill(const std::string& format, const std::string& value) {
    std::string out = format;
    if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
    return out;
}
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}
template <class T>
void MapAll(std::vector<T*>& list, const Engine::CloneMap& map) {
    // Entries are replaced in place, so the list keeps its length and order and code that pairs
    // lists by index still works.
    for (T*& entry : list) entry = map.Map(entry);
}
// The attribute row template "PropTemplate" with its "Name" and "Value" labels.
void FindPropTemplate(Engine::GameObject* self, TipsProp*& propTemplate) {
    // The labels are set on the template itself, before rows are made from it, because
    // TipsProp::Data does no lookup and skips a label that is null.
    if (!propTemplate) propTemplate = self->GetComponentAt<TipsProp>("PropTemplate");
    if (propTemplate && !propTemplate->nameLabel)
        propTemplate->nameLabel = propTemplate->GetGameObject()->GetComponentAt<UIColorLabel>("Name");
    if (propTemplate && !propTemplate->valueLabel)
        propTemplate->valueLabel = propTemplate->GetGameObject()->GetComponentAt<UIColorLabel>("Value");
}
} // namespace

void TipsProp::RemapReferences(const Engine::CloneMap& map) {
    nameLabel = map.Map(nameLabel);
    valueLabel = map.Map(valueLabel);
}

void TipsProp::Data(const Prop& prop) {
    if (nameLabel) nameLabel->text(Fill(nameFormat, prop.name));
    if (valueLabel) valueLabel->text(Fill(valueFormat, prop.valueText));
}

// Hero card --------------------------------------------------------------------------

void HeroTipsContent::RemapReferences(const Engine::CloneMap& map) {
    ItemTipsContent::RemapReferences(map);
    for (Engine::UILabel** l :
         {&levelLabel, &bpLabel, &bpTextLabel, &typeLabel, &potentialLabel, &hpLabel, &atkLabel})
        *l = map.Map(*l);
}

void HeroTipsContent::OnInit() {
    // A source that was set beforehand is kept. This runs before the first drawing, since the base
    // draws nothing until it is initialized.
    if (!userData) userData = IAccountLevel::installed;
}

void HeroTipsContent::FindParts() {
    ItemTipsContent::FindParts();
    const std::pair<Engine::UILabel**, const char*> labels[] = {
        {&levelLabel, "Level"}, {&bpLabel, "BattlePoint"},      {&bpTextLabel, "BattlePointText"},
        {&typeLabel, "Type"},   {&potentialLabel, "Potential"}, {&hpLabel, "Hp"},
        {&atkLabel, "Atk"}};
    for (const auto& [label, name] : labels)
        if (!*label) *label = GetGameObject()->GetComponentAt<Engine::UILabel>(name);
}

void HeroTipsContent::UpdateView(const std::shared_ptr<Item>& it) {
    // The card draws the hero's stars on its icon.
    if (icon) icon->ItmHideFlag(icon->ItmHideFlag() & ~int(Star));
    ItemTipsContent::UpdateView(it);
    const std::shared_ptr<HeroCardItem> card = TipsView<HeroCardItem>(it);
    // The item may be a card itself or have a card view supplied by the hook. With neither, the
    // card labels and the height stay as they were.
    if (card == nullptr) return;
    const HeroCardStats stats = card->Stats();
    SetText(levelLabel, std::to_string(userData ? userData->AccountLevel() : 0));
    SetText(bpLabel, std::to_string(stats.battlePoints));
    // The caption sits 5 units after the number, so the number's text is set first: a number at x
    // 40 that is 60 wide puts the caption at 105.
    if (bpLabel && bpTextLabel) {
        auto p = bpTextLabel->GetGameObject()->LocalPosition();
        bpTextLabel->GetGameObject()->SetLocalPosition(
            {bpLabel->GetGameObject()->LocalPosition().x + float(bpLabel->width()) + 5.f, p.y, p.z});
    }
    SetText(typeLabel, stats.typeName);
    SetText(potentialLabel, stats.potential);
    SetText(hpLabel, stats.hp);
    SetText(atkLabel, stats.atk);
    height = kHeight;
}

// Horses ------------------------------------------------------------------------------

namespace {
float Y(const Engine::Component* part) { return part->GetGameObject()->LocalPosition().y; }
void Place(Engine::GameObject* object, float x, float y) {
    const auto p = object->LocalPosition();
    object->SetLocalPosition({x, y, p.z});
}
void PlaceY(Engine::Component* part, float y) {
    const auto p = part->GetGameObject()->LocalPosition();
    part->GetGameObject()->SetLocalPosition({p.x, y, p.z});
}
void Shown(Engine::Component* part, bool visible) {
    if (part) part->GetGameObject()->SetActive(visible);
}
// Star sprites by quality colour: none below 2, and the brightest past 7.
std::string StarSprite(int colour) {
    // A colour of 9 is held to 7 and gives "T_CommonUI_Star7"; a negative one is held to 0 and
    // gives an empty name.
    colour = std::clamp(colour, 0, 7);
    return colour < 2 ? std::string() : "T_CommonUI_Star" + std::to_string(colour);
}
std::string SkillLine(const HorseSkill& skill) {
    using Utils::ColorPalette;
    return Utils::StringUtils::AddColor(skill.skillName + ": ", ColorPalette::COLOR_BY_ID_String[6]) +
           Utils::StringUtils::AddColor(skill.skillDes, ColorPalette::COLOR_BY_ID_String[3]);
}
} // namespace

void HorseTipsContent::RemapReferences(const Engine::CloneMap& map) {
    ItemTipsContent::RemapReferences(map);
    MapAll(stars, map);
    propTemplate = map.Map(propTemplate);
    skillNameLabel = map.Map(skillNameLabel);
    skillPropLabel = map.Map(skillPropLabel);
    awakeLabel = map.Map(awakeLabel);
    holeLabel = map.Map(holeLabel);
    lineTemplate = map.Map(lineTemplate);
    skillPropLabel2 = map.Map(skillPropLabel2);
    MapAll(tipsPropes, map);
    MapAll(awakePropes, map);
    MapAll(lineList, map);
}

void HorseTipsContent::FindParts() {
    ItemTipsContent::FindParts();
    Engine::GameObject* self = GetGameObject();
    // Children that do not exist are skipped, so the list holds just the stars that were found, in
    // the order of their numbers.
    if (stars.empty())
        for (int i = 0; i < kMaxStars; ++i)
            if (auto* star = self->GetComponentAt<Engine::UISprite>("Stars/Star" + std::to_string(i)))
                stars.push_back(star);
    FindPropTemplate(self, propTemplate);
    if (!skillNameLabel) skillNameLabel = self->GetComponentAt<UIColorLabel>("SkillName");
    if (!skillPropLabel) skillPropLabel = self->GetComponentAt<UIColorLabel>("SkillProp");
    if (!awakeLabel) awakeLabel = self->GetComponentAt<UIColorLabel>("AwakeTitle");
    if (!holeLabel) holeLabel = self->GetComponentAt<Engine::UILabel>("Holes");
    if (!lineTemplate) lineTemplate = self->FindChild("Line");
}

void HorseTipsContent::UpdateView(const std::shared_ptr<Item>& it) {
    // The content draws the horse's stars itself.
    if (icon) icon->ItmHideFlag(icon->ItmHideFlag() | int(Star));
    ItemTipsContent::UpdateView(it);
    const auto* horse = dynamic_cast<const HorseItem*>(it.get());
    if (!horse) return;
    ShowStars(*horse);
    // A horse without an attribute list is handled like one with an empty list: the pooled rows
    // are hidden and the parts below move up.
    const std::vector<Prop> props = horse->props().value_or(std::vector<Prop>{});
    ShowRows(tipsPropes, props);
    // Rows fill two columns, left first: index 3 goes to the second column, one row height below
    // the start at -100.
    for (std::size_t i = 0; i < tipsPropes.size(); ++i)
        Place(tipsPropes[i]->GetGameObject(), i % 2 == 0 ? 0.f : kSecondColumnX,
              -float(i / 2) * kRowHeight - 100.f);
    const std::size_t n = props.size();
    // This is the row count rounded up, as a negative offset: 5 attributes give 1 + 2 = 3 rows, so
    // l is three row heights below zero. The first line and the skill labels are placed relative
    // to it.
    const float l = -kRowHeight * float((n & 1) + n / 2);
    if (Engine::GameObject* first = Line(0)) Place(first, 16.f, l - 108.f);
    // The label for a second skill is made once, as a copy of the first one under the same parent,
    // and reused from then on.
    if (!skillPropLabel2 && skillPropLabel) {
        auto* copy = Engine::Object::Instantiate(*skillPropLabel->GetGameObject(),
                                                 skillPropLabel->GetGameObject()->Parent());
        skillPropLabel2 = copy->GetComponent<UIColorLabel>();
    }
    for (UIColorLabel* label : {skillPropLabel, skillPropLabel2})
        if (label) label->MColorId(0);
    // Hidden on each update, so a second skill from the horse shown before does not linger;
    // ShowSkills brings it back when needed.
    Shown(skillPropLabel2, false);
    UIColorLabel* last = skillPropLabel;
    // ShowSkills moves last on to the lowest skill label it filled, and ShowAwakening builds down
    // from there. The height set here stands unless the awakening part replaces it.
    height = ShowSkills(*horse, l, last);
    ShowAwakening(*horse, last);
}

void HorseTipsContent::ShowStars(const HorseItem& horse) {
    std::vector<Engine::UIWidget*> shown;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        Engine::UISprite* star = stars[i];
        if (!star) continue;
        const bool on = int(i) < horse.Stars();
        star->GetGameObject()->SetActive(on);
        if (!on) continue;
        star->spriteName = StarSprite(horse.Color());
        shown.push_back(star);
    }
    // Only the lit stars are passed on, so the hidden ones take no part in the alignment.
    Utils::TransformUtils::HorizonQueueAlignLeft(shown, 0, int(shown.size()), 4, 100);
}

// Makes the rows that are missing, then shows and fills the first ones and hides the rest. Without
// a template only the rows already in the pool can be shown. The position given to a new row is a
// starting one; the horse view places both of its pools again afterwards.
void HorseTipsContent::ShowRows(std::vector<TipsProp*>& pool, const std::vector<Prop>& props) {
    while (propTemplate && pool.size() < props.size()) {
        auto* copy = Engine::Object::Instantiate(*propTemplate->GetGameObject(), GetGameObject());
        auto* row = copy->GetComponent<TipsProp>();
        // Without this exit the pool would not grow and the loop would never end.
        if (!row) break;
        const std::size_t i = pool.size();
        Place(copy, i % 2 == 0 ? 0.f : kSecondColumnX, -float(i / 2) * kRowHeight - 100.f);
        pool.push_back(row);
    }
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const bool shown = i < props.size();
        pool[i]->GetGameObject()->SetActive(shown);
        if (shown) pool[i]->Data(props[i]);
    }
}

// Makes lines up to the index asked for and returns that one switched on, or null when there is no
// template and no such line yet. Indices 0, 1 and 2 stand above the skills, above the awakening
// title and above the holes.
Engine::GameObject* HorseTipsContent::Line(std::size_t index) {
    while (lineTemplate && lineList.size() <= index)
        lineList.push_back(Engine::Object::Instantiate(*lineTemplate, GetGameObject()));
    if (index >= lineList.size()) return nullptr;
    lineList[index]->SetActive(true);
    return lineList[index];
}

// Returns the height of the tip down to the skills. The offset l is zero or negative, so
// subtracting it adds the attribute rows: with l at -48 and no skill the result is 120 + 48 = 168.
int HorseTipsContent::ShowSkills(const HorseItem& horse, float l, UIColorLabel*& last) {
    const HorseSkill skill = horse.horseInfoConfig();
    if (skill.skillName.empty()) {
        Shown(skillNameLabel, false);
        Shown(skillPropLabel, false);
        return int(120.f - l);
    }
    Shown(skillNameLabel, true);
    Shown(skillPropLabel, true);
    if (skillNameLabel) {
        skillNameLabel->SetQualityColor(5);
        skillNameLabel->text(Utils::Localized::Instance().Replace(kSkillText));
        PlaceY(skillNameLabel, l - 120.f);
    }
    if (!skillPropLabel) return int(120.f - l);
    skillPropLabel->text(SkillLine(skill));
    PlaceY(skillPropLabel, l - 142.f);
    if (skillPropLabel2) PlaceY(skillPropLabel2, l - 142.f);
    if (const std::optional<HorseSkill> second = horse.secSkill(); second && skillPropLabel2) {
        Shown(skillPropLabel2, true);
        skillPropLabel2->text(SkillLine(*second));
        // The first skill starts at l - 142, so subtracting its height and 147 leaves a gap of 5
        // between the two.
        PlaceY(skillPropLabel2, l - float(skillPropLabel->height()) - 147.f);
        last = skillPropLabel2;
    }
    // The depth of the lowest label's bottom edge plus a margin of 20: a label at y -190 that is
    // 40 high gives 40 + 190 + 20 = 250.
    return int(float(last->height()) - Y(last) + 20.f);
}

void HorseTipsContent::ShowAwakening(const HorseItem& horse, UIColorLabel* last) {
    const std::optional<int> holes = horse.horseAwakeHoleCount();
    // No value means the horse has no awakening part, which differs from a count of 0: with 0 the
    // part is still drawn.
    if (!holes) {
        for (TipsProp* row : awakePropes) row->GetGameObject()->SetActive(false);
        Shown(awakeLabel, false);
        Shown(holeLabel, false);
        for (std::size_t i = 1; i < lineList.size(); ++i) lineList[i]->SetActive(false);
        return;
    }
    const float py = last ? Y(last) : 0.f;
    const float ph = last ? float(last->height()) : 0.f;
    if (Engine::GameObject* second = Line(1)) Place(second, 16.f, py - ph - 10.f);
    // The title hangs 20 units below the last skill label, 10 below the line. Its height stays 0
    // when the label is missing, so the rows then move up into its place.
    float a = py - ph - 20.f, ah = 0.f;
    if (awakeLabel) {
        PlaceY(awakeLabel, a);
        Shown(awakeLabel, true);
        ah = float(awakeLabel->height());
    }
    ShowRows(awakePropes, horse.propsEx());
    for (std::size_t i = 0; i < awakePropes.size(); ++i)
        Place(awakePropes[i]->GetGameObject(), i % 2 == 0 ? 0.f : kSecondColumnX,
              a - float(i / 2) * kRowHeight - ah - 5.f);
    // A line made now sits three units lower than a reused one, as the layout was authored.
    const bool fresh = lineList.size() < 3;
    // Whether the line is new has to be read before this call, since the call itself makes the
    // line and lengthens the list.
    Engine::GameObject* third = Line(2);
    const float lineY = a - ah - (fresh ? 53.f : 50.f);
    if (third) Place(third, 16.f, lineY);
    if (!holeLabel) return;
    // The label's own text is the prefix and is saved once, before the first count is written.
    // Reading it again later would join the counts: a prefix followed by 3 would next become the
    // prefix followed by 34.
    if (!holeNameKnown_) {
        holeName = holeLabel->text();
        holeNameKnown_ = true;
    }
    PlaceY(holeLabel, lineY - 12.f);
    Shown(holeLabel, true);
    holeLabel->text(holeName + std::to_string(*holes));
    // Replaces the height from the skills, as the holes are now the lowest part: a label at y -300
    // that is 20 high gives 20 + 300 + 20 = 340.
    height = int(20.f - Y(holeLabel) + float(holeLabel->height()));
}

// Jewels and horse souls -------------------------------------------------------------

void SoulGemTipsContent::RemapReferences(const Engine::CloneMap& map) {
    ItemTipsContent::RemapReferences(map);
    propTemplate = map.Map(propTemplate);
    PromotedPropBlock = map.Map(PromotedPropBlock);
    MapAll(promotedPropType, map);
    MapAll(promotedPropValue, map);
}

void SoulGemTipsContent::FindParts() {
    ItemTipsContent::FindParts();
    Engine::GameObject* self = GetGameObject();
    FindPropTemplate(self, propTemplate);
    if (!PromotedPropBlock) PromotedPropBlock = self->GetComponentAt<Engine::UIWidget>("Promoted");
    if (!PromotedPropBlock) return;
    Engine::GameObject* block = PromotedPropBlock->GetGameObject();
    for (int i = 0; i < JewelItem::DIAMOND_PROP_COUNT; ++i) {
        // An entry is added only when the list ends exactly at this index, so labels set
        // beforehand are kept and a second call adds nothing. A child that is not found is stored
        // as null, which keeps types and values paired by index.
        if (promotedPropType.size() == std::size_t(i))
            promotedPropType.push_back(block->GetComponentAt<UIColorLabel>("Type" + std::to_string(i)));
        if (promotedPropValue.size() == std::size_t(i))
            promotedPropValue.push_back(block->GetComponentAt<UIColorLabel>("Value" + std::to_string(i)));
    }
}

void SoulGemTipsContent::UpdateView(const std::shared_ptr<Item>& it) {
    ItemTipsContent::UpdateView(it);
    if (!it) return;
    const std::shared_ptr<JewelItem> jewel = TipsView<JewelItem>(it);
    std::optional<std::vector<Prop>> props;
    if (const auto* soul = dynamic_cast<const HorseSoulItem*>(it.get()))
        props = soul->Props();
    else if (jewel)
        props = jewel->BaseProp();
    // An item that is neither a soul nor a jewel, or that has no attributes to give, leaves the
    // rows and the height unchanged.
    if (!props) return;

    while (propTemplate && propItems.size() < props->size()) {
        auto* copy = Engine::Object::Instantiate(*propTemplate->GetGameObject(), GetGameObject());
        // Named by row, so a touch or a script can name one.
        copy->SetName("Prop" + std::to_string(propItems.size()));
        // Rows go in one column, 24 units apart, starting at -105: the third row is at -48 - 105 =
        // -153.
        copy->SetLocalPosition({0.f, -24.f * float(propItems.size()) - 105.f, 0.f});
        auto* row = copy->GetComponent<TipsProp>();
        if (row == nullptr) break;
        propItems.push_back(row);
    }
    for (std::size_t i = 0; i < propItems.size(); ++i) {
        const bool shown = i < props->size();
        propItems[i]->GetGameObject()->SetActive(shown);
        if (shown) propItems[i]->Data((*props)[i]);
    }
    // The promoted block adds its height only when it is shown. A pool of two rows without it
    // gives 0 + 48 + 125 = 173.
    height = ShowPromoted(jewel.get()) + 24 * int(propItems.size()) + 125;
}

// Shows or hides the promoted block and returns the height it adds, 0 when hidden. A jewel exactly
// at DIAMOND_LEVEL does not count as promoted; it has to be above it. A null jewel, as for a horse
// soul, hides the block.
int SoulGemTipsContent::ShowPromoted(const JewelItem* jewel) {
    const bool promoted = jewel && jewel->Level() > JewelItem::DIAMOND_LEVEL;
    if (PromotedPropBlock) PromotedPropBlock->GetGameObject()->SetActive(promoted);
    if (!promoted) return 0;
    const auto props = jewel->TotalPromotedProps();
    const auto opened = jewel->PromotedPropOpened();
    for (std::size_t i = 0; i < std::size_t(JewelItem::DIAMOND_PROP_COUNT); ++i) {
        // The label lists are empty when the block was not found, so each index is checked before
        // use.
        UIColorLabel* type = i < promotedPropType.size() ? promotedPropType[i] : nullptr;
        UIColorLabel* value = i < promotedPropValue.size() ? promotedPropValue[i] : nullptr;
        // A sign above 1 opens every attribute at once. Otherwise each one follows its own flag,
        // and an index past the end of the flags counts as closed.
        const bool open = jewel->SignPromotProp() > 1 || (i < opened.size() && opened[i]);
        if (i < props.size()) {
            if (type) type->text(props[i].name);
            if (value) value->text(Widgets::PlusValue(props[i].valueText));
        }
        if (type) {
            // Open names and open values have separate colours, while closed ones share a single
            // pair. Both cases are set on each update, because the labels are reused from item to
            // item.
            type->color = open ? openedName : unopenColor;
            type->effectColor = open ? openedNameOutline : unopenColorOutline;
        }
        if (value) {
            value->color = open ? openedValue : unopenColor;
            value->effectColor = open ? openedValueOutline : unopenColorOutline;
        }
    }
    return kPromotedBlockHeight;
}

} // namespace Vek::Module::CommonUI

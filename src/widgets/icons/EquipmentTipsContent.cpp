/*
 * Fills the tip of an equipment item and lays it out by hand, in local coordinates whose y grows
 * more negative downwards. UpdateView writes the texts, then places the separator line, the socket
 * rows and the set block, and last derives the tip's height and width from what it showed. Socket
 * rows are built from one template and reused for later items. Model data comes through the
 * services pointer, which may be null, and parts a template lacks are skipped. Parts are found by
 * name once, and a clone swaps its pointers through RemapReferences.
 */
#include "widgets/icons/EquipmentTipsContent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/text/Localized.h"
#include "widgets/icons/UIColorLabel.h"
#include "widgets/icons/UIImage.h"

#include <bit>

namespace Vek::Module::CommonUI {

namespace {

using Utils::Text;

void Show(Engine::Component* part, bool visible) {
    if (part) part->GetGameObject()->SetActive(visible);
}
void SetY(Engine::Component* part, float y) {
    if (!part) return;
    auto p = part->GetGameObject()->LocalPosition();
    part->GetGameObject()->SetLocalPosition({p.x, y, p.z});
}
void SetTipText(Engine::UILabel* label, std::string text) {
    if (label) label->text(std::move(text));
}
// Takes each entry by reference, so the list itself is rewritten in place.
template <class T>
void MapAll(std::vector<T*>& list, const Engine::CloneMap& map) {
    for (T*& entry : list) entry = map.Map(entry);
}

// Colour ids for worn pieces and bonuses that hold, against those that do not.
constexpr int kOnColor = 2;
constexpr int kOffColor = 5;

} // namespace

std::string SignetProps(const std::optional<SignetRow>& row) {
    if (!row) return {};
    std::string out;
    for (const Prop& p : row->props) {
        std::string one = p.name + " " + Widgets::PlusValue(p.valueText);
        // The length is counted in bytes: an entry of 6 gains 4 spaces, while one of 10 or more is
        // joined as it stands.
        if (one.size() < 10) one.append(10 - one.size(), ' ');
        out += one;
    }
    return out;
}

std::string SignetWords(const std::optional<SignetRow>& row, int fromLine) {
    if (!row) return {};
    std::vector<std::string> lines;
    std::size_t start = 0;
    // An empty description still gives one empty line, and a trailing line break gives an empty
    // last one, so joining the lines again restores the same breaks.
    while (true) {
        auto end = row->description.find('\n', start);
        lines.push_back(
            row->description.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        // The three codes and their replacement are all 8 characters long, so the line keeps its
        // length and the search can go on at `at + 8`. With fromLine 0 all lines are greyed; with
        // fromLine 2 the first two keep their colours.
        if (int(i) >= fromLine)
            for (const char* code : {"[f43d28]", "[d7bd70]", "[11d311]"})
                for (auto at = line.find(code); at != std::string::npos; at = line.find(code, at + 8))
                    line.replace(at, 8, "[806949]");
        if (i) out += "\n";
        out += line;
    }
    return out;
}

// Socket line ------------------------------------------------------------------------

void TipsEquipSlot::RemapReferences(const Engine::CloneMap& map) {
    itemIcon = map.Map(itemIcon);
    labelName = map.Map(labelName);
    labelProp = map.Map(labelProp);
    widget = map.Map(widget);
}

int TipsEquipSlot::Height() const { return widget ? widget->height() : 0; }

// Rows are reused between items, so the filled case has to switch the icon and attribute back on
// after an empty socket hid them. The empty case keeps the name label visible, since it carries
// the empty-socket text.
void TipsEquipSlot::SetView(const std::optional<JewelRowView>& jewel) {
    if (!jewel) {
        Show(itemIcon, false);
        if (labelName) {
            labelName->text(Text(STR_EMPTY_JEWEL_SOCKET));
            labelName->MColorId(8);
        }
        Show(labelProp, false);
        return;
    }
    if (itemIcon) {
        Show(itemIcon, true);
        itemIcon->AssetName(jewel->asset);
    }
    if (labelName) {
        labelName->text(jewel->fullName);
        labelName->SetQualityColor(jewel->color);
    }
    if (labelProp) {
        Show(labelProp, true);
        labelProp->SetQualityColor(jewel->color);
        if (jewel->firstProp)
            labelProp->text(jewel->firstProp->name + Widgets::PlusValue(jewel->firstProp->valueText));
    }
}

// Equipment tip ----------------------------------------------------------------------

EquipmentTipsContent::EquipmentTipsContent(const EquipmentTipsContent& other)
    : CloneableComponent(other),
      services(other.services),
      battlePoint(other.battlePoint),
      battlePointText(other.battlePointText),
      gradeText(other.gradeText),
      enhLevel(other.enhLevel),
      basePropType(other.basePropType),
      basePropValue(other.basePropValue),
      enhPropType(other.enhPropType),
      enhPropValue(other.enhPropValue),
      redPropType(other.redPropType),
      redPropValue(other.redPropValue),
      redPropType2(other.redPropType2),
      redPropValue2(other.redPropValue2),
      reddot(other.reddot),
      reddot2(other.reddot2),
      line(other.line),
      widgetSet(other.widgetSet),
      nameSetLabel(other.nameSetLabel),
      itemSetLabel(other.itemSetLabel),
      propSetLabel(other.propSetLabel),
      signetLabel(other.signetLabel),
      slotTemplate(other.slotTemplate) {}

// A part pointer added to the class needs an entry here and in the copy constructor, or a clone
// would go on pointing at the original's part. The socket rows are in neither: a copy starts
// without them and makes its own from slotTemplate.
void EquipmentTipsContent::RemapReferences(const Engine::CloneMap& map) {
    ItemTipsContent::RemapReferences(map);
    for (Engine::UILabel** label :
         {&battlePoint, &battlePointText, &gradeText, &enhLevel, &basePropType, &basePropValue, &enhPropType,
          &enhPropValue, &redPropType, &redPropValue, &redPropType2, &redPropValue2, &nameSetLabel})
        *label = map.Map(*label);
    for (Engine::UIWidget** widget : {&reddot, &reddot2, &line, &widgetSet}) *widget = map.Map(*widget);
    MapAll(itemSetLabel, map);
    MapAll(propSetLabel, map);
    MapAll(signetLabel, map);
    slotTemplate = map.Map(slotTemplate);
}

// Looks up only what is still null or empty, so parts assigned beforehand are kept.
void EquipmentTipsContent::FindParts() {
    ItemTipsContent::FindParts();
    Engine::GameObject* self = GetGameObject();
    const std::pair<Engine::UILabel**, const char*> labels[] = {
        {&battlePoint, "BattlePoint"}, {&battlePointText, "BattlePointText"}, {&gradeText, "Grade"},
        {&enhLevel, "EnhLevel"},       {&basePropType, "BaseType"},           {&basePropValue, "BaseValue"},
        {&enhPropType, "EnhType"},     {&enhPropValue, "EnhValue"},           {&redPropType, "RedType"},
        {&redPropValue, "RedValue"},   {&redPropType2, "RedType2"},           {&redPropValue2, "RedValue2"}};
    for (const auto& [label, name] : labels)
        if (!*label) *label = self->GetComponentAt<Engine::UILabel>(name);
    const std::pair<Engine::UIWidget**, const char*> widgets[] = {
        {&reddot, "RedDot"}, {&reddot2, "RedDot2"}, {&line, "Line"}};
    for (const auto& [widget, name] : widgets)
        if (!*widget) *widget = self->GetComponentAt<Engine::UIWidget>(name);
    // The set block is found by its marker component rather than by an object name; its labels are
    // then looked up below that object.
    if (!widgetSet)
        if (auto* marker = self->GetComponentInChildren<TipsEquipSet>(true))
            widgetSet = marker->GetComponent<Engine::UIWidget>();
    if (widgetSet) {
        Engine::GameObject* set = widgetSet->GetGameObject();
        if (!nameSetLabel) nameSetLabel = set->GetComponentAt<Engine::UILabel>("Name");
        const std::pair<std::vector<UIColorLabel*>*, const char*> lists[] = {
            {&itemSetLabel, "Piece"}, {&propSetLabel, "Tier"}, {&signetLabel, "Signet"}};
        // The list's size is the next index to try, so numbering must start at 0 without gaps:
        // with "Piece0", "Piece1" and "Piece3" the search ends after two.
        for (const auto& [list, prefix] : lists)
            if (list->empty())
                while (auto* label = set->GetComponentAt<UIColorLabel>(prefix + std::to_string(list->size())))
                    list->push_back(label);
    }
    FindSlotTemplate(self, slotTemplate);
}

// Takes the pointer by reference so that a template found here stays with the caller. Without one
// it returns early, and ShowSocketRows then makes no rows.
void FindSlotTemplate(Engine::GameObject* self, TipsEquipSlot*& slotTemplate) {
    if (!slotTemplate) slotTemplate = self->GetComponentAt<TipsEquipSlot>("SlotTemplate");
    if (!slotTemplate) return;
    Engine::GameObject* row = slotTemplate->GetGameObject();
    if (!slotTemplate->widget) slotTemplate->widget = slotTemplate->GetComponent<Engine::UIWidget>();
    if (!slotTemplate->itemIcon) slotTemplate->itemIcon = row->GetComponentAt<UIImage>("Icon");
    if (!slotTemplate->labelName) slotTemplate->labelName = row->GetComponentAt<UIColorLabel>("Name");
    if (!slotTemplate->labelProp) slotTemplate->labelProp = row->GetComponentAt<UIColorLabel>("Prop");
}

void EquipmentTipsContent::OnInit() {
    if (!services) services = IEquipTipsServices::installed;
}

void EquipmentTipsContent::UpdateView(const std::shared_ptr<Item>& it) {
    ItemTipsContent::UpdateView(it);
    // The shared pointer holds the item for the whole method, while the raw pointer below is only
    // a shorthand for it. An item that is no equipment leaves after the base class's update.
    const std::shared_ptr<EquipmentItem> view = TipsView<EquipmentItem>(it);
    const EquipmentItem* item = view.get();
    if (item == nullptr) return;

    SetTipText(battlePoint, std::to_string(item->BattlePoint()));
    // Puts the caption right behind the number: a number at x 20 with width 60 places it at 80.
    // Reading the width before setting the text would use the previous item's number.
    if (battlePoint && battlePointText) {
        auto p = battlePointText->GetGameObject()->LocalPosition();
        battlePointText->GetGameObject()->SetLocalPosition(
            {battlePoint->GetGameObject()->LocalPosition().x + float(battlePoint->width()), p.y, p.z});
    }
    SetTipText(gradeText, Text(STR_GRADE) + std::to_string(item->EquipGrade()));
    // Shown as enhancement over account level, with 0 as the limit when there are no services.
    SetTipText(enhLevel, std::to_string(item->Enhance()) + "/" +
                             std::to_string(services ? services->AccountLevel() : 0));

    const auto baseProps = item->BaseProp();
    if (!baseProps.empty()) {
        SetTipText(basePropType, Text(STR_BASE) + baseProps[0].name);
        SetTipText(basePropValue, baseProps[0].valueText);
    }
    const auto enhanceProps = item->EnhanceProp();
    if (!enhanceProps.empty()) {
        SetTipText(enhPropType, Text(STR_ENHANCE) + enhanceProps[0].name);
        SetTipText(enhPropValue, enhanceProps[0].valueText);
    }

    // Each extra base attribute takes one more line and pushes the sockets down.
    int lineY = -178;
    // The first row stays 8 below the line in all three cases, and each extra attribute moves both
    // down by 22. Three attributes imply two, so both blocks below run and the later values win.
    // Change the two numbers together.
    int firstRow = -186;
    const bool second = baseProps.size() >= 2;
    const bool third = baseProps.size() >= 3;
    for (Engine::Component* part :
         std::initializer_list<Engine::Component*>{reddot, redPropType, redPropValue})
        Show(part, second);
    for (Engine::Component* part :
         std::initializer_list<Engine::Component*>{reddot2, redPropType2, redPropValue2})
        Show(part, third);
    if (second) {
        SetTipText(redPropType, baseProps[1].name);
        SetTipText(redPropValue, baseProps[1].valueText);
        lineY = -200;
        firstRow = -208;
    }
    if (third) {
        SetTipText(redPropType2, baseProps[2].name);
        SetTipText(redPropValue2, baseProps[2].valueText);
        lineY = -222;
        firstRow = -230;
    }
    SetY(line, float(lineY));

    ShowSocketRows(instslots, instslotsGobj, slotTemplate, GetGameObject(), item->EquipSocket(),
                   item->JewelDetails(), services, firstRow);
    const bool setShown = UpdateSetInfo(item);
    const int sockets = std::max(0, item->EquipSocket());
    // firstRow is negative, so subtracting it adds the space above the rows. One base attribute
    // and 2 sockets give 26 * 2 + 14 + 186 = 252.
    height = kRowStep * sockets + 14 - firstRow;
    width = setShown ? kWideWidth : kDefaultWidth;
}

// rows and rowObjects are parallel: entry k of both belongs to socket k, so they must grow
// together. A negative socket count is treated as none.
void ShowSocketRows(std::vector<TipsEquipSlot*>& rows, std::vector<Engine::GameObject*>& rowObjects,
                    TipsEquipSlot* rowTemplate, Engine::GameObject* parent, int sockets,
                    const std::vector<std::uint64_t>& words, const IEquipTipsServices* services,
                    int firstRow) {
    const int n = std::max(0, sockets);
    while (rowTemplate && int(rows.size()) < n) {
        auto* copy = Engine::Object::Instantiate(*rowTemplate->GetGameObject(), parent);
        auto* slot = copy->GetComponent<TipsEquipSlot>();
        // Without this exit the row count would not grow and the loop would go on making copies.
        if (slot == nullptr) break;
        // Named by socket, so a touch or a script can name one.
        copy->SetName("Slot" + std::to_string(rows.size()));
        rows.push_back(slot);
        rowObjects.push_back(copy);
    }
    constexpr int kRowStep = EquipmentTipsContent::kRowStep;
    // Runs over all rows made so far, not just n, so that rows left from an item with more sockets
    // get hidden. From firstRow -186 the rows stand at -186, -212, -238.
    for (std::size_t k = 0; k < rowObjects.size(); ++k) {
        rowObjects[k]->SetLocalPosition({0.f, float(firstRow - kRowStep * int(k)), 0.f});
        const bool shown = int(k) < n;
        rowObjects[k]->SetActive(shown);
        if (!shown) continue;
        // No services, no word for this socket or a jewel id of 0 all lead to the empty-socket
        // view.
        const std::uint32_t jewel = (services && k < words.size()) ? services->JewelId(words[k]) : 0;
        rows[k]->SetView(jewel != 0 && services ? services->JewelRow(jewel) : std::nullopt);
    }
}

// Answers whether the set block shows, which decides the tip's width. A null item, set id 0,
// absent services or an unknown set hide it.
bool EquipmentTipsContent::UpdateSetInfo(const EquipmentItem* item) {
    const int setId = item ? item->SetId() : 0;
    // A set can only come from services, so the code after the check below uses services without
    // testing it again.
    std::optional<ItemSetRow> set = (setId != 0 && services) ? services->ItemSet(setId) : std::nullopt;
    if (!set) {
        Show(widgetSet, false);
        return false;
    }
    Show(widgetSet, true);
    SetTipText(nameSetLabel, set->name);
    // Drops the low 16 bits of the position; the rest is the hero id given to the services.
    const std::int64_t hero = item->Position() >> 16;
    std::uint32_t mask = 0;
    int worn = 0;
    // A count of 0 or more means the item brings its own figures, 0 being a real answer. Only a
    // negative count asks the services, where a mask of binary 1011 gives 3 worn pieces.
    if (item->setCount() >= 0) {
        mask = item->setMask();
        worn = item->setCount();
    } else {
        mask = services->SetInfo(hero, setId);
        worn = std::popcount(mask);
    }

    const auto pieces = services->SetItemId(setId);
    std::size_t last = 0;
    for (std::size_t i = 0; i < itemSetLabel.size(); ++i) {
        UIColorLabel* label = itemSetLabel[i];
        const std::uint32_t id = i < pieces.size() ? pieces[i] : 0;
        Show(label, id != 0);
        if (id == 0 || label == nullptr) continue;
        // Remembers the last label shown, since the bonus lines start below its row.
        last = i;
        // Two columns, filled row by row: piece 3 goes to x 134 and y -24 - 35 = -59.
        label->GetGameObject()->SetLocalPosition(
            {i % 2 == 0 ? 33.f : 134.f, -float(i / 2) * 24.f - 35.f, 0.f});
        label->text(services->ItemName(id));
        // The test against 32 comes first because shifting a 32-bit mask by 32 or more is
        // undefined.
        label->MColorId(i < 32 && (mask >> i) & 1u ? kOnColor : kOffColor);
    }

    // Starts 48 below the last piece row: with last = 5 that row is at -83 and the first bonus at
    // -131.
    float y = -float(last / 2) * 24.f - 83.f;
    // The smaller of the two sizes keeps k within both lists.
    const std::size_t tiers = std::min(set->items.size(), set->Props.size());
    for (std::size_t k = 0; k < propSetLabel.size(); ++k) {
        UIColorLabel* label = propSetLabel[k];
        Show(label, k < tiers);
        if (k >= tiers || label == nullptr) continue;
        label->GetGameObject()->SetLocalPosition({label->GetGameObject()->LocalPosition().x, y, 0.f});
        std::string text = std::to_string(set->items[k]) + Text(STR_PIECE) + ":";
        const auto& props = set->Props[k];
        // Two attributes go on a line. The separator is skipped after the last one, and each wrap
        // moves y by 18 for what follows; this label is already placed. Three attributes thus take
        // 18 + 24 = 42.
        for (std::size_t a = 0; a < props.size(); ++a) {
            text += props[a].name + Widgets::PlusValue(props[a].valueText);
            if (a + 1 == props.size()) break;
            if (a % 2 == 1) {
                text += "\n    ";
                y -= 18.f;
            } else {
                text += " ";
            }
        }
        label->text(text);
        label->MColorId(worn < set->items[k] ? kOffColor : kOnColor);
        y -= 24.f;
    }
    const bool signet = item->signetLevel() > 0;
    for (auto* label : signetLabel) Show(label, signet);
    float f = y - 11.f;
    if (signet) f = UpdateSignet(*item, hero, y);
    // f is the block's lowest edge and negative. From y -131, two bonuses of one line each and no
    // signet give y -179, f -190 and a height of 205.
    if (widgetSet) widgetSet->height(int(15.f - f));
    return true;
}

// Works down from y through five labels and skips those the template lacks. Texts are set before
// the heights of the bonus and the words are read, because those heights decide where the next
// thing goes.
float EquipmentTipsContent::UpdateSignet(const EquipmentItem& item, std::int64_t hero, float y) {
    auto label = [&](std::size_t i) { return i < signetLabel.size() ? signetLabel[i] : nullptr; };
    auto place = [&](std::size_t i, float at) {
        if (auto* l = label(i)) SetY(l, at);
    };
    const int t = item.signetType();
    const int v = item.signetLevel();
    place(0, y - 11.f);
    if (auto* l = label(1)) l->text(services ? SignetProps(services->Signet(t, v, item.SetPos())) : "");
    place(1, y - 33.f);
    place(2, y - 68.f);

    // As with the set count, a negative value means the item brings no figures of its own and the
    // services are asked.
    const bool known = item.signetsetCount() >= 0;
    const int g = known ? item.signetsetCount() : (services ? services->SignetSetInfo(hero, t, v) : 0);
    int bonusLevel = v; // the level whose six-piece bonus shows
    int greyFrom = 0;   // the words are greyed from this line
    int colour = kOffColor;
    // With six pieces at level v the bonus of v holds, and the first v lines of the words keep
    // their colours. Otherwise the loop goes down to the highest lower level that qualifies: v = 4
    // with level 2 found shows the level 2 bonus and greys from the third line. If none does, the
    // bonus of v shows in the off colour and all words are grey.
    if (g >= 6) {
        colour = kOnColor;
        greyFrom = v;
    } else if (v >= 2) {
        for (int s = v - 1; s >= 1; --s) {
            const bool six =
                known ? s == item.signetSetLevel() : (services && services->SignetSetInfo(hero, t, s) == 6);
            if (six) {
                bonusLevel = s;
                greyFrom = s;
                colour = kOnColor;
                break;
            }
        }
    }
    UIColorLabel* bonus = label(3);
    UIColorLabel* words = label(4);
    if (bonus) {
        bonus->text(services ? SignetProps(services->Signet(t, bonusLevel, 9)) : "");
        bonus->MColorId(colour);
    }
    if (words) words->text(services ? SignetWords(services->Signet(t, v, 9), greyFrom) : "");
    place(3, y - 90.f);
    // With y -179, a bonus 20 high and v = 3, the words start at -179 - 80 - 20 - 10 = -289; words
    // 60 high then make the answer -352.
    float h = y - 80.f - float(bonus ? bonus->height() : 0);
    if (v >= 3) h -= 10.f;
    place(4, h);
    return h - 3.f - float(words ? words->height() : 0);
}

} // namespace Vek::Module::CommonUI

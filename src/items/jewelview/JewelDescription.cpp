/*
 * Draws a jewel's attribute rows and redraws them whenever the jewel signals a change. Handing in
 * an item moves the change listener from the old jewel to the new one and then draws. Drawing
 * looks up the labels once, fills the present row, then the next level's row unless the jewel is
 * full, and last the promotion slots. The next level's attributes come from the subsystem pointer,
 * which the owner must set beforehand.
 */
#include "items/jewelview/JewelDescription.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/JewelPropLabels.h"
#include "items/jewels/SubSysJewel.h"
#include "player/props/Prop.h"

namespace Vek::Module::Inventory {

namespace {

// The text in its colour, outlined in the other.
void Set(Engine::GameObject* root, const std::string& path, const std::string& text, const char* colour,
         const char* outline) {
    auto* label = root->GetComponentAt<Engine::UILabel>(path);
    if (!label) return;
    // The colour goes in as label markup, such as [d7bd70]Name[-]. An outline that does not parse
    // leaves the label's present outline colour.
    label->text("[" + std::string(colour) + "]" + text + "[-]");
    if (const auto parsed = Engine::Color::ParseHex(outline)) label->effectColor = *parsed;
}

void ShowPart(Engine::GameObject* root, const char* path, bool shown) {
    if (Engine::GameObject* child = root->FindChild(path)) child->SetActive(shown);
}

} // namespace

void JewelDescription::OnDestroy() {
    Leave();
    ItemDescription::OnDestroy();
}

// Must run while data still points to the old jewel, since the listener id belongs to that jewel.
// An id of 0 means nothing is listened to, so a second call does nothing.
void JewelDescription::Leave() {
    if (data && changeId_) data->OnItemChange.Remove(changeId_);
    changeId_ = 0;
}

ItemPtr JewelDescription::Data() const { return data; }

void JewelDescription::Data(ItemPtr item) {
    auto jewel = std::dynamic_pointer_cast<JewelItem>(std::move(item));
    // The same jewel again keeps its listener and is not redrawn; its own change signal does that.
    if (jewel == data) return;
    Leave();
    data = std::move(jewel);
    if (data) changeId_ = data->OnItemChange.Add([this] { UpdateView(); });
    UpdateView();
}

bool JewelDescription::SlotOpen(const JewelItem& jewel, int i) {
    // Unless the promotion mode is above 1, i must lie within the jewel's list of flags, as the
    // index is not checked here.
    return jewel.SignPromotProp() > 1 || jewel.PromotedPropOpened()[static_cast<std::size_t>(i)];
}

void JewelDescription::Bind() {
    // A clone starts with bound_ false, because the copy constructor passes on only the subsystem,
    // and so finds its own labels.
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* self = GetGameObject();
    const auto label = [self](const char* path) { return self->GetComponentAt<Engine::UILabel>(path); };
    labelTitle1_ = label("Title1");
    labelPropType0_ = label("Type0");
    labelPropValue0_ = label("Value0");
    labelRefineValue0_ = label("Refine0");
    labelPropType1_ = label("Type1");
    labelPropValue1_ = label("Value1");
    labelRefineValue1_ = label("Refine1");
}

void JewelDescription::UpdateView() {
    Engine::GameObject* self = GetGameObject();
    if (!data) return;
    Bind();
    SetPropLabels(data->BaseProp(), *data, labelPropType0_.Get(), labelPropValue0_.Get(),
                  labelRefineValue0_.Get());
    const bool full = data->LevelExp() == 0;
    for (const auto* label : {&labelTitle1_, &labelPropType1_, &labelPropValue1_, &labelRefineValue1_})
        if (Engine::UILabel* shown = label->Get()) shown->GetGameObject()->SetActive(!full);
    if (!full) {
        // A level 4 jewel asks for the attributes of level 5. Without a subsystem the row is drawn
        // from an empty list.
        const std::vector<PropPtr> next =
            jewelSubSys ? jewelSubSys->GetJewelProp(static_cast<int>(data->ItemId()), data->Level() + 1)
                        : std::vector<PropPtr>{};
        SetPropLabels(&next, *data, labelPropType1_.Get(), labelPropValue1_.Get(), labelRefineValue1_.Get());
    }
    // Diamond level itself has no promotion part; it begins one level above.
    const bool promoted = data->Level() > JewelItem::DIAMOND_LEVEL;
    ShowPart(self, "Promotion", promoted);
    if (!promoted) return;
    // Always three slots: a jewel whose promotion list is shorter shows the rest closed and empty.
    const std::vector<PropPtr> slots = data->TotalPromotedProps();
    for (int i = 0; i < JewelItem::DIAMOND_PROP_COUNT; ++i) {
        const PropPtr prop =
            i < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(i)] : nullptr;
        // The attribute is tested first, so SlotOpen is never asked about a slot past the end of
        // the list. A closed slot that has an attribute still shows its name and value, in the
        // unopened colours.
        const bool open = prop && SlotOpen(*data, i);
        const std::string base = "Promotion/Slot" + std::to_string(i);
        Set(self, base + "/Type", prop ? prop->Name() : std::string(), open ? openedName : unopenColor,
            open ? openedNameOutline : unopenColorOutline);
        Set(self, base + "/Value", prop ? Props::PlusValue(prop->ValueStr()) : std::string(),
            open ? openedValue : unopenColor, open ? openedValueOutline : unopenColorOutline);
    }
}

} // namespace Vek::Module::Inventory

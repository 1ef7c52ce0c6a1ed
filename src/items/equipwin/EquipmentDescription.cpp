/*
 * Writes an item's description as a column of titles, labels and pictures built at run time.
 * Setting the data clears the previous parts and lays the lines out from top to bottom, with y
 * falling as the text grows. The parts are recorded in descItems_ as they are made; Clear destroys
 * them from that list and Lines reads the text back from it. A new kind of part must be added to
 * the list too, or it would stay on screen under the next item.
 */
#include "items/equipwin/EquipmentDescription.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "items/bag/DescWidgets.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipServices.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/SubSysJewel.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"
#include "ui/util/LabelBuilder.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Inventory {

namespace {
constexpr float kNameX = 27.f, kRowStep = 30.f, kTitleGap = 40.f, kFirstJewelGap = 34.f;
constexpr float kTitleY = -10.f, kJewelPictureX = 22.f;
constexpr int kValueGap = 10, kFontSize = 22, kJewelPicture = 24;

using Utils::Text;
// Wraps the text in the label's colour markup: colour 47af2f and text 12 give [47af2f]12[-]. The
// closing mark returns to the colour before it, so pieces can be joined.
std::string Coloured(const std::string& colour, const std::string& text) {
    return "[" + colour + "]" + text + "[-]";
}
const std::string kCaption = "d7bd70", kValue = "47af2f", kMuted = "806949";
} // namespace

// Only the pointers are dropped. The parts hang below this object's content, so they are not
// destroyed one by one as in Clear.
void EquipmentDescription::OnDestroy() {
    descItems_.clear();
    ItemDescription::OnDestroy();
}

// The lines are rebuilt at once. A null item, or one that is not equipment, leaves the description
// empty because the old parts are cleared first.
void EquipmentDescription::Data(ItemPtr item) {
    data_ = std::move(item);
    InitView();
}

void EquipmentDescription::Clear() {
    for (Engine::GameObject* built : descItems_) Engine::Object::Destroy(built);
    descItems_.clear();
}

Engine::UIPanel* EquipmentDescription::Panel() const {
    return GetGameObject()->GetComponentAt<Engine::UIPanel>("Panel");
}

// Without a child named Panel the parts are put straight under this object.
Engine::GameObject* EquipmentDescription::Content() const {
    Engine::GameObject* panel = GetGameObject()->FindChild("Panel");
    return panel ? panel : GetGameObject();
}

int EquipmentDescription::Width() const {
    const Engine::UIPanel* panel = Panel();
    return panel ? static_cast<int>(panel->baseClipRegion.z) : ItemDescription::Width();
}

void EquipmentDescription::Width(int value) { SetPanelRect(value, Height()); }

int EquipmentDescription::Height() const {
    const Engine::UIPanel* panel = Panel();
    return panel ? static_cast<int>(panel->baseClipRegion.w) : ItemDescription::Height();
}

void EquipmentDescription::Height(int value) { SetPanelRect(Width(), value); }

// The clip region is placed by its centre, so half the size is used as offset to bring its top
// left corner to the origin: 400 by 600 gives (200, -300). Rows can then start at x 0 and run down
// into negative y.
void EquipmentDescription::SetPanelRect(int width, int height) {
    Engine::UIPanel* panel = Panel();
    if (!panel) return;
    panel->baseClipRegion = {0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
    panel->clipOffset({static_cast<float>(width) / 2.f, -static_cast<float>(height) / 2.f});
}

void EquipmentDescription::AddTitle(float y, const std::string& text) {
    Engine::GameObject* model = GetGameObject()->FindChild("TitleTemplate");
    // Without the title template the heading still appears, as a plain label at the left edge.
    if (!model) {
        AddLabel(0.f, y, text);
        return;
    }
    Engine::GameObject* title = Engine::Object::Instantiate(*model, Content());
    title->SetActive(true);
    title->SetLocalPosition({0.f, y, 0.f});
    if (auto* caption = title->GetComponent<CommonTitle>()) {
        caption->Width(Width());
        caption->Text(text);
    }
    descItems_.push_back(title);
}

void EquipmentDescription::AddPicture(float x, float y, int size, const std::string& asset) {
    Engine::GameObject* picture = Engine::GameObject::Create("Picture", Content());
    picture->SetLocalPosition({x, y, 0.f});
    auto* image = picture->AddComponent<CommonUI::UIImage>();
    image->pivot(Engine::Pivot::TopLeft);
    image->width(size);
    image->height(size);
    image->LoadImage(asset, false, true, {});
    descItems_.push_back(picture);
}

Engine::UILabel* EquipmentDescription::AddLabel(float x, float y, const std::string& text,
                                                Engine::GameObject* after) {
    Utils::LabelBuilder& builder = Utils::LabelBuilder::BuildLabel(Content())
                                       .Size(kFontSize)
                                       .Pivot(Engine::Pivot::TopLeft)
                                       .Overflow(Engine::UILabel::Overflow::ResizeFreely)
                                       .Text(text)
                                       .Position(x, y)
                                       .Outline();
    // The label is tied to the one before it with a gap of 10, so a value follows its caption
    // however long the translated text is. Callers pass x 0 in that case.
    if (after) builder.leftAnchorTarget(after, kValueGap);
    Engine::UILabel* label = builder.Get();
    descItems_.push_back(label->GetGameObject());
    return label;
}

void EquipmentDescription::InitView() {
    Clear();
    BuildLines();
    // Scrolling back comes after the lines are built, so the new item is shown from its top.
    if (auto* scroll = Content()->GetComponent<Engine::UIScrollView>()) scroll->ResetPosition();
}

void EquipmentDescription::BuildLines() {
    auto* equipment = dynamic_cast<EquipmentItem*>(data_.get());
    if (!equipment) return;
    const EquipServices* services = EquipServices::current;
    AddTitle(kTitleY, Text(STR_ENHANCE));
    Engine::UILabel* level = AddLabel(kNameX, -44.f, Coloured(kCaption, Text(STR_ENHANCE_LEVEL)));
    AddLabel(0.f, -44.f,
             Coloured(kCaption, std::to_string(equipment->Enhance()) + "/" +
                                    std::to_string(services ? services->AccountLevel() : 0)),
             level->GetGameObject());
    // Handles that give no attribute are left out, so the first entry is the first one that
    // resolved.
    std::vector<PropPtr> base;
    if (equipment->baseProp)
        for (const std::int32_t handle : equipment->baseProp->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) base.push_back(std::move(prop));
    float y = -74.f;
    // Holds y by reference: each call writes one caption and value pair and moves y down by 30.
    auto attributeRow = [this, &y](const std::string& caption, const PropPtr& prop) {
        Engine::UILabel* name = AddLabel(kNameX, y, Coloured(kCaption, caption + prop->Name()));
        AddLabel(0.f, y, Coloured(kValue, prop->ValueStr()), name->GetGameObject());
        y -= kRowStep;
    };
    if (base.empty()) {
        AddLabel(kNameX, y, Coloured(kValue, Text(STR_NONE)));
        y -= kRowStep;
    } else {
        attributeRow(Text(STR_BASE), base.front());
    }
    const std::vector<PropPtr>& enhance = equipment->EnhanceProp();
    // The enhancement bonus stands directly under the main attribute, before the remaining base
    // ones, and is left out at level 0.
    if (equipment->Enhance() != 0 && !enhance.empty() && enhance.front())
        attributeRow(Text(STR_ENHANCE), enhance.front());
    for (std::size_t i = 1; i < base.size(); ++i) attributeRow("", base[i]);
    // y is one step below the last attribute row.
    y = y + kRowStep - kTitleGap;
    AddTitle(y, Text(STR_JEWEL));
    y -= kFirstJewelGap;
    if (equipment->EquipSocket() <= 0) {
        Engine::UILabel* none =
            AddLabel(static_cast<float>(Width()) / 2.f, y, Coloured(kMuted, Text(STR_NON_JEWEL_EQUIPED)));
        // The pivot moves to the top centre, so the note is centred on half the width instead of
        // starting there.
        none->pivot(Engine::Pivot::Top);
        return;
    }
    if (!services || !services->jewels) return;
    for (const auto& jewel : services->jewels->GetEquipJewels(equipment->UniqueId())) {
        // An empty entry is passed over before y moves, so it leaves no gap.
        if (!jewel) continue;
        AddPicture(kJewelPictureX, y, kJewelPicture, jewel->AssetName());
        Engine::UILabel* name = AddLabel(static_cast<float>(jewelNameX), y, jewel->HtmlName());
        const std::vector<PropPtr>* props = jewel->BaseProp();
        if (props && !props->empty() && props->front())
            AddLabel(static_cast<float>(jewelPropX), y,
                     Coloured(kValue, " " + Props::PlusValue(props->front()->ValueStr())),
                     name->GetGameObject());
        y -= kRowStep;
    }
}

// Texts come in the order they were built, labels with their colour markup. An attribute row gives
// two entries, caption and value, and pictures give none.
std::vector<std::string> EquipmentDescription::Lines() const {
    std::vector<std::string> lines;
    for (Engine::GameObject* built : descItems_) {
        if (auto* label = built->GetComponent<Engine::UILabel>()) lines.push_back(label->text());
        if (auto* title = built->GetComponent<CommonTitle>()) lines.push_back(title->Text());
    }
    return lines;
}

} // namespace Vek::Module::Inventory

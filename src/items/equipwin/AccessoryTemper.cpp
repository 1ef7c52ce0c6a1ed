/*
 * Shows an accessory's refine slots, name and battle points, and opens the tempering window on it.
 * AccessoryTemper follows the item twice, once through the base page and once through follow_ for
 * refine and battle-point changes, and each change leads to UpdateView. That hands each slot's
 * attributes to an AccessoryTemperPropItem, which turns them into coloured lines and writes them
 * to its labels. The same row class also draws slots for item tips, from attributes already
 * formatted as text.
 */
#include "items/equipwin/AccessoryTemper.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/accessories/AccessoryItem.h"
#include "items/accessories/AccessoryModel.h"
#include "items/equipwin/AccessoryTemperedView.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/WidgetRefs.h"
#include "player/props/Prop.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/StringUtils.h"

#include <cmath>
#include <cstdio>

namespace Vek::Module::Inventory {

// A percent attribute is stored as a fraction, so 0.125 is written as 12.5%. Other values are
// rounded before formatting; with the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
std::string AccessoryTemperPropItem::Line(const Props::Prop& prop) {
    std::string value;
    if (prop.IsPercent()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f%%", prop.pvalue() * 100);
        value = text;
    } else {
        value = Props::Prop::GetValueStr(prop.config.get(), std::nearbyint(prop.pvalue()));
    }
    return prop.Name() + " " + Props::PlusValue(value);
}

void AccessoryTemperPropItem::Bind() {
    // The flag keeps labels_ from growing on later calls, because each pass appends kLabels
    // entries.
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* self = GetGameObject();
    for (int k = 0; k < kLabels; ++k)
        labels_.emplace_back(self->GetComponentAt<Engine::UILabel>("Label" + std::to_string(k)));
    dot_ = self->FindChild("Dot");
    newFix_ = self->FindChild("NewFix");
}

void AccessoryTemperPropItem::UpdateView(const std::vector<std::shared_ptr<Props::Prop>>* props,
                                         const Colour& colour, bool fresh) {
    // A null attribute becomes an empty line rather than being skipped, so the attributes after it
    // stay on their own labels. Without a colour function the colour is 0.
    std::vector<std::string> lines;
    if (props)
        for (const auto& prop : *props)
            lines.push_back(prop ? Utils::StringUtils::AddColor(Line(*prop), colour ? colour(*prop) : 0)
                                 : std::string());
    WriteLines(lines, fresh);
}

void AccessoryTemperPropItem::UpdateView(const std::vector<CommonUI::Prop>* props, const ColorRule& rule,
                                         bool isNew) {
    std::vector<std::string> lines;
    if (props)
        for (const CommonUI::Prop& prop : *props)
            lines.push_back(Utils::StringUtils::AddColor(prop.name + " " + Widgets::PlusValue(prop.valueText),
                                                         rule ? rule(prop) : 0));
    WriteLines(lines, isNew);
}

void AccessoryTemperPropItem::WriteLines(const std::vector<std::string>& lines, bool fresh) {
    Bind();
    // The loop runs over the labels, not the lines: missing lines clear old text and lines beyond
    // the last label are not shown.
    for (std::size_t k = 0; k < labels_.size(); ++k)
        SetText(labels_[k], k < lines.size() ? lines[k] : std::string());
    // A null attribute list arrives here as no lines, which hides the dot.
    ShowObject(dot_, !lines.empty());
    ShowObject(newFix_, fresh);
}

void AccessoryTemper::Awake() {
    OnClick("BtnTemper", [this] { OnOpenTemper(); });
    BaseEquipPage::Awake();
}

void AccessoryTemper::Source(ItemPtr item) {
    if (item == source && item) return;
    // The handlers hold a Ref instead of the bare pointer and test it on each call, since the
    // accessory can outlive the page.
    const Engine::Ref<AccessoryTemper> ref(this);
    const auto refresh = [ref] {
        if (AccessoryTemper* page = ref.Get()) page->UpdateView();
    };
    Follow(std::move(item), refresh);
    // This reads source, so it has to come after the base Follow has taken the new item.
    // refineTemp is left empty: a pending result does not redraw this page, only an accepted one
    // does.
    follow_.Follow(std::dynamic_pointer_cast<AccessoryItem>(source),
                   {.refineReplace = refresh, .battlePointChange = refresh});
    UpdateView();
}

void AccessoryTemper::OnDestroy() {
    // Takes the handlers off the accessory before the base class tears the page down.
    follow_.Follow(nullptr, {});
    BaseEquipPage::OnDestroy();
}

void AccessoryTemper::OnOpenTemper() {
    const EquipServices* services = Services();
    if (!services || !services->menus || !follow_.Accessory()) return;
    // The accessory is captured by shared pointer, so it stays alive until the window is set up,
    // even if the page moves on to another item.
    services->menus->OpenMenu(kTemperMenu, [accessory = follow_.Accessory()](UI::Window& window) {
        if (auto* view = dynamic_cast<AccessoryTemperedView*>(&window)) view->Source(accessory);
    });
}

void AccessoryTemper::OnAlter() {
    if (source) PlayPicture();
}

void AccessoryTemper::UpdateView() {
    UpdateData();
    auto* accessory = dynamic_cast<AccessoryItem*>(source.get());
    if (!accessory) return;
    SetLabel("EquipName", accessory->HtmlName());
    if (auto* image = GetGameObject()->GetComponentAt<Engine::UISprite>("Image"))
        image->spriteName = accessory->AssetName();
    SetLabel("BattlePoint", std::to_string(accessory->BattlePoint()));
}

void AccessoryTemper::UpdateData() {
    auto* accessory = dynamic_cast<AccessoryItem*>(source.get());
    if (!accessory) return;
    const auto& slots = accessory->RefineProps();
    ShowChild("NullLabel", slots.empty());
    ShowChild("PropObj", !slots.empty());
    const EquipServices* services = Services();
    AccessoryModel* model = services ? services->accessoryModel.get() : nullptr;
    const AccessoryTemperPropItem::Colour colour = [model](const Props::Prop& prop) {
        return model ? model->FindTemperPropColor(&prop) : 0;
    };
    for (int k = 0; k < kSlots; ++k) {
        auto* row =
            GetGameObject()->GetComponentAt<AccessoryTemperPropItem>("PropObj/Prop" + std::to_string(k));
        if (!row) continue;
        // Slots are looked up by number because the map may have gaps: with slots 0 and 2 refined,
        // row 1 gets null and is drawn empty.
        const auto found = slots.find(k);
        row->UpdateView(found == slots.end() ? nullptr : &found->second, colour, false);
    }
    Core::Debugger::Log("AccessoryTemper: accessory " + std::to_string(accessory->ItemId()) + " shows " +
                        std::to_string(slots.size()) + " refine slots");
}

} // namespace Vek::Module::Inventory

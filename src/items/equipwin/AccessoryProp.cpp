/*
 * Draws an accessory's picture, name, attributes and jewel sockets on its page. Source and the
 * item's change callback both pass through CheckSource, which shows or hides the fixed parts, and
 * go on to UpdateData only when there is an item. UpdateData turns the enhancement row into
 * attributes and a socket count, then adds the jewels mounted at the accessory's position.
 */
#include "items/equipwin/AccessoryProp.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "items/accessories/AccessoryItem.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipServices.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/SubSysJewel.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Inventory {

namespace {
using Utils::Text;
std::string Row(int index) { return "Rows/Row" + std::to_string(index); }
} // namespace

void AccessoryProp::Source(ItemPtr item) {
    // Setting the same item again does nothing, but null always goes through so that the empty
    // state gets drawn.
    if (item == source && item) return;
    Follow(std::move(item), [this] { UpdateView(); });
    if (CheckSource()) UpdateData();
}

void AccessoryProp::UpdateView() {
    if (CheckSource()) UpdateData();
}

bool AccessoryProp::CheckSource() {
    const bool shown = source != nullptr;
    for (const char* path : {"Image", "Name", "Darkness"}) ShowChild(path, shown);
    // UpdateData does not run without an item, so the sockets have to be hidden here.
    if (!shown) HideSockets();
    return shown;
}

void AccessoryProp::OnAlter() {
    if (source) PlayPicture();
}

void AccessoryProp::UpdatePropLabel(const std::vector<PropPtr>& props) {
    if (!props.empty()) {
        SetLabel("MainPropValue", Props::PlusValue(props.front()->ValueStr()));
        SetLabel("MainPropName", props.front()->Name());
    }
    for (int k = 0; k < kRows; ++k) {
        // Row k shows attribute k + 1, since the first is the main one. With three attributes,
        // rows 0 and 1 are filled and rows 2 and 3 hidden.
        const auto index = static_cast<std::size_t>(k + 1);
        ShowChild(Row(k), index < props.size());
        if (index >= props.size()) continue;
        SetLabel(Row(k) + "/Name", Text(STR_ENHANCE) + props[index]->Name());
        SetLabel(Row(k) + "/Value", props[index]->ValueStr());
    }
}

void AccessoryProp::UpdateData() {
    auto* accessory = dynamic_cast<AccessoryItem*>(source.get());
    if (!accessory) return;
    const AccessoryConfig* row = accessory->enhanceConfig();
    SetLabel("Name", accessory->HtmlName());
    ShowFullPicture(GetGameObject()->FindChild("Image"), accessory->FullImage());
    std::vector<PropPtr> props;
    // A handle that yields no attribute is dropped and later ones move up, so the list holds no
    // null entries and UpdatePropLabel can dereference each.
    if (row)
        for (const std::int32_t handle : row->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) props.push_back(std::move(prop));
    UpdatePropLabel(props);
    UpdateJewelCount(row ? row->slots() : 0);
    const EquipServices* services = Services();
    // Without the jewel service the list is empty, and ShowJewels still runs with it.
    const auto mounted = services && services->jewels
                             ? services->jewels->GetAccessoryJewels(accessory->Position())
                             : std::vector<std::shared_ptr<JewelItem>>{};
    ShowJewels(mounted);
    Core::Debugger::Log("AccessoryProp: accessory " + std::to_string(accessory->ItemId()) + " at level " +
                        std::to_string(accessory->Enhance()) + " opens " +
                        std::to_string(row ? row->slots() : 0) + " sockets with " +
                        std::to_string(mounted.size()) + " jewels");
}

} // namespace Vek::Module::Inventory

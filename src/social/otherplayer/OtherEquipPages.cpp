/*
 * Fills the four pages that show another player's equipment and accessories. Each InitData
 * receives the selected source, switches parts on or off by whether a piece or accessory is there,
 * then writes names, values and pictures through the helpers of the shared base class. Equipment
 * pages read the piece's own item model, while accessory pages look up a configuration row by item
 * id and enhance level and fall back to the accessory's own name without one. The gear argument is
 * not used by any of them.
 */
#include "social/otherplayer/OtherEquipPages.h"

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "items/accessories/AccessoryItem.h"
#include "items/accessories/AccessoryTableRows.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipTemperedView.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "social/otherplayer/OtherPlayerService.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <map>
#include <string>
#include <vector>

namespace Vek::Module::OtherPlayer {

namespace {

using Utils::Text;

// Handles that resolve to no property are skipped, so the size counts usable properties and
// callers may dereference every entry.
std::vector<Inventory::PropPtr> BaseProps(const Inventory::EquipmentItem& item) {
    std::vector<Inventory::PropPtr> props;
    if (item.baseProp)
        for (const std::int32_t handle : item.baseProp->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) props.push_back(std::move(prop));
    return props;
}

std::string Row(const char* name) { return std::string("info/") + name; }

// The accessory row of an item id at an enhance level, from the configuration.
const Inventory::AccessoryConfig* AccessoryRow(std::uint32_t itemId, int level) {
    Core::ConfigManager* configs = Core::ConfigManager::instance;
    const auto table = configs ? configs->GetConfig<std::int32_t, Inventory::AccessoryConfig>() : nullptr;
    // A negative level must stop here, since the unsigned cast below would turn it into a huge
    // offset.
    if (!table || level < 0) return nullptr;
    // Each enhance level lies 1000 ids further on: item 20015 at level 3 reads row 23015.
    return (*table)[static_cast<std::int32_t>(itemId + static_cast<std::uint32_t>(level) * 1000u)];
}

} // namespace

void OtherEquipProp::InitData(const OtherPlayerGear*, const OtherEquipSource& item) {
    // The filled_ flag lets the first call through even without a piece; source_ starts as null,
    // so the comparison alone would return before the armed and unarmed groups are set.
    if (filled_ && item.piece == source_) return;
    filled_ = true;
    source_ = item.piece;
    ShowPart("armedGroup", source_ != nullptr);
    ShowPart("unarmGroup", source_ == nullptr);
    if (!source_) return;
    Inventory::EquipmentItem& equipment = *source_->item;
    ShowPiece(equipment, "itemName");
    const std::vector<Inventory::PropPtr> base = BaseProps(equipment);
    const std::vector<Inventory::PropPtr>& enhance = equipment.EnhanceProp();
    // Shows or hides a name and value pair together; a hidden row returns before its texts are
    // written, so callers pass empty strings for it.
    const auto row = [this](int i, bool shown, const std::string& name, const std::string& value) {
        const std::string n = std::to_string(i);
        ShowPart(Row(("name" + n).c_str()).c_str(), shown);
        ShowPart(Row(("value" + n).c_str()).c_str(), shown);
        if (!shown) return;
        Label(Row(("name" + n).c_str()).c_str(), name);
        Label(Row(("value" + n).c_str()).c_str(), value);
    };
    // Only the first enhance property gets a row; without any, the row is hidden.
    const auto enhanceRow = [&](int i) {
        row(i, !enhance.empty(), enhance.empty() ? "" : Text(kEnhanceText) + enhance[0]->Name(),
            enhance.empty() ? "" : enhance[0]->ValueStr());
    };
    // With two or more base properties, the enhance row takes the second place and the rest
    // follow: three of them fill row 0, row 2 and row 3, since row i shows base[i - 1]. A fourth
    // would have no row.
    if (base.size() > 1) {
        row(0, true, Text(kBaseText) + base[0]->Name(), base[0]->ValueStr());
        enhanceRow(1);
        for (int i = 2; i <= 3; ++i) {
            const bool has = base.size() > static_cast<std::size_t>(i - 1);
            row(i, has, has ? base[static_cast<std::size_t>(i - 1)]->Name() : "",
                has ? base[static_cast<std::size_t>(i - 1)]->ValueStr() : "");
        }
    } else {
        // With at most one base property, grade and enhance level fill the first two rows, and row
        // 2 is hidden if there is none.
        row(0, true, Text(kGradeText), std::to_string(equipment.EquipGrade()));
        row(1, true, Text(kEnhanceLevelText), std::to_string(equipment.Enhance()));
        row(2, !base.empty(), base.empty() ? "" : Text(kBaseText) + base[0]->Name(),
            base.empty() ? "" : base[0]->ValueStr());
        enhanceRow(3);
    }
    Sockets(source_->jewels, equipment.EquipSocket());
}

void OtherEquipRefine::InitData(const OtherPlayerGear*, const OtherEquipSource& item) {
    const auto& piece = item.piece;
    ShowPart("labelUnarmed", piece == nullptr);
    for (const char* part : {"equipName", "battle", "itemImage"}) ShowPart(part, piece != nullptr);
    if (!piece) {
        ShowPart("unableLabel", false);
        ShowPart("titleText", false);
        return;
    }
    ShowPiece(*piece->item, "equipName");
    // Grade 5 shows the unable label and clears the rows; grade 6 is the first to show the title
    // and the attributes.
    const bool tempered = piece->item->EquipGrade() >= kTemperGrade;
    ShowPart("unableLabel", !tempered);
    ShowPart("titleText", tempered);
    Engine::GameObject* container = GetGameObject()->FindChild("container");
    if (tempered)
        Inventory::EquipTemperedView::UpdatePropPanel(props_, *piece->item, 0, false, container,
                                                      GetGameObject()->FindChild("cellTemplate"), false,
                                                      true);
    else
        Inventory::EquipTemperedView::ClearPropPanel(props_, container);
}

void OtherAccessoryProp::InitData(const OtherPlayerGear*, const OtherEquipSource& item) {
    const auto& accessory = item.accessory;
    for (const char* part : {"itemImage", "itemName", "darkness"}) ShowPart(part, accessory != nullptr);
    if (!accessory) {
        // The return below skips Sockets, so the six jewel icons are hidden by hand here.
        for (int i = 0; i < 6; ++i) ShowPart(("jewelIcons/" + std::to_string(i)).c_str(), false);
        return;
    }
    // The picture appears at once, whatever fade it was in.
    if (Engine::GameObject* image = GetGameObject()->FindChild("itemImage")) {
        // The tweeners are reset before the alpha is set, because a reset may put back a faded
        // starting value, which would otherwise undo the full alpha.
        for (Engine::UITweener* tween : image->GetComponents<Engine::UITweener>()) tween->ResetToBeginning();
        if (auto* widget = image->GetComponent<Engine::UIWidget>()) widget->alpha(1.f);
    }
    const Inventory::AccessoryConfig* row = AccessoryRow(accessory->itemId, accessory->enhance);
    Image("itemImage", row ? row->fullpic() : std::string());
    Label("itemName",
          row ? Utils::StringUtils::AddColor(row->accessoryName(), row->color()) : accessory->name);
    std::vector<Inventory::PropPtr> props;
    if (row)
        for (const std::int32_t handle : row->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) props.push_back(std::move(prop));
    // The first property is the main one and gets its own two labels; the others go to the lines
    // below.
    if (!props.empty()) {
        Label("mainPropValue", Props::PlusValue(props.front()->ValueStr()));
        Label("mainPropName", props.front()->Name());
    }
    for (int i = 0; i < kLines; ++i) {
        const auto at = static_cast<std::size_t>(i + 1);
        const std::string line = "propItems/" + std::to_string(i);
        ShowPart(line.c_str(), at < props.size());
        if (at < props.size())
            Label(line.c_str(), Text(kEnhanceText) + props[at]->Name() + " " + props[at]->ValueStr());
    }
    // Without a configuration row the slot count is unknown and passed as zero.
    Sockets(accessory->jewels, row ? row->slots() : 0);
}

void OtherAccessoryTemper::InitData(const OtherPlayerGear*, const OtherEquipSource& item) {
    const auto& accessory = item.accessory;
    if (!accessory) return;
    auto* ring = dynamic_cast<Inventory::AccessoryItem*>(accessory->item.get());
    // Static, so the reference chosen below stays valid when the item is not an AccessoryItem and
    // there is nothing to list.
    static const std::map<int, std::vector<Inventory::PropPtr>> kNoRefining;
    const auto& refining = ring ? ring->RefineProps() : kNoRefining;
    ShowPart("nullLabel", refining.empty());
    ShowPart("propObj", !refining.empty());
    // Line k shows the properties of refine key k, in the accessories' temper colours.
    const OtherPlayerServices* services = OtherPlayerServices::current;
    for (int k = 0; k < kLines; ++k) {
        std::string text;
        // Only keys 0 to 4 are looked up; a property under a higher key gets no line.
        if (const auto found = refining.find(k); found != refining.end())
            for (const Inventory::PropPtr& prop : found->second) {
                const int colour = services && services->temperColour ? services->temperColour(*prop) : 0;
                // Properties sharing a key go on one line, two spaces apart, each coloured on its
                // own; without the colour service the colour is 0.
                text += (text.empty() ? "" : "  ") +
                        Utils::StringUtils::AddColor(prop->Name() + " " + Props::PlusValue(prop->ValueStr()),
                                                     colour);
            }
        // Written even when empty, so a key without properties wipes the text of the accessory
        // shown before.
        Label(("propObj/" + std::to_string(k)).c_str(), text);
    }
    const Inventory::AccessoryConfig* row = AccessoryRow(accessory->itemId, accessory->enhance);
    Image("equipImage", row ? row->fullpic() : std::string());
    Label("equipName",
          row ? Utils::StringUtils::AddColor(row->accessoryName(), row->color()) : accessory->name);
    if (ring) BattlePoints(ring->BattlePoint());
}

} // namespace Vek::Module::OtherPlayer

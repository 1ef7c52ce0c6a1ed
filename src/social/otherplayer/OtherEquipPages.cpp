#include "social/otherplayer/OtherEquipPages.h"

#include "items/equipment/EquipmentItem.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"

#include <string>
#include <vector>

namespace Vek::Module::OtherPlayer {

namespace {

using Utils::Text;

std::vector<Inventory::PropPtr> BaseProps(const Inventory::EquipmentItem& item) {
    std::vector<Inventory::PropPtr> props;
    if (item.baseProp)
        for (const std::int32_t handle : item.baseProp->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) props.push_back(std::move(prop));
    return props;
}

std::string Row(const char* name) { return std::string("info/") + name; }

} // namespace

void OtherEquipProp::InitData(const OtherPlayerGear*, const OtherEquipSource& item) {
    if (filled_ && item.piece == source_) return;
    filled_ = true;
    source_ = item.piece;
    ShowPart("armedGroup", source_ != nullptr);
    ShowPart("unarmGroup", source_ == nullptr);
    if (!source_) return;
    Inventory::EquipmentItem& equipment = *source_->item;
    Label("itemName", equipment.FullName());
    Label("battlePoint", std::to_string(equipment.BattlePoint()));
    const std::vector<Inventory::PropPtr> base = BaseProps(equipment);
    const std::vector<Inventory::PropPtr>& enhance = equipment.EnhanceProp();
    const auto row = [this](int i, bool shown, const std::string& name, const std::string& value) {
        const std::string n = std::to_string(i);
        ShowPart(Row(("name" + n).c_str()).c_str(), shown);
        ShowPart(Row(("value" + n).c_str()).c_str(), shown);
        if (!shown) return;
        Label(Row(("name" + n).c_str()).c_str(), name);
        Label(Row(("value" + n).c_str()).c_str(), value);
    };
    const auto enhanceRow = [&](int i) {
        row(i, !enhance.empty(), enhance.empty() ? "" : Text(kEnhanceText) + enhance[0]->Name(),
            enhance.empty() ? "" : enhance[0]->ValueStr());
    };
    if (base.size() > 1) {
        row(0, true, Text(kBaseText) + base[0]->Name(), base[0]->ValueStr());
        enhanceRow(1);
        for (int i = 2; i <= 3; ++i) {
            const bool has = base.size() > static_cast<std::size_t>(i - 1);
            row(i, has, has ? base[static_cast<std::size_t>(i - 1)]->Name() : "",
                has ? base[static_cast<std::size_t>(i - 1)]->ValueStr() : "");
        }
    } else {
        row(0, true, Text(kGradeText), std::to_string(equipment.EquipGrade()));
        row(1, true, Text(kEnhanceLevelText), std::to_string(equipment.Enhance()));
        row(2, !base.empty(), base.empty() ? "" : Text(kBaseText) + base[0]->Name(),
            base.empty() ? "" : base[0]->ValueStr());
        enhanceRow(3);
    }
    Sockets(source_->jewels);
}

void OtherEquipRefine::InitData(const OtherPlayerGear*, const OtherEquipSource& item) {
    const auto& piece = item.piece;
    ShowPart("labelUnarmed", piece == nullptr);
    ShowPart("equipName", piece != nullptr);
    ShowPart("battlePoint", piece != nullptr);
    if (!piece) {
        ShowPart("unableLabel", false);
        ShowPart("titleText", false);
        return;
    }
    Label("equipName", piece->item->FullName());
    Label("battlePoint", std::to_string(piece->item->BattlePoint()));
    const bool tempered = piece->item->EquipGrade() >= kTemperGrade;
    ShowPart("unableLabel", !tempered);
    ShowPart("titleText", tempered);
    std::string lines;
    if (tempered)
        for (const Inventory::PropPtr& prop : piece->item->props)
            if (prop && !prop->Null) lines += prop->Name() + " " + prop->ValueStr() + "\n";
    Label("container", lines);
}

void OtherAccessoryProp::InitData(const OtherPlayerGear*, const OtherEquipSource& item) {
    const auto& accessory = item.accessory;
    for (const char* part : {"itemImage", "itemName", "darkness"}) ShowPart(part, accessory != nullptr);
    if (!accessory) {
        for (int i = 0; i < 6; ++i) ShowPart(("jewelIcons/" + std::to_string(i)).c_str(), false);
        return;
    }
    Label("itemName", accessory->name);
    Label("mainPropValue", "+" + std::to_string(accessory->enhance));
    Sockets(accessory->jewels);
}

void OtherAccessoryTemper::InitData(const OtherPlayerGear*, const OtherEquipSource& item) {
    const auto& accessory = item.accessory;
    if (!accessory) return;
    const bool empty = accessory->attrs.empty();
    ShowPart("nullLabel", empty);
    ShowPart("propObj", !empty);
    for (int k = 0; k < kLines; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) * 2;
        const std::string text =
            at + 1 < accessory->attrs.size()
                ? std::to_string(accessory->attrs[at]) + " " + std::to_string(accessory->attrs[at + 1])
                : "";
        Label(("propObj/" + std::to_string(k)).c_str(), text);
    }
    Label("equipName", accessory->name);
}

} // namespace Vek::Module::OtherPlayer

#include "ui/template/UiConfigRows.h"

#include "data/config/ConfigManager.h"
#include "proto/Codec.h"
#include "proto/MessageDescriptor.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/sysmsg/MessageData.h"

namespace Vek::Module::UI {

namespace PB = Core::PB;

namespace {
template <class T>
constexpr Core::RowClassInfo Info() {
    return {Core::ConfigRow<T>::fullName, Core::ConfigRow<T>::path.assetName, &T::kDescriptor,
            [](const PB::Message& row) { return std::to_string(Core::ConfigRow<T>::KeyOf(static_cast<const T&>(row))); }};
}
} // namespace

std::span<const Core::RowClassInfo> UiConfigRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Info<PB::MenuConfig>(), Info<PB::MessageData>()};
    return kClasses;
}

void RegisterUiConfigs(Core::ConfigManager& manager) {
    manager.Register<PB::MenuConfig>();
    manager.Register<PB::MessageData>();
}

PB::MenuConfig ToMenuRow(const MenuConfig& row) {
    PB::MenuConfig out;
    out.menuId(row.menuId);
    out.name(row.name);
    out.openLevel(row.openLevel);
    out.showType(row.showType);
    out.stackMutexId(row.stackMutexId);
    out.moduleId(row.moduleId);
    out.prefabName(row.prefabName);
    out.path(row.path);
    out.isShowMainUI(row.isShowMainUI);
    out.isShowUserBoard(row.isShowUserBoard);
    out.moneyBoardIds = row.moneyBoardIds.value_or(std::vector<std::int32_t>{});
    out.menuBoardIds = row.menuBoardIds.value_or(std::vector<std::int32_t>{});
    out.posType(row.posType);
    out.posSortId(row.posSortId);
    out.assetName(row.assetName);
    out.destroyType(row.destroyType);
    out.isPreLoad(row.isPreLoad);
    out.isUnLoadAsset(row.isUnLoadAsset);
    out.sysmsgId(row.sysmsgId);
    out.isLua(row.isLua);
    out.imperialCityId(row.imperialCityId);
    return out;
}

MenuConfig FromMenuRow(const PB::MenuConfig& row) {
    MenuConfig out;
    out.menuId = row.menuId();
    out.name = row.name();
    out.openLevel = row.openLevel();
    out.showType = row.showType();
    out.stackMutexId = row.stackMutexId();
    out.moduleId = row.moduleId();
    out.prefabName = row.prefabName();
    out.path = row.path();
    out.isShowMainUI = row.isShowMainUI();
    out.isShowUserBoard = row.isShowUserBoard();
    if (out.isShowMainUI) {
        out.moneyBoardIds = row.moneyBoardIds;
        out.menuBoardIds = row.menuBoardIds;
    }
    out.posType = row.posType();
    out.posSortId = row.posSortId();
    out.assetName = row.assetName();
    out.destroyType = row.destroyType();
    out.isPreLoad = row.isPreLoad();
    out.isUnLoadAsset = row.isUnLoadAsset();
    out.sysmsgId = row.sysmsgId();
    out.isLua = row.isLua();
    out.imperialCityId = row.imperialCityId();
    return out;
}

Sysmsg::MessageData FromMessageRow(const PB::MessageData& row) {
    Sysmsg::MessageData out;
    out.id = row.id();
    out.level = row.level();
    out.type = row.type();
    out.content = row.content();
    out.isWaring = row.isWaring();
    out.preStr = row.preStr();
    out.chatFix = row.chatFix();
    out.nationWarSiege = row.nationWarSiege();
    out.nationWarWorld = row.nationWarWorld();
    return out;
}

std::vector<PB::Bytes> MenuRowsFromText(std::string_view text, std::vector<std::string>& problems) {
    auto table = MenuConfigTable::ParseCsvText(text, &problems);
    std::vector<PB::Bytes> rows;
    for (const MenuConfig* row : table->Values()) rows.push_back(PB::Encode(ToMenuRow(*row)));
    return rows;
}

} // namespace Vek::Module::UI

#include "ui/template/UiConfigRows.h"

#include "data/config/ConfigManager.h"
#include "proto/Codec.h"
#include "proto/MessageDescriptor.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/sysmsg/MessageData.h"

namespace Vek::Module::UI {

namespace PB = Core::PB;

std::span<const Core::RowClassInfo> UiConfigRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<PB::MenuConfig>(),
                                                  Core::RowClassInfoOf<PB::MessageData>()};
    return kClasses;
}

void RegisterUiConfigs(Core::ConfigManager& manager) { manager.Register<PB::MessageData>(); }

// The fields a menu row and the framework's row share, under the same name on both
// sides; the two board lists are copied apart, since the framework's are optional.
// The formatter folds these lists differently on each pass, so it leaves them alone.
// clang-format off
#define VEK_MENU_SCALAR_FIELDS(FIELD) \
    FIELD(menuId) FIELD(name) FIELD(openLevel) FIELD(showType) FIELD(stackMutexId) FIELD(moduleId) \
    FIELD(prefabName) FIELD(path) FIELD(isShowMainUI) FIELD(isShowUserBoard) FIELD(posType) \
    FIELD(posSortId) FIELD(assetName) FIELD(destroyType) FIELD(isPreLoad) FIELD(isUnLoadAsset) \
    FIELD(sysmsgId) FIELD(isLua) FIELD(imperialCityId)

// The fields a system-message row and the framework's message share.
#define VEK_MESSAGE_FIELDS(FIELD) \
    FIELD(id) FIELD(level) FIELD(type) FIELD(content) FIELD(isWaring) FIELD(preStr) FIELD(chatFix) \
    FIELD(nationWarSiege) FIELD(nationWarWorld)
// clang-format on

#define VEK_TO_ROW(field) out.field(row.field);
#define VEK_FROM_ROW(field) out.field = row.field();

PB::MenuConfig ToMenuRow(const MenuConfig& row) {
    PB::MenuConfig out;
    VEK_MENU_SCALAR_FIELDS(VEK_TO_ROW)
    out.moneyBoardIds = row.moneyBoardIds.value_or(std::vector<std::int32_t>{});
    out.menuBoardIds = row.menuBoardIds.value_or(std::vector<std::int32_t>{});
    return out;
}

MenuConfig FromMenuRow(const PB::MenuConfig& row) {
    MenuConfig out;
    VEK_MENU_SCALAR_FIELDS(VEK_FROM_ROW)
    if (out.isShowMainUI) {
        out.moneyBoardIds = row.moneyBoardIds;
        out.menuBoardIds = row.menuBoardIds;
    }
    return out;
}

Sysmsg::MessageData FromMessageRow(const PB::MessageData& row) {
    Sysmsg::MessageData out;
    VEK_MESSAGE_FIELDS(VEK_FROM_ROW)
    return out;
}

#undef VEK_TO_ROW
#undef VEK_FROM_ROW
#undef VEK_MESSAGE_FIELDS
#undef VEK_MENU_SCALAR_FIELDS

std::vector<PB::Bytes> MenuRowsFromText(std::string_view text, std::vector<std::string>& problems) {
    auto table = MenuConfigTable::ParseCsvText(text, &problems);
    std::vector<PB::Bytes> rows;
    for (const MenuConfig* row : table->Values()) rows.push_back(PB::Encode(ToMenuRow(*row)));
    return rows;
}

} // namespace Vek::Module::UI

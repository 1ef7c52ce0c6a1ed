/*
 * Converts configuration rows into the menu and system-message tables on first request and keeps
 * the result.
 */
#include "ui/template/ConfigTableSources.h"

#include "data/config/ConfigManager.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/sysmsg/SysmsgTable.h"
#include "ui/template/UiConfigRows.h"

namespace Vek::Module::UI {

namespace PB = Core::PB;

MenuConfigSource::MenuConfigSource(Core::ConfigManager& config) : config_(config) {}
// Defaulted here, where the table's type is complete, because the header only declares it and
// `unique_ptr` needs the full type to delete it.
MenuConfigSource::~MenuConfigSource() = default;

IMenuConfigSource* MenuConfigSource::Table() {
    if (table_) return table_.get();
    auto rows = config_.GetConfig<std::int32_t, PB::MenuConfig>();
    // Nothing is kept on this path, so a later call asks again; building from an unfinished set
    // would freeze a partial table.
    if (!rows || !rows->Done()) return nullptr;
    table_ = std::make_unique<MenuConfigTable>();
    rows->Each([this](const PB::MenuConfig& row) { table_->Add(FromMenuRow(row)); });
    return table_.get();
}

SysmsgTableSource::SysmsgTableSource(Core::ConfigManager& config) : config_(config) {}
SysmsgTableSource::~SysmsgTableSource() = default;

const Sysmsg::SysmsgTable* SysmsgTableSource::Table() {
    if (table_) return table_.get();
    auto rows = config_.GetConfig<std::int32_t, PB::MessageData>();
    if (!rows || !rows->Done()) return nullptr;
    table_ = std::make_unique<Sysmsg::SysmsgTable>();
    rows->Each([this](const PB::MessageData& row) { table_->Add(FromMessageRow(row)); });
    return table_.get();
}

} // namespace Vek::Module::UI

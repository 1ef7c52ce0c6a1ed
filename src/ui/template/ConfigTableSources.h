#pragma once
// The menu and system-message tables as the window manager and the system-message
// manager read them, made from the configuration manager's "menu" and "sysmsg" tables
// on first use (and again while those are not loaded yet).

#include <memory>

namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Module::Sysmsg {
class SysmsgTable;
}

namespace Vek::Module::UI {

class IMenuConfigSource;
class MenuConfigTable;

class MenuConfigSource {
public:
    explicit MenuConfigSource(Core::ConfigManager& config);
    ~MenuConfigSource();
    // The table, or null while the configuration bundle is not loaded. Made once; the
    // window manager's own changes to its rows stay (the table is stable on reload).
    IMenuConfigSource* Table();

private:
    Core::ConfigManager& config_;
    std::unique_ptr<MenuConfigTable> table_;
};

class SysmsgTableSource {
public:
    explicit SysmsgTableSource(Core::ConfigManager& config);
    ~SysmsgTableSource();
    // The table, or null while the configuration bundle is not loaded.
    const Sysmsg::SysmsgTable* Table();

private:
    Core::ConfigManager& config_;
    std::unique_ptr<Sysmsg::SysmsgTable> table_;
};

} // namespace Vek::Module::UI

#pragma once
// Imperial decrees: the announcements of one feature step, for every faction or for
// one, taken from the "imperial_decree" table and shown in the decree window (menu
// 176, a window of the nation war). The scripts call it with feature, step, faction.

#include "core/Hook.h"
#include "data/config/ConfigRow.h"
#include "nationwar/tasks/INationWarIDQuest.h"
#include "proto/ImperialDecreeConfig.h"
#include "ui/framework/MenuChangeVO.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

VEK_CONFIG_ROW(ImperialDecreeConfig, "Vek.Module", "imperial_decree", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::LordInfo {

// One decree as the decree window reads its entries.
class ImperialDecreeVO final : public NationWar::INationWarIDQuest {
public:
    // Copies the texts: the window may outlive a reload of the table.
    static constexpr const char* kDefaultIcon = "Quest_Icon_1";
    explicit ImperialDecreeVO(const Core::PB::ImperialDecreeConfig& row)
        : name_(row.name()),
          dec_(row.dec()),
          icon_(row.iconAssetsSpecified() ? row.iconAssets() : kDefaultIcon) {}
    std::string name() const override { return name_; }
    std::string describes() const override { return dec_; }
    std::string iconAssets() const override { return icon_; }

private:
    std::string name_, dec_, icon_;
};

// The decree window's list of entries.
using DecreeList = std::vector<std::shared_ptr<const NationWar::INationWarIDQuest>>;

class ImperialDecreeManager {
public:
    static constexpr int kDecreeMenu = 176;

    // Set by the wiring; tests set their own.
    static inline Core::Hook<Core::ConfigManager*> configManager{"ImperialDecreeManager.configManager"};
    static inline Core::Hook<UI::MenuManager*> menuManager{"ImperialDecreeManager.menuManager"};

    // The rows of the feature step that the faction sees, in table order.
    static DecreeList Decrees(int feature, int step, int faction);
    // The decree window's three parameters: the entries, the point it starts from and the
    // step, whose text names the window's title picture.
    static UI::Parameters WindowParameters(int feature, int step, int faction);
    static void OpenImperialDecree(int feature, int step, int faction);
};

void RegisterLordTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> LordTableRowClasses();

} // namespace Vek::Module::LordInfo

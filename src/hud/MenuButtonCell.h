#pragma once
// One feature button of the HUD's menu board: its icon and name from the menu row,
// the mark pictures features raised for its menu, and what a touch opens.

#include "engine/inject/Signal.h"
#include "hud/MainUIModel.h"
#include "ui/framework/MView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::UI {
class MenuManager;
struct MenuConfig;
} // namespace Vek::Module::UI

namespace Vek::Module::MainUI {

struct HudServices;
class MainUIService;

// One mark picture on a button. Its kind is read from the object's name (the enum
// name: "RedPoint", "WordNew", ...) unless set in code.
class MenuButtonMarkCell : public Engine::CloneableComponent<MenuButtonMarkCell, UI::MView> {
public:
    MenuButtonMark mark = MenuButtonMark::None;
    std::string_view TypeName() const override { return "MenuButtonMarkCell"; }
    // The kind a mark object of this name shows; None for other names.
    static MenuButtonMark MarkOfName(std::string_view name);
    // Shows or hides the mark and its holder (the parent object) together.
    void SetShown(bool shown);

protected:
    void Awake() override;
};

class MenuButtonCell : public Engine::CloneableComponent<MenuButtonCell, UI::MView> {
public:
    static constexpr std::int32_t kOpenActivity = 146;
    static constexpr std::int32_t kGuild = 100;
    static constexpr std::int32_t kGuildList = 102;
    static constexpr const char* kNameLabelPath = "Name";
    static constexpr const char* kClickSound = "audio_common_menubutton";

    MenuButtonCell() = default;
    MenuButtonCell(const MenuButtonCell& other);

    // Collaborators: the window manager and the service, plus the shared set that
    // answers what the guild button asks (has a guild; the guild war decides what opens).
    UI::MenuManager* menuManager = nullptr;
    MainUIService* service = nullptr;
    HudServices* services = nullptr;

    bool playAudio = true;
    std::function<void(std::int32_t menuId)> OnClickHandler;

    const UI::MenuConfig* Config() const { return config_; }
    void Config(const UI::MenuConfig* config) { config_ = config; }
    const std::string& ButtonName() const { return buttonName_; }
    void ButtonName(std::string name);

    void Init() override;
    void UpdateView();
    void UpdateMarkCells();
    void OnClick();
    void OnPress(bool isDown);

    Engine::UISprite* Icon() const { return icon_; }
    Engine::UILabel* NameLabel() const { return nameLabel_; }
    const std::vector<MenuButtonMarkCell*>& MarkCells() const { return markCells_; }

    void AddListeners() override;
    void RemoveListeners() override;
    std::string_view TypeName() const override { return "MenuButtonCell"; }

protected:
    void Awake() override;

private:
    void ShowName();

    const UI::MenuConfig* config_ = nullptr;
    Engine::UISprite* icon_ = nullptr;
    Engine::UILabel* nameLabel_ = nullptr;
    std::string buttonName_;
    std::vector<MenuButtonMarkCell*> markCells_;
    Engine::ListenerId markListener_ = 0;
};

} // namespace Vek::Module::MainUI

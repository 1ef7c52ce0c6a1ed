#pragma once
// A button for one window of the menu table: it takes its look from the menu row and
// reports clicks with that row; the feature decides what a click opens. Its record is
// the menu id, so a fixed list of ints fills a row of buttons.

#include "ui/framework/MView.h"
#include "ui/framework/MenuChangeVO.h"
#include "widgets/controls/ISource.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Vek::Engine {
class UISprite;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::UI {
class MenuManager;
struct MenuConfig;
} // namespace Vek::Module::UI

namespace Vek::Module::Widgets {

class CommonMenuButton : public Engine::CloneableComponent<CommonMenuButton, UI::MView>, public ISource<int> {
public:
    CommonMenuButton() = default;
    CommonMenuButton(const CommonMenuButton& other);

    UI::MenuManager* menuManager = nullptr; // injected
    bool isAutoSkin = true;
    bool isAutoSnap = false;
    bool isOnClick = false;
    Engine::UISprite* buttonSprite = nullptr;
    Engine::UILabel* nameLabel = nullptr;
    std::function<void(const UI::MenuConfig*)> OnButtonClick;

    void source(const int& menuId) override;
    const int& source() const override { return menuId_; }
    const std::string& ButtonName() const { return buttonName_; }
    void ButtonName(std::string name);
    const UI::MenuConfig* Config();

    void updateView();
    void OpenMenu();
    void OpenMenuCache();
    void OpenMenuByVO(UI::MenuChangeVOPtr request);
    void OpenMenuCacheByVO(UI::MenuChangeVOPtr request);
    void OnClick();

    void Init() override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    const UI::MenuConfig* Lookup() const;
    void ShowName();

    int menuId_ = 0;
    std::string buttonName_;
    const UI::MenuConfig* config_ = nullptr;
};

} // namespace Vek::Module::Widgets

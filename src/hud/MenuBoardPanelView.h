#pragma once
// The HUD's menu board: one button per menu row that has a place, shown in six areas
// along the screen's edges for the menus the current window asks for, with the fold
// button and a strip of the newest chat lines.

#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class TweenPosition;
class UIPlayTween;
class UITable;
class UIWidget;
} // namespace Vek::Engine
namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::MainUI {

struct HudServices;
class MainUIService;
class MenuBoardPanelMediator;
class MenuButtonCell;
class SpeedChat;

// A chat message as the strip needs it.
struct SpeedChatMessage {
    std::int64_t index = 0; // larger is newer
    int channel = 0;        // world 0, country 1, guild 2, personal 3
    bool isNotice = false;
    int faction = 0;
    std::string chatStr;
};

class MenuBoardPanelView : public Engine::CloneableComponent<MenuBoardPanelView, UI::MView> {
public:
    static constexpr std::int32_t kAnniversaryMenu = 755;
    static constexpr std::int32_t kAnniversaryWTMenu = 815;
    static constexpr int kWorldChannel = 0;
    static constexpr int kLinesShown = 3;
    // Areas by the row's place: 1 bottom, 2 top, 3 left, 4 right, 5 bottom-left,
    // 6 top-right; rows placed 7 to 9 get a button that is never shown.
    static constexpr int kAreaCount = 6;
    static constexpr int kMaxButtonPlace = 9;
    static constexpr std::array<const char*, kAreaCount> kAreaPaths{"Bottom", "Top",        "Left",
                                                                    "Right",  "BottomLeft", "TopRight"};
    static constexpr const char* kButtonTemplatePath = "ButtonTemplate";
    static constexpr const char* kHideButtonPath = "HideButton";
    static constexpr const char* kChatStripPath = "ChatStrip";
    static constexpr const char* kChatTablePath = "ChatStrip/Lines";

    MenuBoardPanelView() = default;
    MenuBoardPanelView(const MenuBoardPanelView& other);
    ~MenuBoardPanelView() override;

    // Collaborators: the service and the window manager, and the shared set that answers
    // the chat strip's lines and voice muting, the new-line notice, and whether the
    // advice and anniversary buttons show.
    MainUIService* service = nullptr;
    UI::MenuManager* menuManager = nullptr;
    HudServices* services = nullptr;

    int gap = 5;

    void Init() override;
    void UpdateView(const std::optional<std::vector<std::int32_t>>& ids);
    void UpdateShrink();
    MenuButtonCell* FindCell(std::int32_t menuId) const;
    void chatMsgChange();
    void OnHideButtonClick();
    void OnBottomShrinkFinish();
    void OnRightShrinkFinish();
    void OnButtonShrinkFinish();

    // Local positions of the buttons of one area (place 1..6) in list order, for
    // buttons of the given whole-number sizes.
    static std::vector<Engine::Vector3> AreaPositions(int posType,
                                                      const std::vector<std::pair<int, int>>& sizes, int gap);

    const std::vector<MenuButtonCell*>& AllCells() const { return allCells_; }
    const std::vector<MenuButtonCell*>& AreaCells(int posType) const {
        return this->*kAreaMembers[posType - 1].cells;
    }
    Engine::GameObject* HideButton() const;
    Engine::GameObject* Area(int posType) const;
    const std::vector<SpeedChat*>& SpeedChats() const { return speedChat_; }

    void AddListeners() override;
    void RemoveListeners() override;
    std::string_view TypeName() const override { return "MenuBoardPanelView"; }

protected:
    void Awake() override;

private:
    void MakeAllCells();
    void PlaceArea(int posType);
    bool MayShow(std::int32_t menuId) const;
    void ShowChatStrip(bool shown);
    bool IsShrink() const;

    bool isHadInitAllCells_ = false;
    std::vector<MenuButtonCell*> allCells_;
    // The six areas: their containers and the buttons each shows for the current window.
    Engine::GameObject* bottomContainer_ = nullptr;
    Engine::GameObject* topContainer_ = nullptr;
    Engine::GameObject* leftContainer_ = nullptr;
    Engine::GameObject* rightContainer_ = nullptr;
    Engine::GameObject* bottomLeftContainer_ = nullptr;
    Engine::GameObject* topRightContainer_ = nullptr;
    std::vector<MenuButtonCell*> bottomMenuCells_;
    std::vector<MenuButtonCell*> topMenuCells_;
    std::vector<MenuButtonCell*> leftMenuCells_;
    std::vector<MenuButtonCell*> rightMenuCells_;
    std::vector<MenuButtonCell*> bottomLeftMenuCells_;
    std::vector<MenuButtonCell*> topRightMenuCells_;
    struct AreaMembers {
        Engine::GameObject* MenuBoardPanelView::*container;
        std::vector<MenuButtonCell*> MenuBoardPanelView::*cells;
    };
    // Area posType - 1's members, in the order of kAreaPaths.
    static const std::array<AreaMembers, kAreaCount> kAreaMembers;
    Engine::GameObject* Container(int posType) const { return this->*kAreaMembers[posType - 1].container; }
    Engine::GameObject* buttonTemplate_ = nullptr;
    Engine::GameObject* hideButton_ = nullptr;
    Engine::GameObject* chatLatestMsgBg_ = nullptr;
    Engine::UITable* speedTable_ = nullptr;
    std::vector<SpeedChat*> speedChat_;
    Engine::UIPlayTween* bottomPlayTween_ = nullptr;
    Engine::UIPlayTween* rightPlayTween_ = nullptr;
    Engine::UIPlayTween* buttonPlayTween_ = nullptr;
    Engine::TweenPosition* bottomTween_ = nullptr;
    Engine::TweenPosition* rightTween_ = nullptr;
    // Paired with the board while it listens.
    std::unique_ptr<MenuBoardPanelMediator> mediator_;
};

// Refreshes the board's chat strip on every new chat line while the board listens.
class MenuBoardPanelMediator {
public:
    MenuBoardPanelMediator(MenuBoardPanelView& view, Engine::Signal<>& chatInsertNewMsgSignal);
    ~MenuBoardPanelMediator();
    MenuBoardPanelMediator(const MenuBoardPanelMediator&) = delete;
    MenuBoardPanelMediator& operator=(const MenuBoardPanelMediator&) = delete;

private:
    Engine::Ref<MenuBoardPanelView> view_;
    Engine::Signal<>& chatInsertNewMsgSignal_;
    Engine::ListenerId chatListener_ = 0;
};

} // namespace Vek::Module::MainUI

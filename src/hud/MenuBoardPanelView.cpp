/*
 * Builds one hidden button per placed menu row, then shows and lays out the ones a window asks
 * for. UpdateView drives it: it runs Init, makes the buttons on first use, sorts the requested
 * ones into six area lists, places them and applies the fold state. That state lives in the
 * service's model, so the fold button flips it there and the tween callbacks read it back. The
 * chat strip is refreshed by UpdateView and, while listeners are attached, by a mediator on new
 * chat lines.
 */
#include "hud/MenuBoardPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "hud/HudServices.h"
#include "hud/MainUIService.h"
#include "hud/MenuButtonCell.h"
#include "hud/SpeedChat.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"

#include <algorithm>

namespace Vek::Module::MainUI {
namespace {

using Engine::Vector3;

// One row of the placement table: whether the area runs from its last button, and
// the position and advance of a button of half-size (hw, hh) after `sum`.
struct AreaRule {
    // Areas that grow away from their last button need this, because the offset of an earlier
    // button depends on the sizes of those after it.
    bool fromLast;
    Vector3 (*position)(int hw, int hh, int sum);
    int (*advance)(int w, int h, int gap);
};

int AdvanceByWidth(int w, int, int gap) { return w + gap; }

// Entry n belongs to place n + 1, the same order as kAreaPaths and kAreaMembers; reordering one
// table means reordering all three.
constexpr std::array<AreaRule, MenuBoardPanelView::kAreaCount> kAreaRules{{
    // bottom: ends at the container's right edge, first button leftmost
    {true,
     [](int hw, int hh, int sum) {
         return Vector3{float(-hw - sum), float(hh + 5), 0.f};
     },
     AdvanceByWidth},
    // top
    {false,
     [](int hw, int hh, int sum) {
         return Vector3{float(hw + sum), float(-hh), 0.f};
     },
     AdvanceByWidth},
    // left: a column downwards, buttons overlapping by 2
    {false,
     [](int hw, int hh, int sum) {
         // Two buttons 50 high get y = -25 and, after an advance of 48, y = -73, so the second
         // one's top at -48 lies 2 above the first one's bottom at -50.
         return Vector3{float(hw), float(-hh - sum), 0.f};
     },
     [](int, int h, int) { return h - 2; }},
    // right: a column upwards, first button on top
    {true,
     [](int hw, int hh, int sum) {
         // Two buttons 50 high with a gap of 5 put the last at y = 25 and the first at y = 80.
         return Vector3{float(-hw), float(sum + hh), 0.f};
     },
     [](int, int h, int gap) { return h + gap; }},
    // bottom-left
    {false,
     [](int hw, int hh, int sum) {
         return Vector3{float(sum + hw), float(hh + 10), 0.f};
     },
     AdvanceByWidth},
    // top-right: grows leftwards
    {false,
     [](int hw, int hh, int sum) {
         return Vector3{float(-hw - sum), float(-hh), 0.f};
     },
     AdvanceByWidth},
}};

} // namespace

// Defined here, where MenuBoardPanelMediator is a complete type, because the unique_ptr member has
// to delete one.
MenuBoardPanelView::~MenuBoardPanelView() = default;

// Copies the collaborators and the gap but no containers, cells, tweens or mediator. Those point
// into the other board's objects, and the copy must find its own in Init.
MenuBoardPanelView::MenuBoardPanelView(const MenuBoardPanelView& other)
    : CloneableComponent(other),
      service(other.service),
      menuManager(other.menuManager),
      services(other.services),
      gap(other.gap) {}

// Looks the button up by path, because hideButton_ is not filled until Init.
void MenuBoardPanelView::Awake() {
    MView::Awake();
    if (Engine::GameObject* hide = GetGameObject()->FindChild(kHideButtonPath))
        Engine::UIEventListener::Get(hide)->onClick = {[this](Engine::GameObject*) { OnHideButtonClick(); },
                                                       this, "OnHideButtonClick"};
}

// Results keep the order of sizes even when the walk runs backwards. For the bottom area with
// sizes 80x60 and 100x60 and a gap of 5, the last button gets (-50, 35), sum becomes 105, and the
// first gets (-145, 35). An unknown place gives zero positions, one per size.
std::vector<Vector3> MenuBoardPanelView::AreaPositions(int posType,
                                                       const std::vector<std::pair<int, int>>& sizes,
                                                       int gap) {
    std::vector<Vector3> positions(sizes.size());
    if (posType < 1 || posType > kAreaCount) return positions;
    const AreaRule& rule = kAreaRules[posType - 1];
    int sum = 0;
    for (std::size_t n = 0; n < sizes.size(); ++n) {
        std::size_t i = rule.fromLast ? sizes.size() - 1 - n : n;
        auto [w, h] = sizes[i];
        // Halves are whole numbers, so an odd width of 81 counts as 40 here, while the advance
        // still uses the full 81.
        positions[i] = rule.position(w / 2, h / 2, sum);
        sum += rule.advance(w, h, gap);
    }
    return positions;
}

// Pointers to members let one shared table serve all boards, so Init, UpdateView and PlaceArea can
// loop over the areas instead of naming them.
const std::array<MenuBoardPanelView::AreaMembers, MenuBoardPanelView::kAreaCount>
    MenuBoardPanelView::kAreaMembers{{
        {&MenuBoardPanelView::bottomContainer_, &MenuBoardPanelView::bottomMenuCells_},
        {&MenuBoardPanelView::topContainer_, &MenuBoardPanelView::topMenuCells_},
        {&MenuBoardPanelView::leftContainer_, &MenuBoardPanelView::leftMenuCells_},
        {&MenuBoardPanelView::rightContainer_, &MenuBoardPanelView::rightMenuCells_},
        {&MenuBoardPanelView::bottomLeftContainer_, &MenuBoardPanelView::bottomLeftMenuCells_},
        {&MenuBoardPanelView::topRightContainer_, &MenuBoardPanelView::topRightMenuCells_},
    }};

// UpdateView calls this each time; the guard stops the finish callbacks further down from being
// appended twice.
void MenuBoardPanelView::Init() {
    if (IsHadInited()) return;
    MView::Init();
    // Collaborators set beforehand win; the shared set just fills the gaps.
    if (services == nullptr) services = HudServices::current;
    if (services) {
        if (service == nullptr) service = services->mainUIService;
        if (menuManager == nullptr) menuManager = services->menuManager;
    }
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kAreaCount; ++i) this->*kAreaMembers[i].container = self->FindChild(kAreaPaths[i]);
    buttonTemplate_ = self->FindChild(kButtonTemplatePath);
    hideButton_ = self->FindChild(kHideButtonPath);
    chatLatestMsgBg_ = self->FindChild(kChatStripPath);
    // A touch on the latest lines opens the chat window.
    if (chatLatestMsgBg_)
        Engine::UIEventListener::Get(chatLatestMsgBg_)->onClick = {
            // Fetches the menu manager at the click through its static instance, not through this
            // board's own pointer.
            [](Engine::GameObject*) {
                if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(UI::MenuType::Chat);
            },
            this, "OnChatStripClick"};
    if (Engine::GameObject* table = self->FindChild(kChatTablePath)) {
        speedTable_ = table->GetComponent<Engine::UITable>();
        speedChat_ = table->GetComponentsInChildren<SpeedChat>(true);
    }
    // The three play-tweens of the fold button, told apart by the object they drive.
    if (hideButton_) {
        for (Engine::UIPlayTween* play : hideButton_->GetComponents<Engine::UIPlayTween>()) {
            // A play-tween without a target drives its own object, which here is the fold button.
            Engine::GameObject* target = play->tweenTarget ? play->tweenTarget.Get() : hideButton_;
            if (target == bottomContainer_)
                bottomPlayTween_ = play;
            else if (target == rightContainer_)
                rightPlayTween_ = play;
            else if (target == hideButton_)
                buttonPlayTween_ = play;
        }
        auto finish = [this](Engine::UIPlayTween* play, void (MenuBoardPanelView::*method)(),
                             const char* name) {
            // Appended, so callbacks already on the play-tween stay in place.
            if (play) play->onFinished.push_back({[this, method] { (this->*method)(); }, this, name});
        };
        finish(bottomPlayTween_, &MenuBoardPanelView::OnBottomShrinkFinish, "OnBottomShrinkFinish");
        finish(rightPlayTween_, &MenuBoardPanelView::OnRightShrinkFinish, "OnRightShrinkFinish");
        finish(buttonPlayTween_, &MenuBoardPanelView::OnButtonShrinkFinish, "OnButtonShrinkFinish");
    }
    if (bottomContainer_) bottomTween_ = bottomContainer_->GetComponent<Engine::TweenPosition>();
    if (rightContainer_) rightTween_ = rightContainer_->GetComponent<Engine::TweenPosition>();
    // The fold tweens run only when the fold button plays them.
    for (Engine::TweenPosition* tween : {bottomTween_, rightTween_})
        if (tween) tween->SetEnabled(false);
    allCells_.clear();
}

// Runs once per board, on the first UpdateView. The buttons stay hidden children of the board
// until PlaceArea moves them into an area.
void MenuBoardPanelView::MakeAllCells() {
    // Raised before the checks, so a board without a table or template ends up with no cells and
    // does not try again.
    isHadInitAllCells_ = true;
    UI::IMenuConfigSource* table = menuManager ? menuManager->MenuConfigSet() : nullptr;
    if (table == nullptr || buttonTemplate_ == nullptr) return;
    for (UI::MenuConfig* row : table->Values()) {
        if (row->PosType() < 1 || row->PosType() > kMaxButtonPlace) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(*buttonTemplate_, GetGameObject());
        copy->SetName("Menu" + std::to_string(row->menuId));
        copy->SetLocalPosition({});
        copy->SetLocalEulerAngles({});
        copy->SetLocalScale(Vector3::One());
        copy->SetActive(true);
        MenuButtonCell* cell = copy->GetComponent<MenuButtonCell>();
        // A template without a cell component yields nothing usable, so the copy is destroyed and
        // does not linger under the board.
        if (cell == nullptr) {
            Engine::Object::Destroy(copy);
            continue;
        }
        // Collaborators go in before Config and UpdateView, which are the first calls to work on
        // the cell.
        if (cell->menuManager == nullptr) cell->menuManager = menuManager;
        if (cell->service == nullptr) cell->service = service;
        if (cell->services == nullptr) cell->services = services;
        cell->Config(row);
        cell->UpdateView();
        // The copy is active just while its cell is being configured.
        copy->SetActive(false);
        allCells_.push_back(cell);
    }
}

// The three special menus are hidden unless their hook exists and answers true, so a missing
// service hides them. Other menus pass.
bool MenuBoardPanelView::MayShow(std::int32_t menuId) const {
    auto flag = [this](Core::Hook<bool()> HudServices::*shows) {
        return services && (services->*shows) && (services->*shows)();
    };
    if (menuId == UI::MenuId(UI::MenuType::Advice)) return flag(&HudServices::adviceIsShowMenuButton);
    if (menuId == kAnniversaryMenu) return flag(&HudServices::anniversaryIsShowMenuButton);
    if (menuId == kAnniversaryWTMenu) return flag(&HudServices::anniversaryIsShowWTMenuButton);
    return true;
}

// Muting follows the strip: hiding it mutes the chat audio, and showing it lifts the mute.
void MenuBoardPanelView::ShowChatStrip(bool shown) {
    if (chatLatestMsgBg_) chatLatestMsgBg_->SetActive(shown);
    if (services && services->chatAudioMute) services->chatAudioMute(!shown);
}

// No list and an empty list act alike: buttons, fold button and chat strip are all hidden, and the
// layout is skipped.
void MenuBoardPanelView::UpdateView(const std::optional<std::vector<std::int32_t>>& ids) {
    Init();
    if (!isHadInitAllCells_) MakeAllCells();
    // Starts from everything hidden, so a button shown for the previous window disappears unless
    // PlaceArea switches it on again.
    for (MenuButtonCell* cell : allCells_) cell->GetGameObject()->SetActive(false);
    if (hideButton_) hideButton_->SetActive(false);

    const bool chat =
        ids && std::find(ids->begin(), ids->end(), UI::MenuId(UI::MenuType::Chat)) != ids->end();
    // Comes before the early return, so that a window without menus also hides the strip and mutes
    // the audio.
    ShowChatStrip(chat);
    if (!ids || ids->empty()) return;

    // The lists hold borrowed pointers into allCells_, so clearing them destroys no button.
    for (const AreaMembers& area : kAreaMembers) (this->*area.cells).clear();
    for (std::int32_t id : *ids) {
        MenuButtonCell* cell = FindCell(id);
        // Ids without a button are skipped, so a caller may ask for menus that have no place on
        // the board.
        if (cell == nullptr || !MayShow(id)) continue;
        int place = cell->Config()->PosType();
        if (place >= 1 && place <= kAreaCount) (this->*kAreaMembers[place - 1].cells).push_back(cell);
    }
    // A stable sort leaves buttons with equal sort ids in the order in which the window asked for
    // them.
    for (const AreaMembers& area : kAreaMembers)
        std::stable_sort((this->*area.cells).begin(), (this->*area.cells).end(),
                         [](MenuButtonCell* a, MenuButtonCell* b) {
                             return a->Config()->PosSortId() < b->Config()->PosSortId();
                         });
    // The bottom and right areas are the ones that fold, so without buttons in either there is
    // nothing for the fold button to do.
    if (hideButton_) hideButton_->SetActive(!bottomMenuCells_.empty() || !rightMenuCells_.empty());
    chatMsgChange();
    for (int place = 1; place <= kAreaCount; ++place) PlaceArea(place);
    UpdateShrink();
}

// posType must be 1 to 6, as it indexes the member table unchecked. Sizes are gathered for the
// whole area first, because areas laid out from the last button need them all.
void MenuBoardPanelView::PlaceArea(int posType) {
    std::vector<MenuButtonCell*>& cells = this->*kAreaMembers[posType - 1].cells;
    Engine::GameObject* container = Container(posType);
    std::vector<std::pair<int, int>> sizes;
    for (MenuButtonCell* cell : cells) {
        cell->GetGameObject()->SetActive(true);
        if (container) cell->GetGameObject()->SetParent(container);
        sizes.emplace_back(cell->MWidth(), cell->MHeight());
    }
    std::vector<Vector3> positions = AreaPositions(posType, sizes, gap);
    // Set after the reparenting above, since the positions are relative to the area's container.
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->GetGameObject()->SetLocalPosition(positions[i]);
}

// A cell found here has a config row, and UpdateView relies on that when it reads the place.
MenuButtonCell* MenuBoardPanelView::FindCell(std::int32_t menuId) const {
    for (MenuButtonCell* cell : allCells_)
        if (cell->Config() && cell->Config()->menuId == menuId) return cell;
    return nullptr;
}

Engine::GameObject* MenuBoardPanelView::HideButton() const { return hideButton_; }

// Checks the range that Container takes for granted; also null before Init or when the area's
// child is missing.
Engine::GameObject* MenuBoardPanelView::Area(int posType) const {
    return posType >= 1 && posType <= kAreaCount ? Container(posType) : nullptr;
}

// Boards sharing a service share this state; without a service the board counts as unfolded.
bool MenuBoardPanelView::IsShrink() const { return service && service->Model().isMainUIShrink; }

// Jumps straight to the end position of the current state without animating: the tween's to when
// folded, its from when open. It does nothing until the cells have been made.
void MenuBoardPanelView::UpdateShrink() {
    if (!isHadInitAllCells_) return;
    const bool folded = IsShrink();
    auto place = [folded](Engine::GameObject* container, Engine::TweenPosition* tween) {
        if (container && tween) container->SetLocalPosition(folded ? tween->to : tween->from);
    };
    place(bottomContainer_, bottomTween_);
    place(rightContainer_, rightTween_);
    if (hideButton_) hideButton_->SetLocalEulerAngles({0.f, 0.f, folded ? 90.f : 0.f});
    // This is the direction of the next play: a folded board must run its tweens backwards to
    // open.
    const auto direction =
        folded ? Engine::UITweener::Direction::Reverse : Engine::UITweener::Direction::Forward;
    for (Engine::UIPlayTween* play : {bottomPlayTween_, rightPlayTween_, buttonPlayTween_})
        if (play) play->playDirection = direction;
}

// Flips the fold state. With play-tweens present the movement is theirs, and the finish callbacks
// complete the change.
void MenuBoardPanelView::OnHideButtonClick() {
    // Blocks further clicks until OnButtonShrinkFinish, so the state cannot flip again in the
    // middle of the movement.
    if (hideButton_)
        if (auto* collider = hideButton_->GetComponent<Engine::UICollider>()) collider->SetEnabled(false);
    if (service) service->ShrinkMainUI(!service->Model().isMainUIShrink);
    // Without fold animations the areas move at once.
    if (!bottomPlayTween_ && !rightPlayTween_ && !buttonPlayTween_) {
        UpdateShrink();
        OnButtonShrinkFinish();
    }
}

// Prepares the next click. The state has already flipped at the click, so a direction taken from
// it then would describe the following move and not the one running.
void MenuBoardPanelView::OnBottomShrinkFinish() {
    if (bottomPlayTween_)
        bottomPlayTween_->playDirection =
            IsShrink() ? Engine::UITweener::Direction::Reverse : Engine::UITweener::Direction::Forward;
}

void MenuBoardPanelView::OnRightShrinkFinish() {
    if (rightPlayTween_)
        rightPlayTween_->playDirection =
            IsShrink() ? Engine::UITweener::Direction::Reverse : Engine::UITweener::Direction::Forward;
}

// Besides turning its own tween round, this gives the button its collider back, which ends the
// lock set by OnHideButtonClick.
void MenuBoardPanelView::OnButtonShrinkFinish() {
    if (buttonPlayTween_)
        buttonPlayTween_->playDirection =
            IsShrink() ? Engine::UITweener::Direction::Reverse : Engine::UITweener::Direction::Forward;
    if (hideButton_)
        if (auto* collider = hideButton_->GetComponent<Engine::UICollider>()) collider->SetEnabled(true);
}

// Merges the newest lines of four channels and shows the top three. If world ends with 41, 44 and
// 47 and guild has 45, the strip shows 47, 45 and 44.
void MenuBoardPanelView::chatMsgChange() {
    std::vector<SpeedChatMessage> messages;
    if (services && services->chatMessages) {
        // The order matters for equal indexes alone: the stable sort below then keeps the earlier
        // channel first.
        for (int channel : {0, 1, 3, 2}) {
            std::vector<SpeedChatMessage> newest = services->chatMessages(channel);
            // Keeps the tail of the list, so the hook must return a channel's lines oldest first.
            // Three per channel are enough, as the strip shows no more than three in total.
            if (newest.size() > kLinesShown) newest.erase(newest.begin(), newest.end() - kLinesShown);
            messages.insert(messages.end(), newest.begin(), newest.end());
        }
    }
    std::stable_sort(messages.begin(), messages.end(),
                     [](const auto& a, const auto& b) { return a.index > b.index; });
    for (std::size_t slot = 0; slot < speedChat_.size() && slot < kLinesShown; ++slot) {
        // Cleared even when no message follows, so that a slot does not keep an old line.
        speedChat_[slot]->ClearChat();
        if (slot < messages.size()) {
            const SpeedChatMessage& m = messages[slot];
            // World lines that are not notices pass true here; notices and the other channels pass
            // false.
            speedChat_[slot]->SetSpeedChat(m.channel == kWorldChannel && !m.isNotice, m.faction, m.chatStr);
        }
    }
    // Laid out again after the texts change, as the lines may have changed height.
    if (speedTable_) speedTable_->Reposition();
}

// The mediator check keeps repeated calls from listening twice. Without the chat signal nothing is
// created, and a later call can try again.
void MenuBoardPanelView::AddListeners() {
    if (!mediator_ && services && services->chatInsertNewMsgSignal)
        mediator_ = std::make_unique<MenuBoardPanelMediator>(*this, *services->chatInsertNewMsgSignal);
}

// Destroying the mediator is what removes the listener.
void MenuBoardPanelView::RemoveListeners() { mediator_.reset(); }

// Holds the signal by reference, so the signal must outlive the mediator.
MenuBoardPanelMediator::MenuBoardPanelMediator(MenuBoardPanelView& view,
                                               Engine::Signal<>& chatInsertNewMsgSignal)
    : view_(&view), chatInsertNewMsgSignal_(chatInsertNewMsgSignal) {
    chatListener_ = chatInsertNewMsgSignal_.AddListener([this] {
        // Goes through the Ref and skips the refresh when it no longer yields a board.
        if (MenuBoardPanelView* shown = view_.Get()) shown->chatMsgChange();
    });
}

MenuBoardPanelMediator::~MenuBoardPanelMediator() { chatInsertNewMsgSignal_.RemoveListener(chatListener_); }

} // namespace Vek::Module::MainUI

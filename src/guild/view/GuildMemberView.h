#pragma once
// The member window (menu 109): three pages chosen by tabs, the member list, the
// happenings and the applications (the applications tab only for jobs from elder up).
// The member list makes only the rows of the five-row window around the visible area,
// as it is scrolled; a row unfolds to the actions the own job allows on that member.

#include "engine/inject/Signal.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector.h"
#include "guild/model/GuildMemberLayout.h"
#include "ui/framework/MView.h"
#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core::PB {
class CommonPlayerInfo;
class S_Guild_Happenings_0x489;
} // namespace Vek::Core::PB
namespace Vek::Engine {
class Animator;
class UIDragScrollView;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Guild {

struct GuildViewServices;
class GuildMemberMediator;
class GuildRecentPanel;
class GuildApplyPanel;

class GuildMemberItem : public Engine::CloneableComponent<GuildMemberItem, UI::MView> {
public:
    enum class Status { Fold = 0, Expanding = 1, Expand = 2, Folding = 3 };
    static constexpr std::array<std::array<float, 2>, 3> layout3{{{-144, 0}, {0, 0}, {144, 0}}};
    static constexpr std::array<std::array<float, 2>, 2> layout2{{{-72, 0}, {72, 0}}};
    static constexpr std::array<std::array<float, 2>, 2> layoutlarge2{{{-100, 0}, {100, 0}}};
    static constexpr int kButtons = 5;

    GuildMemberItem() = default;
    GuildMemberItem(const GuildMemberItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildMemberItem"; }

    GuildViewServices* services = nullptr;
    std::function<void()> OnFoldExpand;
    Status status = Status::Fold;

    void SetData(const Core::PB::CommonPlayerInfo& own, const Core::PB::CommonPlayerInfo& member);
    void OnClickFold();
    void Expand();
    void Fold();
    void PanelShow();
    float Height() const;

    void OnClickView();
    void OnClickManage();
    void OnClickChat();
    void OnClickQuit();
    void OnClickMail();

protected:
    void Awake() override;

private:
    Engine::Animator* animator() const;
    void PlayState(const char* state);
    void SetFoldSprite(const char* sprite);
    void Animate(Status final);
    Engine::Routine Settle(Status final);
    void Rest(Status final);
    mutable bool warnedNoAnimator_ = false;
    std::shared_ptr<CommonUI::CommonPlayer> self;
    std::shared_ptr<CommonUI::CommonPlayer> player;
};

class GuildMemberPanel : public Engine::CloneableComponent<GuildMemberPanel, UI::MView> {
public:
    static constexpr float kRowX = 233;

    GuildMemberPanel() = default;
    GuildMemberPanel(const GuildMemberPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildMemberPanel"; }

    GuildViewServices* services = nullptr;

    void UpdateView(const std::vector<Core::PB::CommonPlayerInfo>* list);
    // Lays the rows out; true while a row is still unfolding or folding.
    bool Validate();
    // A scroll, or a row that starts to unfold or fold: the list is laid out again, and
    // again each frame while a row still moves.
    void OnClipMove();
    void OnFoldExpand();
    const std::vector<GuildMemberItem*>& Rows() const { return memberList; }

protected:
    void Awake() override;
    // The page shown again: its rows rest as their last unfolding or folding would leave
    // them, and the list is laid out again.
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Layout();
    std::vector<GuildMemberItem*> memberList;
    // Where the rows stand, kept between passes; the slots whose row's height is read at
    // the next pass; the slots whose rows the last pass showed (every other made row is
    // hidden).
    MemberStack stack_;
    std::vector<std::size_t> unmeasured_;
    std::vector<std::size_t> shown_;
    const std::vector<Core::PB::CommonPlayerInfo>* data = nullptr;
    Engine::Vector3 cachedPosition;
    bool hasClipMove = false, hasExpand = false, running_ = false;
};

class GuildMemberView : public Engine::CloneableComponent<GuildMemberView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::GuildMember);
    static constexpr int kApplyMenu = static_cast<int>(UI::MenuType::GuildApply);
    static constexpr int kPages = 3, kApplyPage = 2;
    // The scroll view of each page, under the page (the applications page has none).
    static constexpr const char* kPageScrolls[kPages] = {"panel", "itemList", ""};

    GuildMemberView();
    GuildMemberView(const GuildMemberView& other);
    ~GuildMemberView() override;
    std::string_view TypeName() const override { return "GuildMemberView"; }

    GuildViewServices* services = nullptr;
    // The camp that opened the window; asked to refresh its effect when the window hides.
    std::function<void()> cityEffect;

    void UpdateView();
    void UpdateMember();
    void UpdateApply();
    void UpdateRecent(const Core::PB::S_Guild_Happenings_0x489& message);
    void OnToggle(int page);
    void OnApply();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GuildMemberPanel* MemberPanel() const;
    // The applications tab, shown to officers only.
    Engine::GameObject* ApllyButton = nullptr;
    Engine::UIDragScrollView* dragScrollView = nullptr;
    std::unique_ptr<GuildMemberMediator> mediator_;
};

} // namespace Vek::Module::Guild

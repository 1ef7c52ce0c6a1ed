#pragma once
// The parts of the hero window's bonds tab: the list of the hero's bonds (one cell per
// shown bond: frame by the bond's colour, picture, name, active mark, red point while
// a member can be placed) and the member diagram of the selected bond (one slot per
// member, laid out for the member count, with the connector line between the placed
// members). A slot takes its member out by a bond request and puts one in through the
// candidate picker.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "heroes/window/HeroSetView.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Animation;
}

namespace Vek::Module::Hero {

class HeroSelectPanel;
class MemberVO;
class YokeVO;

class YokeItem : public Engine::CloneableComponent<YokeItem, UI::MView> {
public:
    static constexpr const char* kOpenClip = "YokeOpen";

    YokeItem() = default;
    YokeItem(const YokeItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "YokeItem"; }

    YokeVO* yokeVO() const { return _yokeVO; }
    void yokeVO(YokeVO* value);
    bool isSelect() const { return _isSelect; }
    void isSelect(bool value);
    // The cell's toggle turned on or off: on, the cell tells which bond it holds.
    void OnToggleChange(bool on);
    // The red point, while a member of the bond can be placed (never for another
    // player's hero).
    void checkHeroYoke();
    void onActivated();

    Engine::Signal<YokeVO*> OnToggleHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Animation> yokeAnimation;
    YokeVO* _yokeVO = nullptr;
    // The bond goes with its hero; a hero-list change may come after that.
    std::weak_ptr<const void> bondLife_;
    Engine::Subscription activated_, heroList_;
    bool _isSelect = false;
};

class YokeIconItem : public Engine::CloneableComponent<YokeIconItem, UI::MView> {
public:
    // Status texts of a placed member that the player did not fix: a fighting hero, a
    // worn item.
    static constexpr int kFightingText = 248, kWornText = 249;
    static constexpr int kNoCandidateMessage = 330;
    // The dim look of a member that is not placed: black at half strength added.
    static constexpr std::uint8_t kDimAlpha = 127;

    YokeIconItem() = default;
    YokeIconItem(const YokeIconItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "YokeIconItem"; }

    MemberVO* memberVO() const { return _membervo; }
    void memberVO(MemberVO* value);
    void refresh(bool hasAnimation);
    void checkHeroYoke();
    void onActive();
    // Opens the picker with the member's candidates (message 330 when there is none).
    void onPuton();
    void onGetoff();
    // The candidates of a hero member: idle heroes of its id by battle points upwards.
    static std::vector<HeroInfoPtr> Candidates(const MemberVO& member);

    // The main hero is another player's: no buttons, status text or red point.
    bool otherPlayers = false;
    Engine::Ref<HeroSelectPanel> selectPanel;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    MemberVO* _membervo = nullptr;
    // The member goes with its hero; a hero-list change may come after that.
    std::weak_ptr<const void> memberLife_;
    Engine::Subscription activated_, heroList_;
};

class YokeTypeContainer : public Engine::CloneableComponent<YokeTypeContainer> {
public:
    static constexpr int kSlots = 4;
    // The activation burst stops being replayed this long after a bond completes.
    static constexpr float kBurstSeconds = 1.5f;

    YokeTypeContainer() = default;
    YokeTypeContainer(const YokeTypeContainer& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "YokeTypeContainer"; }

    void setYokeVO(YokeVO* bond);
    YokeVO* vo() const { return _vo; }
    // Member count - 1: places the slots and shows that layout.
    void type(int value);
    // The connector line between the placed members.
    void refreshIconItemState();
    void onActivated();
    void onActivatedEnd();
    YokeIconItem* iconItem(int slot);

    Engine::Ref<HeroSelectPanel> heroSelectPanel;

protected:
    void OnDestroy() override;

    // Member x positions per member count, and the connector's points per member count
    // (the line runs between two of them).
    static constexpr std::array<std::array<float, 4>, 4> kMemberX{
        {{0.f}, {-75.f, 75.f}, {-150.f, 0.f, 150.f}, {-150.f, -50.f, 50.f, 150.f}}};
    static constexpr std::array<std::array<float, 5>, 4> kLineX{
        {{0.f}, {-75.f, 0.f, 75.f}, {-150.f, 0.f, 75.f, 150.f}, {-150.f, -50.f, 0.f, 50.f, 150.f}}};

private:
    std::array<Engine::Ref<YokeIconItem>, kSlots> iconItems;
    YokeVO* _vo = nullptr;
    std::vector<MemberVO*> _yokeMemberVOs;
    int _type = -1;
    Engine::Subscription change_, activated_;
};

class YokeScrollView : public Engine::CloneableComponent<YokeScrollView> {
public:
    // Cells stand this far apart, the first at kFirstCellX.
    static constexpr float kCellStep = 114.f, kFirstCellX = -146.f, kCellY = 3.f;

    YokeScrollView() = default;
    YokeScrollView(const YokeScrollView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "YokeScrollView"; }

    // A hero without bonds leaves the list as it was.
    void setHero(const HeroInfoPtr& hero);
    void resetList();
    void OnSelected() { resetList(); }
    void SetSelect(int bondId);
    void onToggleHandler(YokeVO* bond);
    void Clean();

    // The cell template, handed over by the panel.
    Engine::Ref<Engine::GameObject> item;
    Engine::Signal<YokeVO*> OnToggleHandler;
    YokeVO* selectedVO = nullptr;

protected:
    void OnDestroy() override;

private:
    struct Cell {
        Engine::Ref<YokeItem> cell;
        Engine::Subscription toggled;
    };
    std::vector<YokeVO*> _voList;
    std::vector<Cell> itemIcons;
};

} // namespace Vek::Module::Hero

#pragma once
// Tab 2 of the hero window: the hero's bonds as a list of cells (frame by the bond's
// colour, picture, name, active mark, red point while a member can be placed), the
// selected bond's text and its member diagram (pictures, names, lit or dim, status
// text, the connector line between placed members), and the picker that puts a
// candidate into a free member. Taking a member out and putting one in
// are bond requests of the hero service; its reply redraws the bond.

#include "engine/inject/Signal.h"
#include "heroes/window/HeroSetView.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Vek::Module::Hero {

class MemberVO;
class YokeVO;

class YokePanel : public Engine::CloneableComponent<YokePanel, HeroSetView> {
public:
    static constexpr int kNoCandidateMessage = 330;
    static constexpr int kDescriptionText = 226;
    // Status texts of a placed member that the player did not fix: a fighting hero, a
    // worn item.
    static constexpr int kFightingText = 248, kWornText = 249;
    static constexpr int kSlots = 4;
    // Cells of the bond list stand this far apart, the first at kFirstCellX.
    static constexpr float kCellStep = 114.f, kFirstCellX = -146.f, kCellY = 3.f;
    // The dim look of a member that is not placed: black at half strength added.
    static constexpr std::uint8_t kDimAlpha = 127;
    static constexpr const char* kOpenClip = "YokeOpen";
    static constexpr const char* kListPath = "scrollView";
    static constexpr const char* kCellPath = "item";
    static constexpr const char* kPickerPath = "heroSelectPanel";

    YokePanel() = default;
    YokePanel(const YokePanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "YokePanel"; }

    void OnSelected(HeroInfoPtr value) override { resetHero(std::move(value)); }
    void resetHero(HeroInfoPtr value) override;
    void SetSelect(int bondId);
    void setSelected(YokeVO* bond);
    YokeVO* selectedVO() const { return selected_; }
    // The candidates of a free member: idle heroes of its id by battle points upwards.
    std::vector<HeroInfoPtr> Candidates(const MemberVO& member) const;
    // Opens the picker with the free member's candidates (message 330 when there is none).
    void onPuton(int slot);
    void onGetoff(int slot);

protected:
    void Awake() override;
    void OnDestroy() override;

    // Member x positions per member count, and the connector's points per member count
    // (the line runs between two of them).
    static constexpr std::array<std::array<float, 4>, 4> kMemberX{
        {{0.f}, {-75.f, 75.f}, {-150.f, 0.f, 150.f}, {-150.f, -50.f, 50.f, 150.f}}};
    static constexpr std::array<std::array<float, 5>, 4> kLineX{
        {{0.f}, {-75.f, 0.f, 75.f}, {-150.f, 0.f, 75.f, 150.f}, {-150.f, -50.f, 0.f, 50.f, 150.f}}};

private:
    struct ListedBond {
        YokeVO* bond = nullptr;
        Engine::GameObject* cell = nullptr;
        Engine::ListenerId activated = 0;
    };
    void resetList();
    void Clean();
    void DrawCell(const ListedBond& listed, bool opened);
    void refreshIconItemState();
    // The diagram for the selected bond: slots placed for its member count, one layout shown.
    void LayOut();
    void DrawSlot(int slot, MemberVO* member, bool hasAnimation);
    void onActivated();
    void Unfollow();

    HeroInfoPtr shown_;
    YokeVO* selected_ = nullptr;
    Engine::ListenerId changeListener_ = 0, activatedListener_ = 0;
    std::vector<ListedBond> listed_;
    std::array<Engine::ListenerId, kSlots> memberListeners_{};
};

} // namespace Vek::Module::Hero

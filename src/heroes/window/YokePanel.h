#pragma once
// Tab 2 of the hero window: the hero's bonds as a list, the selected bond's text and
// its member diagram with the connector line between placed members, and the picker
// that puts a candidate into a free member. Taking a member out and putting one in
// are bond requests of the hero service; its reply redraws the bond.

#include "engine/inject/Signal.h"
#include "heroes/window/HeroSetView.h"

#include <cstdint>
#include <vector>

namespace Vek::Module::Hero {

class MemberVO;
class YokeVO;

class YokePanel : public Engine::CloneableComponent<YokePanel, HeroSetView> {
public:
    static constexpr int kNoCandidateMessage = 330;
    static constexpr int kDescriptionText = 226;
    static constexpr int kSlots = 4;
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

private:
    void resetList();
    void refreshIconItemState();
    void DrawSlot(int slot, MemberVO* member);
    void Unfollow();

    HeroInfoPtr shown_;
    YokeVO* selected_ = nullptr;
    Engine::ListenerId changeListener_ = 0;
};

} // namespace Vek::Module::Hero

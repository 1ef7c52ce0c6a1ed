#pragma once
// The refine box (body kind 23): a box of goods that each refine lights one more of; the
// opened box hands the lit goods over and the next box follows a cool-down while boxes
// remain. The open-box panel lists the lit goods first.

#include "activities/quests/ItemIconNum.h"
#include "activities/timed/OpenActModel.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "widgets/controls/PressControls.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vek::Module::Activity {

// The take's reward words: equipment and jewels (kinds 3 and 5) one entry per unit, others
// once. A server count can reach 2^48, so at most `kMaxUnitEntries` units are listed one
// by one and the rest of that good follows as one counted entry.
constexpr std::size_t kMaxUnitEntries = 100;
std::vector<std::uint64_t> TakeRewardWords(const std::vector<std::uint64_t>& items,
                                           const std::function<std::optional<int>(int itemId)>& rough);
// The x of the b-th of a lit goods in the open-box panel.
constexpr float RefineTipX(int b, int a) { return static_cast<float>(75 * b + 35 - (75 * a - 5) / 2); }
// Cool-down seconds left: the sent cool-down from when it arrived, 32-bit signed.
int RefineCooldownLeft(const RefineBoxVO& box, std::uint32_t now);

// One good of the box: "image", "countLabel", "got", "bg1", "bg2"; the cell is its press area.
class RefineBoxCell : public Engine::CloneableComponent<RefineBoxCell> {
public:
    RefineBoxVOVO vo;

    void CreateItem(bool ig);
    std::string_view TypeName() const override { return "RefineBoxCell"; }
};

// A lit good of the open-box panel: an item icon with its count in "jwLabel".
class RFBItemIcon : public Engine::CloneableComponent<RFBItemIcon, ItemIconNum> {
public:
    void SetCount(std::int64_t count);
    std::string_view TypeName() const override { return "RFBItemIcon"; }
};

// The open-box panel: the lit goods under "list" (from the hidden "iconTemplate"),
// "lineLabel", "openBtn", "closeBtn".
class RefineBoxTips : public Engine::CloneableComponent<RefineBoxTips> {
public:
    std::function<void()> actionOpen;
    std::function<void()> actionClose;
    std::vector<int> ask;

    void setData(const RefineBoxVO& vo, const std::string& line, std::vector<int> mstr);
    void OnClickOpen();
    std::string_view TypeName() const override { return "RefineBoxTips"; }

protected:
    void Awake() override;
};

// "cells/0.." (RefineBoxCell), "refineBtn" with "Label", "refinedOut", "opened", "box",
// "countLabel", "boxCountLabel", "timeLabel", "title1", "title2", "toggle" with its "check",
// "effect", "tips" (RefineBoxTips).
class RefineBoxView : public Engine::CloneableComponent<RefineBoxView> {
public:
    static constexpr int kRefineConfirm = 2371, kRuleId = 29, kRewardListMenu = 64;

    int timeStamp = 0;
    bool isPlayerEffect = false;
    OpenActPtr actVO;

    void setData(OpenActPtr vo);
    void updateCards();
    void OnRBTake(const std::vector<std::uint64_t>& items);
    void OnClickRefine();
    void OnClickBox();
    void OnClickToggle();
    void OnCountDown();
    // The open-box panel's actions: open hides it and takes the box, close only hides it.
    void OnTipOpen();
    void OnTipClose();
    bool isClick() const;
    std::string_view TypeName() const override { return "RefineBoxView"; }

protected:
    void Awake() override;
    void Start() override;
    // Hiding the view also hides the refine effect.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refine();
    bool SkipConfirm() const;
    // A long press on a good shows its item tip until released.
    void FollowPresses();
    void UnfollowPresses();

    std::vector<Engine::Subscription> listeners_;
    std::optional<Engine::ListenerId> tick_;
    std::vector<Engine::Ref<Widgets::LongPressedHandler>> presses_;
};

} // namespace Vek::Module::Activity

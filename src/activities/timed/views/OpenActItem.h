#pragma once
// One reward cell of a timed activity: its goods icons under "itemParent" (from the
// hidden "IconTemplate"), "condition_label", "progress_label", the claim button "btn"
// with "btn/Label", and the "received" and "Expired" marks.

#include "activities/timed/OpenActVO.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Activity {

// The claim button's own text id.
inline constexpr int kClaimCaption = 315;
// What a cell shows for its state and row (the progress text and the button's use).
struct OpenActItemLook {
    bool button = false, received = false, expired = false, pressable = false;
    // The claim button's text id.
    int caption = kClaimCaption;
    std::string progress;
    // The button's sprite (red to claim, blue where a cell not reached leads elsewhere or
    // shares) and its text's colour id.
    std::string sprite;
    std::optional<int> captionColour;
};
struct LordValues {
    int level = 0;
    std::uint64_t battlePoints = 0;
};
// `progressList` is the activity's progress words; `serial` the cell's serial for progress.
OpenActItemLook LookOf(const OpenActConfigVO& row, int state, const std::vector<std::uint32_t>& progressList,
                       int serial, const LordValues& lord);
// An invite reward row: its count against its target whatever the row's progress kind, and
// the button's sprite and text colour by state and kind.
OpenActItemLook ConveneLookOf(const OpenActConfigVO& row, int state,
                              const std::vector<std::uint32_t>& progressList, int serial);

class OpenActItem : public Engine::CloneableComponent<OpenActItem> {
public:
    OpenActConfigPtr configVO;
    OpenActCellPtr cellVO;
    int state = kNotReached;
    int serialId = 0;

    void setData(OpenActConfigPtr vo, int cellState);
    virtual void updateData();
    virtual void ReceiveGoodsClick();
    void setBtnVisible(bool visible);
    std::string_view TypeName() const override { return "OpenActItem"; }

protected:
    void Awake() override;
    // What the row shows for its state and the activity's progress words.
    virtual OpenActItemLook Look(const std::vector<std::uint32_t>& progressList, int serial,
                                 const LordValues& lord) const;
    // Where the n-th goods icon (from 1) stands and how large it is.
    virtual void setPosition(Engine::GameObject* icon, int n);
    virtual void setScale(Engine::GameObject* icon);

private:
    void BuildIcons();
};

// The one-cell body of the first top-up (body kind 3) and the big gift (4): the cell's
// goods in one row at `gapY`; `type` 4 also shows the row's condition and name, and
// the "buyed" mark once bought; the claim button shows only while claimable, and
// "rechargeBtn" opens the VIP window.
class OpenActOneAwardItem : public Engine::CloneableComponent<OpenActOneAwardItem, OpenActItem> {
public:
    static constexpr int kNamedType = 4, kVipMenu = 28;
    static constexpr const char* kRechargeButton = "rechargeBtn";
    static constexpr float kIconStep = 90.f, kIconX = -240.f, kIconScale = 1.1f;

    int type = 0;
    float gapY = 0.f;

    void updateData() override;
    void firsrRecharge();
    std::string_view TypeName() const override { return "OpenActOneAwardItem"; }

protected:
    void Awake() override;
    void setPosition(Engine::GameObject* icon, int n) override;
    void setScale(Engine::GameObject* icon) override;
};

// An invite reward row: its goods start further right, and its button claims the row
// whatever its kind.
class ConveneCell : public Engine::CloneableComponent<ConveneCell, OpenActItem> {
public:
    static constexpr float kIconStep = 85.f, kIconX = -54.f, kIconY = -27.f;
    void ReceiveGoodsClick() override;
    std::string_view TypeName() const override { return "ConveneCell"; }

protected:
    OpenActItemLook Look(const std::vector<std::uint32_t>& progressList, int serial,
                         const LordValues& lord) const override;
    void setPosition(Engine::GameObject* icon, int n) override;
};

// A task row of the hero recruit: a common row whose goods stand closer, at their own size.
class ActiveRewardCellItem : public Engine::CloneableComponent<ActiveRewardCellItem, OpenActItem> {
public:
    static constexpr float kIconStep = 80.f, kIconX = -220.f, kIconY = -17.f;
    std::string_view TypeName() const override { return "ActiveRewardCellItem"; }

protected:
    void setPosition(Engine::GameObject* icon, int n) override;
    void setScale(Engine::GameObject* icon) override;
};

} // namespace Vek::Module::Activity

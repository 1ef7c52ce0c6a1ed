#pragma once
// One reward cell of a timed activity: its goods icons under "itemParent" (from the
// hidden "IconTemplate"), "condition_label", "progress_label", the claim button "btn"
// with "btn/Label", and the "received" and "Expired" marks.

#include "activities/timed/OpenActVO.h"
#include "engine/scene/Component.h"

#include <string>

namespace Vek::Module::Activity {

// What a cell shows for its state and row (the progress text and the button's use).
struct OpenActItemLook {
    bool button = false, received = false, expired = false, pressable = false;
    std::string progress;
};
struct LordValues {
    int level = 0;
    std::uint64_t battlePoints = 0;
};
// `progressList` is the activity's progress words; `serial` the cell's serial for progress.
OpenActItemLook LookOf(const OpenActConfigVO& row, int state, const std::vector<std::uint32_t>& progressList,
                       int serial, const LordValues& lord);

class OpenActItem : public Engine::CloneableComponent<OpenActItem> {
public:
    static constexpr int kClaimText = 315;

    OpenActConfigPtr configVO;
    OpenActCellPtr cellVO;
    int state = kNotReached;
    int serialId = 0;

    void setData(OpenActConfigPtr vo, int cellState);
    void updateData();
    void ReceiveGoodsClick();
    std::string_view TypeName() const override { return "OpenActItem"; }

protected:
    void Awake() override;

private:
    void BuildIcons();
};

} // namespace Vek::Module::Activity

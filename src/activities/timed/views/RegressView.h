#pragma once
// The returning-player body (body kind 18): reward tiers along a bar that follows the
// activity's one progress value. Tiers are made under "tierParent" from the hidden
// "tierTemplate" (a RegressItem), their thresholds under "numParent" from "numTemplate";
// the bar is "bar" with its front "bar/front" (filled by the shown fraction) and light
// marker "bar/light"; "tipLabel" names the value and "dateLabel" the dates.

#include "activities/timed/OpenActVO.h"
#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Vek::Module::Activity {

// Where the bar stands for a value: tier i at entry i of `points`, the stretch after the
// last tier running on for 1000 more. A tier without a row (none) is passed over; two
// tiers at one threshold count as reached when the value gets there.
float RegressFraction(const std::vector<std::optional<std::uint32_t>>& conditions, std::uint32_t value,
                      const std::array<float, 6>& points);

class RegressItem : public Engine::CloneableComponent<RegressItem> {
public:
    OpenActConfigPtr configVO;
    int state = kNotReached;

    void setData(OpenActConfigPtr vo, int cellState);
    void OnClickGet();
    std::string_view TypeName() const override { return "RegressItem"; }

protected:
    void Awake() override;
};

class RegressView : public Engine::CloneableComponent<RegressView> {
public:
    static constexpr std::array<float, 6> progArr{0.09f, 0.30f, 0.51f, 0.71f, 0.92f, 1.0f};
    static constexpr float kTierX = -141.f, kNumberX = -135.f, kStep = 118.f, kTierY = -130.f,
                           kNumberY = 20.f;

    OpenActPtr actVO;
    float shownFraction = 0.f;

    void setData(OpenActPtr act, bool isCreate);
    void UpdateInfo();
    void TransferValue(std::uint32_t value);
    const std::vector<RegressItem*>& itemList() const { return itemList_; }
    std::string_view TypeName() const override { return "RegressView"; }

protected:
    void Start() override;

private:
    void createTiers();
    void updateList();

    std::vector<RegressItem*> itemList_;
};

} // namespace Vek::Module::Activity

#pragma once
// The planting window (menu 324): one crop on one field, in one of two grades. Each
// grade entry shows its crop and yield; the selected grade prices the next planting
// of the day; the plant button checks the plantings left and the money before it
// asks the server. The chosen grade is remembered for the run. While shown, a new
// day refreshes the plantings left and the price, a VIP change the plantings left.

#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Vek::Module::Farmland {

struct FarmBlockInfo;
class FarmPlantItem;
struct FarmPrice;
struct FarmViewServices;

class FarmPlantView : public Engine::CloneableComponent<FarmPlantView, UI::Window> {
public:
    static constexpr std::int32_t kMenuId = 324;
    static constexpr int kNoPlantingsMessage = 723;
    static constexpr int kLeftText = 772, kPriceText = 546, kTimesText = 87;
    static constexpr int kGrades = 2;

    // The grade chosen last, for every opening during the run.
    static inline std::int32_t selection = 0;

    FarmPlantView();
    FarmPlantView(const FarmPlantView& other);
    ~FarmPlantView() override;
    std::string_view TypeName() const override { return "FarmPlantView"; }

    FarmViewServices* services = nullptr;
    // The grade entries, entry i of grade i; found by their grades when the window wakes.
    std::array<FarmPlantItem*, kGrades> items{};

    void Init() override;
    void AddListener() override;
    void RemoveListener() override;
    void SetParameters(UI::Parameters values) override;
    void Refresh();
    void Select(std::int32_t grade);
    void OnPlant();
    // Opens the batch planting of the selected grade after the same checks as one planting.
    void OnBatch();
    std::int32_t Left() const { return left_; }
    std::optional<FarmPrice> Price() const;

protected:
    void Awake() override;

private:
    bool MayPlant() const;
    void ShowLeft();

    FarmBlockInfo* block_ = nullptr;
    std::int32_t crop_ = 0;
    std::int32_t left_ = 0;
    std::vector<std::function<void()>> follows_;
};

} // namespace Vek::Module::Farmland

#pragma once
// The batch planting window (menu 327): one crop of one grade on as many open fields
// as the count says, priced as the day's next plantings of that grade. The planting
// window hands it the grade and crop once it is shown, and closes with it.

#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>

namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::Farmland {

struct FarmViewServices;

class FarmBatchPlantView : public Engine::CloneableComponent<FarmBatchPlantView, UI::Window> {
public:
    static constexpr std::int32_t kMenuId = 327;
    static constexpr const char* kBoughtText = "farmland_buyed";
    static constexpr int kPriceText = 546;

    FarmBatchPlantView();
    FarmBatchPlantView(const FarmBatchPlantView& other);
    ~FarmBatchPlantView() override;
    std::string_view TypeName() const override { return "FarmBatchPlantView"; }

    FarmViewServices* services = nullptr;
    // Runs after the planting request (the planting window closes itself with it).
    std::function<void()> confirmAction;

    void Init() override;
    void SetPlanting(std::int32_t grade, std::int32_t crop);
    void Refresh();
    void OnCountChange(int count);
    void OnPlant();
    std::int64_t Total() const { return total_; }

protected:
    void Awake() override;

private:
    Widgets::CountField* countField_ = nullptr;
    std::int32_t grade_ = 0;
    std::int32_t crop_ = 1;
    std::int32_t currency_ = 0;
    std::int64_t total_ = 0;
};

} // namespace Vek::Module::Farmland

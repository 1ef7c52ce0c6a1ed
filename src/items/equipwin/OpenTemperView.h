#pragma once
// The opening window of tempering (menu 116): the item one opening takes against the
// count held, the openings used of the most allowed, and the opening request. A
// successful opening closes the window; a failed one says the material is short.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <cstdint>

namespace Vek::Module::Inventory {

class OpenTemperView : public Engine::CloneableComponent<OpenTemperView, UI::Window> {
public:
    static constexpr int kMenuId = 116;
    static constexpr int STR_SLASH = 723, STR_PIECES = 131, STR_TIMES = 731;
    static constexpr int kFailedMessage = 5;

    struct Stock {
        std::int32_t ConsumeNum = 0;
        std::int64_t itemNum = 0;
        std::int32_t openMax = 0;
        std::int32_t openTime = 0;
        std::uint32_t uid = 0;
    };

    OpenTemperView() = default;
    OpenTemperView(const OpenTemperView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "OpenTemperView"; }

    void Set(const Stock& stock);
    void UpdateView();
    void OnEmpower();
    void EmpowerCompelete(bool success);
    const Stock& Shown() const { return stock_; }

protected:
    void Awake() override;
    void AddListener() override;
    void RemoveListener() override;

private:
    Stock stock_;
    Engine::ListenerId openId_ = 0;
};

} // namespace Vek::Module::Inventory

#pragma once
// One row of the command page: the caption (name, three blanks, command word), the
// input with the default argument, and the button that runs the row.

#include "devtools/gm/GMInfoVO.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Vek::Module::DevTools {

class GMInfoCell final : public Engine::CloneableComponent<GMInfoCell> {
public:
    static constexpr const char* kLabelPath = "Label";
    static constexpr const char* kInputPath = "Input";
    static constexpr const char* kButtonPath = "Button";

    GMInfoVO vo;
    const GMInfoVO& Vo() const { return vo; }
    void Vo(GMInfoVO row) { vo = std::move(row); }

    void updateView();
    void OnButtonClick();
    std::string_view TypeName() const override { return "GMInfoCell"; }

protected:
    void Awake() override;
};

} // namespace Vek::Module::DevTools

#pragma once
// The command page of the developer panel: when it first starts it reads the command
// list and stacks one row per entry under its scroll container, top-left first, each
// row one unit below the one before.

#include "devtools/gm/GMInfoVO.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::DevTools {

class GMInfoView final : public Engine::CloneableComponent<GMInfoView> {
public:
    static constexpr const char* kScrollPath = "Scroll";
    static constexpr const char* kCellPath = "Cell";

    std::vector<GMInfoVO> vos;

    // Builds the rows of the list's text under the scroll container.
    void Build(const std::string& text);
    std::string_view TypeName() const override { return "GMInfoView"; }

protected:
    void Start() override;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Vek::Module::DevTools

#pragma once
// One tab of the task window: its lit and dark looks, its red point and its click.

#include "engine/scene/Component.h"

#include <functional>

namespace Vek::Module::NationWar {

class NWTabelBtn : public Engine::CloneableComponent<NWTabelBtn> {
public:
    NWTabelBtn() = default;
    NWTabelBtn(const NWTabelBtn& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NWTabelBtn"; }

    std::function<void()> isClick;

    bool isSelect() const { return isSelect_; }
    void isSelect(bool selected);
    void SetRedPoint(bool show);
    void OnClickTabel();

protected:
    void Awake() override;

private:
    bool isSelect_ = false;
};

} // namespace Vek::Module::NationWar

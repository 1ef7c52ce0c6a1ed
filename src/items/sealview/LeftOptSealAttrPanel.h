#pragma once
// The seal pack's left attribute panel: the seal's attributes, one per row, and the
// current star's skill with its title when the star has one.

#include "engine/scene/Component.h"

namespace Vek::Module::Seal {

class SealItem;

class LeftOptSealAttrPanel : public Engine::CloneableComponent<LeftOptSealAttrPanel> {
public:
    static constexpr int skill = 392, kRows = 6;

    std::string_view TypeName() const override { return "LeftOptSealAttrPanel"; }

    void Show(SealItem& seal);
};

} // namespace Vek::Module::Seal

#pragma once
// One title row of the reforce tree: the title's name and one reforce icon per select
// reforce of its title type, marked while chosen.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace Vek::Module::Seal {

class ReforceIcon;
class SealManager;

class SuccorTitle : public Engine::CloneableComponent<SuccorTitle> {
public:
    static constexpr int kColumns = 3;
    static constexpr float kIconStep = 90.f, kHeightMargin = 22.f;

    SuccorTitle() = default;
    SuccorTitle(const SuccorTitle& other) : CloneableComponent(other), title_type(other.title_type) {}
    std::string_view TypeName() const override { return "SuccorTitle"; }

    int title_type = 1;

    // Builds the icons; answers the row's height.
    float ResetIcons(SealManager& manager, const std::string& titleName);
    void RsSelectReforce();

private:
    // The icons made for the title's reforces. Held weakly: children of the row.
    std::vector<Engine::Ref<ReforceIcon>> selectIcons;
};

} // namespace Vek::Module::Seal

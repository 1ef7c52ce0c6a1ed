#pragma once
// The assisting hero list of the pair selection: one icon per kind, the chosen kind
// marked and shown in the window's avatar.

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Vek::Module::Seal {

class SealManager;
class SuccorHeroVO;
struct SuccorVO;

class SuccorHeroList : public Engine::CloneableComponent<SuccorHeroList> {
public:
    static constexpr float kIconStep = 90.f;

    SuccorHeroList() = default;
    SuccorHeroList(const SuccorHeroList& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SuccorHeroList"; }

    // Where the chosen kind shows.
    Engine::GameObject* avatar = nullptr;

    void SetData(const std::vector<std::shared_ptr<SuccorVO>>& kinds, const SuccorHeroVO& pair,
                 SealManager* manager);
    void selectIcon(const std::shared_ptr<SuccorVO>& kind);
    const std::shared_ptr<SuccorVO>& chosen() const { return vo_; }

private:
    void ShowAvatar();

    std::shared_ptr<SuccorVO> vo_;
};

} // namespace Vek::Module::Seal

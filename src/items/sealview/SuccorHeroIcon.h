#pragma once
// One assisting hero kind of the pair selection: its head and name, locked until the
// kind is activated; a touch on a locked kind opens its activation, on a kind whose
// hero fights already says so, else chooses it.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Vek::Module::Seal {

class SealManager;
struct SuccorVO;

class SuccorHeroIcon : public Engine::CloneableComponent<SuccorHeroIcon> {
public:
    static constexpr int kFightingMessage = 651;

    SuccorHeroIcon() = default;
    SuccorHeroIcon(const SuccorHeroIcon& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SuccorHeroIcon"; }

    std::function<void(std::shared_ptr<SuccorVO>)> onClick;

    void SetData(std::shared_ptr<SuccorVO> vo, SealManager* manager);
    const std::shared_ptr<SuccorVO>& vo() const { return vo_; }
    bool selected() const { return selected_; }
    void selected(bool value);
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowState();
    void RefreshLook();

    std::shared_ptr<SuccorVO> vo_;
    SealManager* manager_ = nullptr;
    bool selected_ = false;
};

} // namespace Vek::Module::Seal

#pragma once
// The panel the seal window shows for a hero without a seal: its hint picture bobs up and
// back, and its button opens the seal pack so that the seal picked there goes on this hero.

#include "engine/scene/Component.h"

#include <cstdint>

namespace Vek::Module::Seal {

class SealNullPanel : public Engine::CloneableComponent<SealNullPanel> {
public:
    static constexpr int kEmptyPackMessage = 650;
    static constexpr float kBobRise = 30.f, kBobSeconds = 0.35f;
    std::string_view TypeName() const override { return "SealNullPanel"; }

    void SetHeroUid(std::uint32_t uid, bool otherPlayer);
    void OnClickButton();

protected:
    void Awake() override;
    void Start() override;

private:
    std::uint32_t uid_ = 0;
    bool otherPlayer_ = false;
};

} // namespace Vek::Module::Seal

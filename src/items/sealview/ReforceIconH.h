#pragma once
// One H reforce of the succor window: its icon and stars in the colour of its current
// row's star, locked until enough H points are spent; a touch opens the reforce window
// or names the H points still to spend.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Vek::Module::Seal {

class ReforceVO;
class SealManager;

class ReforceIconH : public Engine::CloneableComponent<ReforceIconH> {
public:
    static constexpr int kLockMessage = 667, kStars = 3;
    static constexpr const char* kStarPrefix = "T_CommonUI_Star";

    ReforceIconH() = default;
    ReforceIconH(const ReforceIconH& other) : CloneableComponent(other) {}
    ~ReforceIconH() override;
    std::string_view TypeName() const override { return "ReforceIconH"; }

    // The star sprite of a row's star, "…0" without a current row.
    static std::string StarSprite(const ReforceVO& vo);

    void SetData(std::shared_ptr<ReforceVO> vo, SealManager* manager);
    void selected(bool value) { selected_ = value; }
    bool isLock() const { return isLock_; }
    const std::shared_ptr<ReforceVO>& vo() const { return vo_; }
    void CheckState();
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshLevel();

    std::shared_ptr<ReforceVO> vo_;
    SealManager* manager_ = nullptr;
    bool isLock_ = false;
    bool selected_ = false;
    Engine::Subscription level_;
};

} // namespace Vek::Module::Seal

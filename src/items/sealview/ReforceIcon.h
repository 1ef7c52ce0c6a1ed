#pragma once
// One reforce in the succor window's tree: its level of its highest level, its icon,
// locked until enough points are earned (normal reforces) or spent (H reforces), greyed
// while another reforce of its select type is the chosen one; a touch opens the reforce
// window or says why not.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Vek::Module::Seal {

class ReforceVO;
class SealManager;
class SuccorModel;

class ReforceIcon : public Engine::CloneableComponent<ReforceIcon> {
public:
    static constexpr int kNormalLockMessage = 656, kHLockMessage = 669, kTakenMessage = 653, kFirstHType = 4,
                         kAlwaysShownTitle = 6;

    // What a touch does: a message (with the points needed), or the reforce window.
    struct Touch {
        int message = 0;
        int points = 0;
        bool open = false;
    };

    ReforceIcon() = default;
    ReforceIcon(const ReforceIcon& other) : CloneableComponent(other) {}
    ~ReforceIcon() override;
    std::string_view TypeName() const override { return "ReforceIcon"; }

    // Normal reforces open by the points earned, H reforces by the H points spent.
    static bool IsLocked(const ReforceVO& vo, const SuccorModel& model);
    static Touch TouchOf(const ReforceVO& vo, const SuccorModel& model);

    void SetData(std::shared_ptr<ReforceVO> vo, SealManager* manager);
    void selected(bool value);
    bool selected() const { return selected_; }
    bool isLock() const { return isLock_; }
    const std::shared_ptr<ReforceVO>& vo() const { return vo_; }
    // Lock, look and icon again, after the points moved.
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

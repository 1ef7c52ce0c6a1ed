#pragma once
// The screen of this machine as the screen manager sees it: a landscape screen that never
// sleeps and never turns, whose back key is the keyboard's Escape, with no Android side.
// It plays a plain screen or, when asked, a notched one, so that the views' notch
// margins can be seen here.

#include "platform/ScreenDevice.h"

namespace Vek::Core {

class HeadlessScreen final : public IScreenDevice {
public:
    explicit HeadlessScreen(bool notched = false) : notched_(notched) {}

    DeviceOrientation Orientation() const override { return DeviceOrientation::LandscapeLeft; }
    bool HasNotch() const override { return notched_; }
    bool BackKeyDown() const override;
    void SetNeverSleep() override {}
    void SetAutorotation(bool, bool, bool, bool) override {}

    int AndroidSdkLevel() override { return 0; }
    int AndroidViewConstant(std::string_view) override { return 0; }
    void SetSystemUiVisibility(int) override {}

private:
    bool notched_;
};

} // namespace Vek::Core

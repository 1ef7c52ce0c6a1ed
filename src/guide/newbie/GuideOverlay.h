#pragma once
// The guide overlay: the full-screen blocker the scene root holds while a newbie guide
// runs (ModuleRoot.newbiGuideView). Showing and hiding it is (de)activating its object.

namespace Vek::Module::NewbieGuide {

struct GuideOverlay {
    static void Show(bool shown);
    static bool Shown();
};

} // namespace Vek::Module::NewbieGuide

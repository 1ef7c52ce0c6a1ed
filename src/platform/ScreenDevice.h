#pragma once
// The device's screen and keys as the screen manager uses them: a small stand-in
// for the engine's screen and input and for Android's immersive mode. Calls into
// Android throw on failure.

#include <string_view>

namespace Vek::Core {

enum class DeviceOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown
};

std::string_view OrientationName(DeviceOrientation orientation);

class IScreenDevice {
public:
    virtual ~IScreenDevice() = default;
    virtual DeviceOrientation Orientation() const = 0;
    // The screen has a notch (or rounded corners) that the views keep their side
    // controls clear of.
    virtual bool HasNotch() const = 0;
    // The back key (Escape) went down this frame.
    virtual bool BackKeyDown() const = 0;
    virtual void SetNeverSleep() = 0;
    virtual void SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft,
                                 bool landscapeRight) = 0;

    // Android: SDK_INT of android.os.Build$VERSION.
    virtual int AndroidSdkLevel() = 0;
    // Android: a constant of android.view.View by name.
    virtual int AndroidViewConstant(std::string_view name) = 0;
    // Android: on the activity's UI thread, the decor view's system-UI visibility.
    virtual void SetSystemUiVisibility(int flags) = 0;
};

} // namespace Vek::Core

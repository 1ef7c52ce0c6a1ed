#pragma once
// The role-creation window (menu 3): the lord's sex by two toggles with their light
// and dark images and models, a name typed (cleaned as it is typed) or drawn at
// random, the create button and the warning of a refused name or registration.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <string>
#include <string_view>

namespace Vek::Engine {
class UIInput;
class UILabel;
class UITexture;
} // namespace Vek::Engine

namespace Vek::Core {

class ViewToggle;

class CreateRoleView : public Engine::CloneableComponent<CreateRoleView, Module::UI::Window> {
public:
    static constexpr int MAN = 0, WOMAN = 1;
    static constexpr int kSexToggleGroup = 1;
    static constexpr std::string_view kInput = "NameInput";
    static constexpr std::string_view kToggle0 = "ManToggle", kToggle1 = "WomanToggle";
    static constexpr std::string_view kLight0 = "ManToggle/Light", kDark0 = "ManToggle/Dark";
    static constexpr std::string_view kLight1 = "WomanToggle/Light", kDark1 = "WomanToggle/Dark";
    static constexpr std::string_view kBackground = "BG", kImage = "Image";
    static constexpr std::string_view kRandomButton = "RandomButton", kCreateButton = "CreateButton";
    static constexpr std::string_view kManModel = "ManModel", kWomanModel = "WomanModel";
    static constexpr std::string_view kWarningLabel = "WarningLabel";
    // The clip each model's animator plays when its sex is chosen.
    static constexpr std::string_view kPoseClip = "pos";
    static constexpr int kRefusedNameText = 121, kResult400Text = 896, kFailedText = 120;

    Engine::UIInput* mInput = nullptr;
    ViewToggle* mToggle0 = nullptr;
    ViewToggle* mToggle1 = nullptr;
    Engine::UILabel* warningLabel = nullptr;
    Engine::GameObject* manModel = nullptr;
    Engine::GameObject* womanModel = nullptr;
    bool isRandomName = false;
    std::string inputStr;

    void Init() override;
    void OnToggleChanged(int sexId);
    void OnRandomClick();
    void OnInputChanged();
    void OnCreateClick();
    void OnWarning(int result);
    // The warning text of a registration result; 0 shows none.
    static int WarningTextId(int result);

    std::string_view TypeName() const override { return "CreateRoleView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopWarnings();
    void ShowSex(int sexId);
    void SetInput(const std::string& text);
    void SetImage(std::string_view path, const std::string& texture, bool pixelPerfect);
    void CloseSteps();

    Engine::ListenerId warningListener_ = 0;
    Engine::Signal<int>* warningSignal_ = nullptr;
    bool hooked_ = false;
    bool settingInput_ = false;
};

} // namespace Vek::Core

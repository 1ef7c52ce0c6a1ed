/*
 * Runs the role-creation window. Init finds the parts, hooks the toggles, input, buttons and
 * warning signal, and shows the man first. The chosen sex, the name and the registration go
 * through ILoginViewHost, and a registration result comes back as a number on the warning signal.
 * isRandomName decides whether a change of sex draws a new name. The signal belongs to the host,
 * so the listener is removed both on hiding and on destruction.
 */
#include "loginview/CreateRoleView.h"

#include "engine/inject/Context.h"
#include "engine/inject/MediationBinder.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "loginview/LoginTexts.h"
#include "loginview/LoginViewHost.h"
#include "loginview/RoleName.h"
#include "loginview/ViewParts.h"
#include "loginview/ViewToggle.h"

namespace Vek::Core {

using namespace ViewParts;

void CreateRoleView::Awake() {
    Window::Awake();
    // Paired with RemoveView in OnDestroy; without a context the window works without a mediator.
    if (Engine::Context* context = Engine::Context::First()) context->mediationBinder().RegisterView(*this);
}

void CreateRoleView::Init() {
    Window::Init();
    Engine::GameObject* self = GetGameObject();
    mInput = Find<Engine::UIInput>(self, kInput);
    mToggle0 = Find<ViewToggle>(self, kToggle0);
    mToggle1 = Find<ViewToggle>(self, kToggle1);
    warningLabel = Find<Engine::UILabel>(self, kWarningLabel);
    manModel = Child(self, kManModel);
    womanModel = Child(self, kWomanModel);
    ILoginViewHost& host = ILoginViewHost::Current();

    for (const auto& choice : {std::pair{mToggle0, MAN}, std::pair{mToggle1, WOMAN}}) {
        // Plain variables: clang 14 cannot capture structured bindings in a lambda.
        auto* toggle = choice.first;
        const auto sexId = choice.second;
        if (!toggle) continue;
        toggle->group = kSexToggleGroup;
        toggle->onChange.emplace_back(
            [this, toggle, sexId] {
                // The callback does not say which way the toggle went, so the one being switched
                // off must be ignored here, or it would select its own sex.
                if (toggle->value()) OnToggleChanged(sexId);
            },
            this, "OnToggleChanged");
    }
    // OnToggleChanged does nothing until this is set, and again once CloseSteps has cleared it.
    hooked_ = true;
    warningSignal_ = host.RoleWarningSignal();
    if (warningSignal_)
        warningListener_ = warningSignal_->AddListener([this](int result) { OnWarning(result); });
    if (mToggle0) mToggle0->Set(true, false);
    if (mToggle1) mToggle1->Set(false, false);
    // From here a change of sex draws a fresh name, until an accepted default name or typing
    // clears the flag.
    isRandomName = true;
    if (mInput) {
        mInput->characterLimit = 0;
        mInput->onChange.emplace_back([this] { OnInputChanged(); }, this, "OnInputChanged");
    }
    SetActive(manModel, true);
    SetActive(womanModel, false);
    SetActive(warningLabel, false);
    if (LoginData* login = host.Login()) {
        const std::string& defname = login->Current().defname;
        // The literal text "null" counts as no default name. A name the word filter refuses is
        // skipped too, and the window then stays in random mode.
        if (!defname.empty() && defname != "null" && host.PassesWordFilter(defname)) {
            SetInput(defname);
            isRandomName = false;
        }
    }
    struct Image {
        std::string_view path;
        const char* texture;
        bool pixelPerfect;
    };
    for (Image image :
         {Image{kLight0, "T_CreateRole_Light0", false}, Image{kDark1, "T_CreateRole_Dark1", false},
          Image{kDark0, "T_CreateRole_Dark0", false}, Image{kLight1, "T_CreateRole_Light1", false},
          Image{kBackground, "T_CreateRole_BG", false}, Image{kImage, "T_CreateRole_Image", true},
          Image{kCreateButton, "T_CreateRole_Button", true}})
        SetImage(image.path, image.texture, image.pixelPerfect);
    // Called directly, not through OnToggleChanged, so the first display plays no sound or pose
    // and draws no name.
    ShowSex(MAN);

    OnClick(
        Child(self, kRandomButton), [this] { OnRandomClick(); }, this, "OnRandomClick");
    OnClick(
        Child(self, kCreateButton), [this] { OnCreateClick(); }, this, "OnCreateClick");
    OnDeferHide.Add([this] { CloseSteps(); });
}

void CreateRoleView::SetImage(std::string_view path, const std::string& texture, bool pixelPerfect) {
    auto* widget = Find<Engine::UITexture>(GetGameObject(), path);
    if (!widget) return;
    // Without the texture the template's own look stays.
    auto pixels = ILoginViewHost::Current().Texture(texture);
    if (!pixels) return;
    widget->mainTexture = std::move(pixels);
    if (pixelPerfect) widget->MakePixelPerfect();
}

// The chosen side shows its light image and the other side its dark one: for MAN, Light0 and Dark1
// are on while Dark0 and Light1 are off.
void CreateRoleView::ShowSex(int sexId) {
    Engine::GameObject* self = GetGameObject();
    const bool man = sexId == MAN;
    SetActive(Child(self, kLight0), man);
    SetActive(Child(self, kDark1), man);
    SetActive(Child(self, kDark0), !man);
    SetActive(Child(self, kLight1), !man);
    SetActive(manModel, man);
    SetActive(womanModel, !man);
}

void CreateRoleView::OnToggleChanged(int sexId) {
    if (!hooked_) return;
    ILoginViewHost& host = ILoginViewHost::Current();
    ShowSex(sexId);
    Engine::GameObject* model = sexId == MAN ? manModel : womanModel;
    if (auto* animator = model ? model->GetComponent<Engine::Animation>() : nullptr)
        animator->Play(kPoseClip);
    // OnRandomClick and OnCreateClick read the sex back from the host, not from the toggles, so it
    // must be stored on each change.
    host.SetRoleSex(sexId);
    host.PlaySound("audio_zhugong" + std::to_string(sexId));
    // A typed or default name survives a change of sex; only a drawn one is replaced.
    if (isRandomName) SetInput(host.RandomName(sexId));
}

void CreateRoleView::OnRandomClick() {
    ILoginViewHost& host = ILoginViewHost::Current();
    SetActive(warningLabel, false);
    SetInput(host.RandomName(host.RoleSex()));
    // Returns to random mode even after typing, so the next change of sex draws again.
    isRandomName = true;
}

void CreateRoleView::SetInput(const std::string& text) {
    if (!mInput) return;
    // A name put in by the window is not the player typing.
    settingInput_ = true;
    mInput->value(text);
    // The flag covers only notifications raised during the assignment; left set, it would make
    // OnInputChanged ignore the player's typing.
    settingInput_ = false;
}

void CreateRoleView::OnInputChanged() {
    if (settingInput_ || !mInput) return;
    isRandomName = false;
    inputStr = RoleName::Clean(mInput->value());
    // Writes the cleaned text back through SetInput, whose flag stops this handler from calling
    // itself again.
    SetInput(inputStr);
    SetActive(warningLabel, false);
}

void CreateRoleView::OnCreateClick() {
    // An empty name sends nothing and shows no warning.
    if (!mInput || mInput->value().empty()) return;
    ILoginViewHost& host = ILoginViewHost::Current();
    const std::string name = mInput->value();
    // The answer is not used: the registration filters the name itself and answers a
    // forbidden word with the refused-name warning.
    (void)host.PassesWordFilter(name);
    host.SetRoleName(name);
    host.SendRegister(name, host.RoleSex());
}

// For example, 0 gives 0 (no warning), -1 gives 121, 400 gives 896 and any other positive result,
// such as 7, gives 120.
int CreateRoleView::WarningTextId(int result) {
    if (result == 0) return 0;
    if (result < 0) return kRefusedNameText;
    return result == 400 ? kResult400Text : kFailedText;
}

void CreateRoleView::OnWarning(int result) {
    const int textId = WarningTextId(result);
    if (textId == 0) return;
    SetText(warningLabel, LoginText(textId));
    SetActive(warningLabel, true);
}

// Runs on hiding and again on destruction; clearing the pointer and the id makes the second call
// do nothing.
void CreateRoleView::StopWarnings() {
    if (warningSignal_ && warningListener_) warningSignal_->RemoveListener(warningListener_);
    warningListener_ = 0;
    warningSignal_ = nullptr;
}

void CreateRoleView::OnDestroy() {
    StopWarnings();
    if (Engine::Context* context = Engine::Context::First()) context->mediationBinder().RemoveView(this);
    Window::OnDestroy();
}

void CreateRoleView::CloseSteps() {
    // Cleared first, so a toggle change that arrives while the window closes no longer alters the
    // host's sex or shows a model again.
    hooked_ = false;
    StopWarnings();
    SetActive(manModel, false);
    SetActive(womanModel, false);
}

} // namespace Vek::Core

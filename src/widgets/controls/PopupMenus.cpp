#include "widgets/controls/PopupMenus.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/util/TransformUtils.h"
#include "widgets/controls/ListSupport.h"

#include <algorithm>
#include <string>

namespace Vek::Module::Widgets {

using Engine::GameObject;
using Engine::Vector3;

namespace {
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

float Eased(const EasingCurve& curve, float t) { return curve ? curve(t) : t; }

// A copy of the button template with its first label showing `text`.
GameObject* MakeButton(const GameObject& prefab, GameObject* parent, const std::string& text) {
    GameObject* button = AddChildCopy(prefab, parent);
    if (auto* label = button->GetComponentInChildren<Engine::UILabel>(true)) label->text(Trimmed(text));
    return button;
}

void DestroyNow(GameObject* object) {
    if (object) Engine::Object::DestroyImmediate(object);
}
} // namespace

void CircleMenu::Awake() {
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
}

void CircleMenu::InitButton() {
    for (GameObject* icon : icons) DestroyNow(icon);
    icons.clear();
    if (!prefab || !body) return;
    if (iconNames.size() > kSlots.size())
        Engine::EngineLog::Write(Engine::LogType::Error,
                                 "CircleMenu holds at most four buttons; the rest are left out");
    for (std::size_t i = 0; i < std::min(iconNames.size(), kSlots.size()); ++i) {
        GameObject* icon = MakeButton(*prefab, body, iconNames[i]);
        icon->SetLocalPosition(kSlots[i]);
        icons.push_back(icon);
    }
}

void CircleMenu::Show(const GameObject* at) {
    if (body && body->Parent() && at)
        body->SetLocalPosition(body->Parent()->InverseTransformPoint(at->Position()) + offset);
    GetGameObject()->SetActive(true);
    openedAt_ = Engine::Time::GameTime();
    opening_ = true;
    Place(appear > 0.f ? 0.f : 1.f);
}

void CircleMenu::Place(float progress) {
    if (spriteBG) spriteBG->GetGameObject()->SetLocalScale(Vector3::One() * progress);
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->SetLocalPosition(kSlots[i] * progress);
}

void CircleMenu::Update() {
    if (!opening_) return;
    const auto elapsed = static_cast<float>(Engine::Time::GameTime() - openedAt_);
    if (appear > 0.f && elapsed < appear) return Place(elapsed / appear);
    opening_ = false;
    Place(1.f);
}

void CircleMenu::OnClick() { GetGameObject()->SetActive(false); }

void AlongsideMenu::InitButton() {
    for (Engine::UIWidget* button : btnList)
        if (button) DestroyNow(button->GetGameObject());
    btnList.clear();
    srcpos.clear();
    destpos.clear();
    if (!btnPrefab || !container) return;
    for (const std::string& name : nameList) {
        GameObject* button = MakeButton(*btnPrefab, container->GetGameObject(), name);
        Vector3 pos = button->LocalPosition();
        pos.y = targetY;
        button->SetLocalPosition(pos);
        btnList.push_back(button->GetComponent<Engine::UIWidget>());
    }
    Utils::TransformUtils::HorizonQueueAlignCenter(btnList, 0, static_cast<int>(btnList.size()), padding, 0);
    for (Engine::UIWidget* button : btnList) {
        const Vector3 rest = button ? button->GetGameObject()->LocalPosition() : Vector3{};
        destpos.push_back(rest);
        srcpos.push_back(rest - movement);
    }
}

void AlongsideMenu::SetScale(Engine::UIWidget* button, float scale) {
    button->GetGameObject()->SetLocalScale(Vector3::One() * scale);
}

void AlongsideMenu::Show(const GameObject*) {
    GetGameObject()->SetActive(true);
    for (std::size_t i = 0; i < btnList.size(); ++i) {
        Engine::UIWidget* button = btnList[i];
        if (!button) continue;
        if (auto* uiButton = button->GetComponent<Engine::UIButton>())
            uiButton->defaultColor = Engine::Color::White();
        button->GetGameObject()->SetLocalPosition(animPosition ? srcpos[i] : destpos[i]);
        button->alpha(toAlpha);
        SetScale(button, animScale ? fromScale : toScale);
    }
    if (animPosition || animAlpha || animScale) {
        if (locker) locker->SetActive(true);
        animating_ = true;
        startedAt_ = Engine::Time::GameTime();
    } else if (locker) {
        locker->SetActive(false);
    }
}

void AlongsideMenu::Update() {
    if (!animating_) return;
    const auto elapsed = static_cast<float>(Engine::Time::GameTime() - startedAt_);
    const float total =
        animlength + timespace * static_cast<float>(std::max<std::size_t>(btnList.size(), 1) - 1);
    if (elapsed >= total || animlength <= 0.f) return Finish();
    for (std::size_t i = 0; i < btnList.size(); ++i) {
        Engine::UIWidget* button = btnList[i];
        if (!button) continue;
        const float t = (elapsed - timespace * static_cast<float>(i)) / animlength;
        button->GetGameObject()->SetActive(t >= 0.f);
        if (t < 0.f) continue;
        if (animAlpha) button->alpha(fromAlpha + (toAlpha - fromAlpha) * Eased(clipAlpha, t));
        if (animPosition)
            button->GetGameObject()->SetLocalPosition(srcpos[i] +
                                                      (destpos[i] - srcpos[i]) * Eased(clipMove, t));
        if (animScale) SetScale(button, fromScale + (toScale - fromScale) * Eased(clipScale, t));
    }
}

void AlongsideMenu::Finish() {
    animating_ = false;
    for (std::size_t i = 0; i < btnList.size(); ++i) {
        if (Engine::UIWidget* button = btnList[i]) {
            button->GetGameObject()->SetActive(true);
            button->alpha(toAlpha);
            button->GetGameObject()->SetLocalPosition(destpos[i]);
            SetScale(button, toScale);
        }
    }
    if (locker) locker->SetActive(false);
}

void AlongsideMenu::ClickBlank() { GetGameObject()->SetActive(false); }

void AlongsideMenu::OnDisable() {
    if (OnMenuHide) OnMenuHide();
}

void AlongsideMenu::SetMole(int index, bool show) {
    if (index < 0 || index >= static_cast<int>(btnList.size()) || !btnList[static_cast<std::size_t>(index)])
        return;
    if (GameObject* mole = btnList[static_cast<std::size_t>(index)]->GetGameObject()->FindChild("mole"))
        mole->SetActive(show);
}

} // namespace Vek::Module::Widgets

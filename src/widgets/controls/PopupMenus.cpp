/*
 * Builds menu buttons from a template, or finds them in place, then moves them by the time elapsed
 * since Show. InitButton, or Awake for buttons an AlongsideMenu already holds, must fill the lists
 * before Show, which sets the starting pose and the start time; Update then works out each frame
 * from that time until the end pose is set. In AlongsideMenu, btnList, srcpos and destpos run in
 * parallel, so an index must mean the same button in all three. RegisterPopupMenuTemplates makes
 * both menus available to templates, and the texts of a node become AlongsideMenu fields.
 */
#include "widgets/controls/PopupMenus.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/template/TemplateComponents.h"
#include "ui/util/TransformUtils.h"
#include "widgets/controls/ListSupport.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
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
    // Five names log an error and give four buttons, since each icon needs its own slot in kSlots.
    if (iconNames.size() > kSlots.size())
        Engine::EngineLog::Write(Engine::LogType::Error,
                                 "CircleMenu holds at most four buttons; the rest are left out");
    for (std::size_t i = 0; i < std::min(iconNames.size(), kSlots.size()); ++i) {
        GameObject* icon = MakeButton(*prefab, body, iconNames[i]);
        icon->SetLocalPosition(kSlots[i]);
        icons.push_back(icon);
    }
}

// The target's world position is turned into the local space of body's parent, because
// SetLocalPosition is relative to that parent; offset is then added in the same space.
void CircleMenu::Show(const GameObject* at) {
    if (body && body->Parent() && at)
        body->SetLocalPosition(body->Parent()->InverseTransformPoint(at->Position()) + offset);
    GetGameObject()->SetActive(true);
    openedAt_ = Engine::Time::GameTime();
    opening_ = true;
    Place(appear > 0.f ? 0.f : 1.f);
}

// Slots are scaled about the centre: at progress 0.25 the left icon stands at x = -30 instead of
// -120.
void CircleMenu::Place(float progress) {
    if (spriteBG) spriteBG->GetGameObject()->SetLocalScale(Vector3::One() * progress);
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->SetLocalPosition(kSlots[i] * progress);
}

void CircleMenu::Update() {
    if (!opening_) return;
    const auto elapsed = static_cast<float>(Engine::Time::GameTime() - openedAt_);
    // Testing appear first keeps a zero duration out of the division.
    if (appear > 0.f && elapsed < appear) return Place(elapsed / appear);
    opening_ = false;
    Place(1.f);
}

void CircleMenu::OnClick() { GetGameObject()->SetActive(false); }

void CircleMenu::RemapReferences(const Engine::CloneMap& map) {
    for (GameObject*& icon : icons) icon = map.Map(icon);
    prefab = map.Map(prefab);
    spriteBG = map.Map(spriteBG);
    body = map.Map(body);
}

// Replaces the old buttons and rebuilds the three parallel lists, leaving them empty when the
// template or the container is missing.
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
    // Read only after the queue call has laid the row out, so destpos holds the final places. A
    // missing widget still gets an entry, which keeps the indices aligned.
    for (Engine::UIWidget* button : btnList) {
        const Vector3 rest = button ? button->GetGameObject()->LocalPosition() : Vector3{};
        destpos.push_back(rest);
        // Movement points toward the rest place: resting at x = 100 with a movement of 30, a
        // button starts at 70.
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
    // The locker is switched on here and off again in Finish; with nothing to animate it is
    // switched off at once and no animation is started.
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
    // Starts are staggered by timespace, so the last button decides the end: four buttons, 0.2 s
    // each and 0.1 s apart, take 0.5 s. The max keeps the unsigned subtraction from wrapping on an
    // empty list.
    const float total =
        animlength + timespace * static_cast<float>(std::max<std::size_t>(btnList.size(), 1) - 1);
    // Ends here for a zero animlength too, before it is used as a divisor below.
    if (elapsed >= total || animlength <= 0.f) return Finish();
    for (std::size_t i = 0; i < btnList.size(); ++i) {
        Engine::UIWidget* button = btnList[i];
        if (!button) continue;
        const float t = (elapsed - timespace * static_cast<float>(i)) / animlength;
        // A button whose turn has not come is hidden: in that example the fourth starts at 0.3 s,
        // so at 0.25 s its t is -0.25.
        button->GetGameObject()->SetActive(t >= 0.f);
        if (t < 0.f) continue;
        if (animAlpha) button->alpha(fromAlpha + (toAlpha - fromAlpha) * Eased(clipAlpha, t));
        if (animPosition)
            button->GetGameObject()->SetLocalPosition(srcpos[i] +
                                                      (destpos[i] - srcpos[i]) * Eased(clipMove, t));
        if (animScale) SetScale(button, fromScale + (toScale - fromScale) * Eased(clipScale, t));
    }
}

// Sets the exact end pose whatever the last frame showed, and shows again any button Update had
// hidden.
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

// Tied to disabling rather than to ClickBlank, so hiding the menu by another route reports as
// well.
void AlongsideMenu::OnDisable() {
    if (OnMenuHide) OnMenuHide();
}

void AlongsideMenu::Awake() {
    // A list already filled, for instance by InitButton, is kept with its positions.
    if (!btnList.empty()) return;
    for (const std::string& path : buttonPaths) {
        auto* button = GetGameObject()->GetComponentAt<Engine::UIWidget>(path);
        if (!button) continue;
        btnList.push_back(button);
        const Vector3 rest = button->GetGameObject()->LocalPosition();
        destpos.push_back(rest);
        srcpos.push_back(rest - movement);
    }
}

void AlongsideMenu::RemapReferences(const Engine::CloneMap& map) {
    container = map.Map(container);
    for (Engine::UIWidget*& button : btnList) button = map.Map(button);
    btnPrefab = map.Map(btnPrefab);
    locker = map.Map(locker);
}

void AlongsideMenu::SetMole(int index, bool show) {
    if (index < 0 || index >= static_cast<int>(btnList.size()) || !btnList[static_cast<std::size_t>(index)])
        return;
    if (GameObject* mole = btnList[static_cast<std::size_t>(index)]->GetGameObject()->FindChild("mole"))
        mole->SetActive(show);
}

namespace {

std::optional<float> TextNumber(const UI::TemplateTexts& texts, const char* key) {
    const auto found = texts.find(key);
    if (found == texts.end()) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(found->second.c_str(), &end);
    // The whole text must be a number, so 0.5s is refused. Empty text needs its own test, because
    // there strtof stops at the end of the text as well.
    if (found->second.empty() || end != found->second.c_str() + found->second.size()) return std::nullopt;
    return value;
}

Engine::Component* MakeAlongsideMenu(GameObject& node, const UI::TemplateTexts& texts) {
    auto* menu = node.AddComponent<AlongsideMenu>();
    const auto warn = [&node](const std::string& what) {
        Engine::EngineLog::Write(Engine::LogType::Warning, node.Path() + " (AlongsideMenu): " + what);
    };
    if (const auto buttons = texts.find("buttons"); buttons != texts.end()) {
        std::string_view rest = buttons->second;
        while (!rest.empty()) {
            const std::string_view path = rest.substr(0, rest.find(','));
            // Drops the path and its comma; the min covers the last path, which has no comma after
            // it.
            rest.remove_prefix(std::min(rest.size(), path.size() + 1));
            if (!node.FindChild(path)) warn("no button \"" + std::string(path) + "\" under it");
            menu->buttonPaths.emplace_back(path);
        }
    }
    if (const auto movement = texts.find("movement"); movement != texts.end()) {
        const std::string& text = movement->second;
        const std::size_t comma = text.find(',');
        char* end = nullptr;
        const float x = std::strtof(text.c_str(), &end);
        const float y = comma == std::string::npos ? 0.f : std::strtof(text.c_str() + comma + 1, nullptr);
        // Parsing x must stop exactly at the comma, so 12a,5 is refused and animPosition stays
        // off.
        if (comma == std::string::npos || end != text.c_str() + comma)
            warn("movement \"" + text + "\" is no \"x,y\"");
        else {
            menu->animPosition = true;
            menu->movement = {x, y, 0.f};
        }
    }
    // Giving a start value is what turns the fade on; toAlpha alone only sets the resting alpha.
    if (const auto from = TextNumber(texts, "fromAlpha")) {
        menu->animAlpha = true;
        menu->fromAlpha = *from;
    }
    menu->toAlpha = TextNumber(texts, "toAlpha").value_or(1.f);
    if (const auto from = TextNumber(texts, "fromScale")) {
        menu->animScale = true;
        menu->fromScale = *from;
    }
    menu->toScale = TextNumber(texts, "toScale").value_or(1.f);
    menu->timespace = TextNumber(texts, "timespace").value_or(0.f);
    menu->animlength = TextNumber(texts, "animlength").value_or(0.f);
    if (const auto locker = texts.find("locker"); locker != texts.end())
        menu->locker = node.FindChild(locker->second);
    return menu;
}

} // namespace

void RegisterPopupMenuTemplates() {
    UI::RegisterTemplateComponent<CircleMenu>("Vek.Module.Widgets.CircleMenu");
    UI::RegisterTemplateComponentWithTexts("Vek.Module.Widgets.AlongsideMenu", &MakeAlongsideMenu);
}

} // namespace Vek::Module::Widgets

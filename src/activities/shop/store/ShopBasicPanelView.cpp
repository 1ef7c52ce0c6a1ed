/*
 * Gives the shop windows their shopkeeper, sounds and signal upkeep. Awake finds the bubble's fade
 * and wires the touches; enterPanel then plays a sound and sets a first line without starting the
 * fade, which only a touch on the shopkeeper does. Handlers added through Listen stay until
 * OnDestroy or an explicit StopListening.
 */
#include "activities/shop/store/ShopBasicPanelView.h"

#include "activities/shop/store/ShopManager.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

#include <random>

namespace Vek::Module::Shop {
namespace {

// The upper end is excluded, so Random(1, 5) gives 1 to 4. An empty or reversed range returns its
// lower end, because the distribution needs ordered bounds.
int Random(int from, int to) {
    static std::mt19937 random{std::random_device{}()};
    return to > from ? std::uniform_int_distribution<int>(from, to - 1)(random) : from;
}

} // namespace

ShopManager* ShopBasicPanelView::Manager() const { return manager ? manager : ShopManager::instance; }

void ShopBasicPanelView::Awake() {
    if (Engine::GameObject* bubble = GetGameObject()->FindChild("talkContainer")) {
        taAlpha = bubble->GetComponent<Engine::TweenAlpha>();
        if (!taAlpha) taAlpha = bubble->AddComponent<Engine::TweenAlpha>();
        taAlpha->SetEnabled(false);
    }
    OnClick(
        "shopkeeper", [this] { wordsHandler(); }, "wordsHandler");
    OnClick(
        "closeBtn", [this] { Hide(); }, "Hide");
    Window::Awake();
}

void ShopBasicPanelView::OnDestroy() {
    StopListening();
    Window::OnDestroy();
}

void ShopBasicPanelView::Listen(Engine::Signal<>& signal, std::function<void()> handler) {
    listeners_.emplace_back(&signal, signal.AddListener(std::move(handler)));
}

// Clearing the list afterwards makes a second call harmless, so a window may stop early and still
// be destroyed normally.
void ShopBasicPanelView::StopListening() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
}

void ShopBasicPanelView::OnClick(std::string_view path, std::function<void()> action, const char* name) {
    if (Engine::GameObject* button = GetGameObject()->FindChild(path))
        Engine::UIEventListener::Get(button)->onClick = {
            [action = std::move(action)](Engine::GameObject*) { action(); }, this, name};
}

void ShopBasicPanelView::enterPanel() {
    playEnterMusic();
    getWordsContent();
}

void ShopBasicPanelView::playEnterMusic() {
    // The 1 is added because the upper end is excluded: with two sounds the name ends in 1 or 2.
    musicName = "audio_shop_open" + std::to_string(Random(1, kOpenSounds + 1));
    if (ShopManager* m = Manager(); m && m->ports.playSound) m->ports.playSound(musicName);
}

void ShopBasicPanelView::playExitMusic() {
    if (ShopManager* m = Manager(); m && m->ports.playSound) m->ports.playSound("audio_shop_close");
}

void ShopBasicPanelView::getWordsContent() {
    ShopManager* m = Manager();
    index = Random(minNum, maxNum);
    Engine::GameObject* talk = GetGameObject()->FindChild("talkContainer/talkLabel");
    if (auto* label = talk ? talk->GetComponent<Engine::UILabel>() : nullptr)
        label->text(m ? m->getDialougeInfo(index) : std::string());
}

// The fade is set up in full before it is rewound and played, so a touch during a running fade
// starts it over with the new line.
void ShopBasicPanelView::wordsHandler() {
    getWordsContent();
    if (!taAlpha) return;
    taAlpha->from = 1.f;
    taAlpha->to = 0.f;
    taAlpha->delay = kBubbleDelay;
    taAlpha->duration = kBubbleSeconds;
    taAlpha->onFinished = {{[this] { posFinish(); }, this, "posFinish"}};
    taAlpha->ResetToBeginning();
    taAlpha->PlayForward();
}

// Reached only through the handler wordsHandler sets, so taAlpha is not null here.
void ShopBasicPanelView::posFinish() {
    taAlpha->SetEnabled(false);
    taAlpha->onFinished.clear();
    taAlpha->from = kBubbleRestartAlpha;
    taAlpha->to = 0.f;
}

void ShopBasicPanelView::OpenSideWindow(bool autoBuyOpen, int routeMenu, int shopType) {
    ShopManager* m = Manager();
    if (!m) return;
    if (!autoBuyOpen) {
        if (m->ports.openMenu) m->ports.openMenu(routeMenu);
    } else if (m->ports.openAutoBuy) {
        m->ports.openAutoBuy(shopType);
    }
}

} // namespace Vek::Module::Shop

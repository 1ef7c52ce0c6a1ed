#pragma once
// What every shop window shares: the shopkeeper with a random line from a range of the
// dialogue table and a speech bubble that fades when the line changes, the opening and
// closing sounds, the cells made from the window's cell template, the shop signals
// followed while the window lives, and the side button that leads either to a route
// window or to the auto-buy settings.

#include "engine/inject/Signal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector.h"
#include "ui/framework/Window.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vek::Engine {
class TweenAlpha;
}

namespace Vek::Module::Shop {

class ShopManager;

class ShopBasicPanelView : public Engine::CloneableComponent<ShopBasicPanelView, UI::Window> {
public:
    static constexpr float kBubbleDelay = 3.f, kBubbleSeconds = 3.f, kBubbleRestartAlpha = 0.5f;
    static constexpr int kOpenSounds = 2;

    ShopBasicPanelView() = default;
    ShopBasicPanelView(const ShopBasicPanelView& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;
    // The dialogue ids of the shopkeeper's lines: minNum included, maxNum excluded.
    int minNum = 1, maxNum = 5;
    int index = 0;
    std::string musicName;
    // The bubble's fade, off until a new line is asked for.
    Engine::TweenAlpha* taAlpha = nullptr;

    // The opening sound and a new line.
    void enterPanel();
    void playEnterMusic();
    void playExitMusic();
    void getWordsContent();
    // A touch on the shopkeeper: a new line, and the bubble fades out after a while.
    void wordsHandler();
    std::string_view TypeName() const override { return "ShopBasicPanelView"; }

protected:
    void Awake() override;
    void OnDestroy() override;

    ShopManager* Manager() const;
    void Listen(Engine::Signal<>& signal, std::function<void()> handler);
    void StopListening();
    void OnClick(std::string_view path, std::function<void()> action, const char* name);
    // The side button: the route window while automatic buying is closed, else the
    // auto-buy settings of this shop type.
    void OpenSideWindow(bool autoBuyOpen, int routeMenu, int shopType);

    // `count` cells made anew from "shopItem" under `panel`, each shown at `place(k)`.
    template <class Cell, class Place>
    std::vector<Cell*> CloneCells(std::string_view panel, int count, Place place) {
        std::vector<Cell*> cells;
        Engine::GameObject* holder = GetGameObject()->FindChild(panel);
        Engine::GameObject* cellTemplate = GetGameObject()->FindChild("shopItem");
        if (!holder || !cellTemplate) return cells;
        for (Engine::GameObject* child : holder->Children()) Engine::Object::DestroyImmediate(child);
        for (int k = 0; k < count; ++k) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, holder);
            copy->SetName(std::to_string(k));
            copy->SetActive(true);
            copy->SetLocalEulerAngles({});
            copy->SetLocalScale({1, 1, 1});
            copy->SetLocalPosition(place(k));
            if (auto* cell = copy->GetComponent<Cell>()) cells.push_back(cell);
        }
        return cells;
    }

private:
    void posFinish();

    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::Shop

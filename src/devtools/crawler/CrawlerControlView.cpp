/*
 * Ties the page's buttons to the crawler's start operations through one table of child paths and
 * member functions. A click passes its operation to StartRun, which gets a crawler from Runner,
 * closes the panel around the page and then calls the operation on that crawler. The crawler is
 * looked up by name at each start, so no pointer to it is kept here.
 */
#include "devtools/crawler/CrawlerControlView.h"

#include "devtools/crawler/AutoGuideImperial.h"
#include "devtools/gm/DebugModuleView.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"

namespace Vek::Module::DevTools {
namespace {

struct StartButton {
    const char* path;
    void (AutoGuideImperial::*operation)();
};
constexpr StartButton kStartButtons[] = {
    {"GuideAll", &AutoGuideImperial::GuideAll},
    {"GuideImperialCity", &AutoGuideImperial::GuideImperialCity},
    {"GuideMainUIView", &AutoGuideImperial::GuideMainUIView},
    {"GuideThisView", &AutoGuideImperial::GuideThisView},
    {"GuideAllHero", &AutoGuideImperial::GuideAllHero},
    {"GuideAllItem", &AutoGuideImperial::GuideAllItem},
};

Engine::GameObject* SceneRootOf(Engine::GameObject* object) {
    while (object && object->Parent()) object = object->Parent();
    return object;
}

} // namespace

void CrawlerControlView::Awake() {
    // A page that lacks one of these children just goes without that button.
    for (const StartButton& button : kStartButtons)
        if (Engine::GameObject* object = GetGameObject()->FindChild(button.path))
            Engine::UIEventListener::Get(object)->onClick = {
                [this, operation = button.operation](Engine::GameObject*) { StartRun(operation); }, this,
                button.path};
}

AutoGuideImperial* CrawlerControlView::Runner() {
    Engine::GameObject* sceneRoot = SceneRootOf(GetGameObject());
    // A later start reuses the copy made by an earlier one; an object of this name without the
    // crawler component does not count.
    if (Engine::GameObject* running = sceneRoot->FindChild(kRunnerName))
        if (auto* crawler = running->GetComponent<AutoGuideImperial>()) return crawler;
    Engine::GameObject* settings = GetGameObject()->FindChild(kSettingsPath);
    if (!settings || !settings->GetComponent<AutoGuideImperial>()) {
        Engine::EngineLog::Write(Engine::LogType::Warning, "CrawlerControlView: no crawler settings at \"" +
                                                               std::string(kSettingsPath) + "\"");
        return nullptr;
    }
    Engine::GameObject* runner = Engine::Object::Instantiate(*settings, sceneRoot);
    // The lookup above finds the copy by this name; under another, each start would add one more
    // crawler.
    runner->SetName(kRunnerName);
    runner->SetActive(true);
    return runner->GetComponent<AutoGuideImperial>();
}

void CrawlerControlView::StartRun(void (AutoGuideImperial::*operation)()) {
    AutoGuideImperial* crawler = Runner();
    // Leaves before the panel is closed, so without settings it stays open.
    if (!crawler) return;
    if (auto* panel = GetGameObject()->GetComponentInParent<DebugModuleView>()) panel->OnCloseButtonClick();
    (crawler->*operation)();
}

} // namespace Vek::Module::DevTools

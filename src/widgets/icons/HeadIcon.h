#pragma once
// The square portrait of one hero: portrait, name, quality border and ornaments,
// unit type, stars, state marks and the selection frame.

#include "engine/scene/Component.h"
#include "widgets/controls/ISource.h"
#include "widgets/icons/HeadHero.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class UIDragScrollView;
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class UIImage;
class HeadWatcher;

class HeadIcon : public Engine::CloneableComponent<HeadIcon>,
                 public Widgets::ISource<std::shared_ptr<IHeadHero>> {
public:
    HeadIcon() = default;
    HeadIcon(const HeadIcon& other);
    static constexpr int kTemplateStars = 5;
    static constexpr const char* kPressSound = "audio_common_ui_tabbutton";

    std::string_view TypeName() const override { return "HeadIcon"; }

    std::function<void(HeadIcon*)> OnClickHandler;
    Engine::UISprite* borderSp = nullptr;
    Engine::UISprite* selectSp = nullptr;
    UIImage* bgDarkHero = nullptr;
    UIImage* fixDarkHero = nullptr;
    // Whether dragging the icon scrolls its list; on unless a list turns it off, so
    // heads in a scroll view drag it as their templates expect.
    bool isCanDragScroll = true;
    Engine::UIDragScrollView* mDragScrollView = nullptr; // the icon's own when unset
    UIImage* heroImage = nullptr;
    Engine::UILabel* heroName = nullptr;
    bool hasUnitType = false;
    Engine::UISprite* heroUnitType = nullptr;
    bool hasStar = false;
    std::vector<Engine::UISprite*> stars;
    Engine::UISprite* starBackground = nullptr;
    bool hasPointRed = false;
    Engine::UISprite* pointRed = nullptr;
    bool hasArrows = false;
    Engine::UISprite* arrows = nullptr;
    Engine::UISprite* newSprite = nullptr;
    bool hasHeroState = false;
    Engine::UISprite* inBattle = nullptr;
    Engine::UISprite* inYoke = nullptr;
    HeadWatcher* starWatcher = nullptr;
    HeadWatcher* redPointWatcher = nullptr;
    HeadWatcher* arrowWatcher = nullptr;
    bool playAudio = true; // a press plays the tab sound

    const std::shared_ptr<IHeadHero>& source() const override { return _heroInfo; }
    void source(const std::shared_ptr<IHeadHero>& hero) override;
    void updateStar(int starLevel, int starColor);
    void updateStar(int starLevel, int starColor, const std::vector<Engine::UISprite*>& starSprites);
    void updatePointRed(bool shown);
    void updateArrows(bool shown);
    void updateNewSprite(bool shown);
    void addWatcher(HeadWatcher* watcher);
    bool isSelect() const { return _isSelect; }
    void isSelect(bool value);
    Engine::UISprite* VioletGoldFixSprite() const { return _violetGoldFixSprite; }
    // Touch input: a press down plays the tab sound, a click raises OnClickHandler.
    void OnPress(bool pressed);
    void OnClick();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // An icon from a window template finds its parts by name: "border", "heroImage",
    // "heroName", "select", the stars "star0" to "star4" and the red point "pointRed", and
    // binds a watcher on its own object as the red-point watcher. A list fills a copy
    // before it shows it: the parts are found then.
    void Awake() override;
    void TakeParts();
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateBorder(const IHeadHero& hero, int c);
    void UpdateOrnament(const IHeadHero& hero, int c);

    std::shared_ptr<IHeadHero> _heroInfo;
    Engine::UISprite* _violetGoldFixSprite = nullptr;
    bool partsTaken_ = false;
    bool _isSelect = false;
    std::vector<Engine::Ref<HeadWatcher>> _watchers;
};

} // namespace Vek::Module::CommonUI

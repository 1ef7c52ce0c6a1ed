#pragma once
// A hero or its soldiers as a window shows them moving: the battle figure of the hero's
// troop in any action and facing, drawn by a 2-D sprite widget and its frame animation,
// with an optional coloured name. A one-shot action plays once and the figure goes back
// to "idle" on the same facing; the same hero changes only action and facing.

#include "battle/core/data/AvatarData.h"
#include "core/Hook.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "ui/framework/Hook.h"
#include "ui/framework/MView.h"
#include "widgets/effects/TweenerEx.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Engine {
class SpriteFrameAnimation;
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Battle {
class HeroInfo;
class TroopData;
} // namespace Vek::Module::Battle

namespace Vek::Module::CommonUI {

class AvatarAnimation : public Engine::CloneableComponent<AvatarAnimation, UI::MView>,
                        public TweenEx::AvatarView {
public:
    std::string_view TypeName() const override { return "AvatarAnimation"; }

    // The services the figure asks: the battle data's troop of a hero, a hero's figure
    // asset by its config (the legend look or the plain one; empty without a config),
    // the hero's name in its quality colour, and whether the optional package is present.
    static Core::Hook<std::unique_ptr<Battle::TroopData>(int heroId)> troopOf;
    static Core::Hook<std::string(int heroId, bool legendLook)> heroAssetName;
    static Core::Hook<std::string(const Battle::HeroInfo& hero)> colouredName;
    static Core::Hook<bool()> hasOptional;

    UI::Multicast<> OnComplete; // every time a clip has been put on the widget
    Engine::UISprite* m2DSprite = nullptr;
    Engine::UILabel* nameLabel = nullptr;
    bool isMakePixelPerfect = true;
    float factor = 2.0f;
    std::shared_ptr<Battle::HeroInfo> cacheHeroInfo;
    std::string cacheAction;
    float cacheAngle = 0.0f;
    bool cacheIsLoop = true;
    bool cacheIsHero = true;
    Engine::Vector3 cachedScale = Engine::Vector3::One();
    std::shared_ptr<Battle::AvatarData> avatarData;
    std::string assetName;

    void Init() override;
    void UpdateView(std::shared_ptr<Battle::HeroInfo> heroInfo, const std::string& action, float angle,
                    bool isLoop, bool isHero, const std::string& suffix);
    void UpdateViewByName(int heroid, const std::string& action, float angle, bool isLoop, bool isHero);
    void ChangeAction(const std::string& action, int angle, bool loop) override;
    void ChangeHeroes(std::shared_ptr<Battle::HeroInfo> heroInfo);
    void ApplyAction(const std::string& action, float angle);
    const std::string& CurrentAction() const override { return cacheAction; }
    bool IsShowName() const { return isShowName_; }
    void IsShowName(bool shown);
    Engine::UISprite* M2DSprite();
    void Clean();
    // One frame: a one-shot action that has come round goes back to idle.
    void Step();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override { Step(); }
    void OnDestroy() override;

private:
    // Asks for the figure's avatar asset: the hero record's by its config (legendLook),
    // the soldier record's by its loader; without a record it logs and forgets the hero.
    void RequestFigure(int heroId, bool isHero, bool legendLook, const std::string& suffix);
    void onLoadComplete(const std::string& name, const Engine::AssetPtr& asset);
    Engine::SpriteFrameAnimation* Animation();

    Engine::SpriteFrameAnimation* m2DSpriteAnimation_ = nullptr;
    Engine::Ref<Engine::SpriteFrameAnimation> animationRef_;
    bool isShowName_ = false;
    int lastFrame_ = 0; // the frame shown at the last step: a drop to 0 is a wrap
};

} // namespace Vek::Module::CommonUI

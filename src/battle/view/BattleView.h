#pragma once
// The view of one shown battle, on the battle world's object: it gives the battle camera
// its camera, follow and shake, loads the map, darkens the screen, and draws every unit
// the battle makes: its sprite-sheet figure from the unit record's avatar, its HP bar
// and auras, the soldiers that follow a hero, visuals, aim markers and lightning. The
// battle tells it what happens through the presenter it installs; it reads the battle's
// objects and never changes them.

#include "engine/bundle/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Camera;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::Battle {

class AvatarSprite;
class BattleMapControl;
class BattleWorld;
class CameraControl;
class ChainData;
class DarkScreen;
class FullscreenText;
class FxData;
class IBattlePresenter;
class LineAligner;
class ShakeScreen;
class SoldierData;
struct SoldierOrder;
class UnitAI;

class BattleView : public Engine::CloneableComponent<BattleView> {
public:
    std::string_view TypeName() const override { return "BattleView"; }

    // Puts the view on a shown battle's world and makes its presenter the battle's.
    static BattleView* Install(BattleWorld& world, Engine::AssetPtr map);

    BattleWorld* world = nullptr;
    Engine::Camera* camera = nullptr;
    CameraControl* cameraControl = nullptr;
    ShakeScreen* shakeScreen = nullptr;
    DarkScreen* darkScreen = nullptr;
    FullscreenText* fullscreenText = nullptr;
    BattleMapControl* mapControl = nullptr;
    Engine::AssetPtr mapAsset;

    // The unit's figure, made on first use; none for a unit without an avatar.
    AvatarSprite* FigureOf(const UnitAI& unit);
    // The unit's figure shows a hit by the unit's basic attack and cast.
    static void ShowHit(AvatarSprite& figure, const UnitAI& unit);
    // The troop's soldier figures at its formation's cells, and what they are told.
    void ShowSoldiers(const UnitAI& hero, const SoldierData* soldier, int count);
    void OrderSoldiers(const UnitAI& hero, const SoldierOrder& order);
    Engine::GameObject* ShowVisual(const FxData* fx, Engine::GameObject& on, Engine::Vector3 localPosition);
    // A visual kept on the object until the simulation destroys it: a glow at its feet.
    Engine::GameObject* ShowLastingVisual(const FxData* fx, Engine::GameObject& on);
    void TrackVisual(const FxData* fx, int objectId, Engine::Vector3 at);
    // A figure of the visual's avatar asset that turns to face its flight on screen; the
    // plain visual when the asset is no avatar.
    void TrackAvatar(const FxData* fx, int objectId, Engine::Vector3 at);
    void EndTrackedVisual(int objectId, float afterSeconds);
    void ShowTrackedVisual(int objectId, bool shown);
    void ShowAim(int castId, const UnitAI& target);
    void HideAim(int castId);
    // The drawn lightning of a chain skill over its units, one jump after the other.
    void ShowChain(const std::vector<const UnitAI*>& chain, float seconds, const ChainData* data);
    // A standing link between two units: its line, the object of the line's visual (named
    // "Missing_" and the record's name without a template), follows both and shows with its
    // sound and the visuals at its ends after a short delay of the view's own clock. It
    // leaves the first unit at the line record's offset (mirrored on side 1) and reaches the
    // second at the effect place of the second end's visual.
    void ShowLink(const void* key, const UnitAI& from, const UnitAI& to, const FxData& line,
                  const FxData* atFrom, const FxData* atTo);
    void HideLink(const void* key);
    // The full-screen banner of a style (a reinforcement's arrival); done runs once it has gone.
    void ShowBanner(int style, std::function<void()> done);
    // Every figure made so far is bound to its unit's record and draws.
    void BindUnits();
    // Every effect player of the battle (its object, the world and the units) for one pause id.
    void PauseBattleEffects(bool pause, int pauseId);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void MakeCamera();
    void MakeBanners(Engine::GameObject& rig);
    void BindHero(UnitAI& unit, AvatarSprite& figure);
    void FollowTracked();
    void FollowPauses();
    void FollowLinks();
    // A fighting unit whose one-shot attack, cast recovery or hurt has played stands idle.
    void SettlePlayedActions();
    struct UnitLink {
        Engine::Ref<Engine::GameObject> line;
        Engine::Ref<Engine::GameObject> from, to;
        const FxData* look = nullptr; // the line's own visual record
        const FxData* atFrom = nullptr;
        const FxData* atTo = nullptr;
        Engine::Vector3 atFromPlace; // the first end's visual's effect place on its unit
        float wait = 0.0f;
        bool shown = false;
        Engine::Ref<Engine::GameObject> casterFx, targetFx; // the end visuals, once the line shows
    };
    void DropLink(UnitLink& link);
    void CreateCasterFx(UnitLink& link);
    void CreateTargetFx(UnitLink& link, const LineAligner& aligner);
    std::map<const void*, UnitLink> links_;
    bool clockPaused_ = false;
    std::shared_ptr<IBattlePresenter> presenter_;
    std::map<int, Engine::GameObject*> tracked_;
    std::map<int, Engine::GameObject*> aims_;
    Engine::GameObject* focus_ = nullptr;
};

} // namespace Vek::Module::Battle

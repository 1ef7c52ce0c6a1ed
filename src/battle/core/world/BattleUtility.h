#pragma once
// The static context of the running battle: what every battle object reads instead of
// passing it around. Only one battle runs at a time, so one context suffices; the
// battle service clears it when a battle is left.

#include "battle/core/model/BattlePause.h"
#include "core/Hook.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class AudioClip;
class GameObject;
struct Vector2;
struct Vector3;
} // namespace Vek::Engine

namespace Vek::Core {
class AudioClipLoader;
}

namespace Vek::Module::Battle {

class BattleModel;
class BattleScreen;
class BattleTime;
class IBattleGuide;
class IBattleWorld;
class BundleAudioData;
class BundleProvider;
class EffectData;
class HitVO;
class HeroAI;
class ReplayController;
enum class BattleTextChannel : int;
enum class FullTextStyle : int;

class BattleUtility {
public:
    enum Phase { IdlePhase = 0, StartPhase = 1, UpdatePhase = 2, LatePhase = 3 };

    // Headless: the battle runs without any visual work.
    static bool LogicOnly;
    // The running battle's clock and world, set by the world at its start; none outside battles.
    static BattleTime* battleTime;
    static IBattleWorld* battleSchedular;
    // The running battle's recorder or replayer; none when the battle neither records nor replays.
    static ReplayController* replayControl;
    static BattlePause pause;
    static int uidpool;
    static int LifeCirclePhase;
    static std::shared_ptr<BundleProvider> _bundleData;
    // The battle sounds; kept across battles until the session or the service drops them.
    static std::shared_ptr<BundleAudioData> _bundleAudioData;
    // The battle-type table's service, set by the battle service.
    static Core::Hook<const BattleModel*> battleModel;

    // The root of skill and effect objects, made at the origin when missing.
    static Engine::GameObject* BattleObject();
    // The battle screen: the cached one, else the first in the scene; none headless.
    static BattleScreen* quxo();
    static EffectData* GetEffectData(int effectId);
    // The avatar change of the legend-equipment step row of the hero (key id x 100 + step),
    // which the hero tables give; 0 without a row or a source.
    static inline Core::Hook<int(int heroId, int step)> legendStepAvatar{"BattleUtility.legendStepAvatar"};
    static int GetLegendEqUpStepConfig(int heroId, int step) {
        return legendStepAvatar ? legendStepAvatar(heroId, step) : 0;
    }
    static bool IsBattlePvP(int battleType);
    // Forwarded to the world; without one logged and answered with 0 or nothing.
    static int PauseBattle(int pauseType, bool pauseTime);
    static void ResumeBattle(int pauseType, int id);

    // Presentation: each does nothing without the battle screen.
    static void PlayTextEffect(const std::string& text, bool isBonus, Engine::Vector3 position,
                               const std::string& heroName, int side);
    static void PlayItemTextEffect(const std::string& text, BattleTextChannel channel,
                                   Engine::Vector3 position, const std::string& heroName, int side);
    static void PlayBloodNumber(const HitVO& hit, Engine::Vector3 position, int side,
                                const std::string& heroName);
    // The channel and text of a damage or heal number.
    static BattleTextChannel BloodChannel(const HitVO& hit, int side);
    static std::string BloodText(const HitVO& hit);
    static void FlyGoods(const std::vector<std::int64_t>& items, Engine::Vector3 position);
    // Without a screen the banner is skipped and the caller called back at once, so
    // what waits for it goes on.
    static void PlayFullscreenText(FullTextStyle style, std::function<void()> onComplete);
    static void AddHeroCell(HeroAI* hero);
    // Plays once, at the battle's sound volume, the clip of the battle sounds whose id the
    // loader holds; nothing for an empty id, a missing clip or without the sounds.
    static void PlayAudio(const Core::AudioClipLoader& loader);
    // Plays the sound of the key so that it never overlaps another such sound.
    static void PlayKeyAudio(const std::string& key);
    static constexpr float kBattleSoundVolume = 0.7f;
    // The client's sound player: a clip once at a volume, a keyed sound without overlap.
    static inline Core::Hook<void(std::shared_ptr<Engine::AudioClip> clip, float volume)> playOneShot{
        "BattleUtility.playOneShot"};
    static inline Core::Hook<void(const std::string& key)> playConflictAudio{
        "BattleUtility.playConflictAudio"};
    // Pauses (or resumes) every effect the battle shows for one pause id; the view of a
    // shown battle installs how (effectPauser), headless there is nothing to pause.
    static void Pause_ResumeFxDataPrefab(bool isPause, int pauseId);
    static inline std::function<void(bool isPause, int pauseId)> effectPauser;
    // The battle's tutorial overlay: the cached one, else the first in the scene; none headless.
    static IBattleGuide* battleGuide();
    // The battle camera: a world point to a screen point, installed by the view of a
    // shown battle; without it a point's x and y are taken as the screen point.
    static inline std::function<Engine::Vector2(Engine::Vector3)> worldToScreen;
    // The cut-scene steps, forwarded to the overlay; the talk and the emoticon first turn
    // the speaker's world point into a screen point. Each answers false when there is no
    // overlay (or, for a pointer, nothing to point at): nothing was shown and the caller
    // completes the step itself.
    static bool ShowGuideTalk(int heroId, Engine::Vector3 speaker, bool isMine, const std::string& text,
                              std::function<void()> done, float fadeTime, bool flip,
                              const std::string& audioKey);
    static bool ShowGuidePhiz(Engine::Vector3 speaker, int emoticonId, std::function<void()> done,
                              bool isMine, float fadeTime);
    static bool ShowSKillStep(int step, std::function<void(int)> done, const void* unit);
    static bool ShowMasterSkillStep(int step, std::function<void(int)> done, int skillId);
    static bool ShwoDialogue(int step, std::function<void(int)> end);
    // Talk of the tutorial's kinds that has nothing to show here calls back at once.
    static void PlayBustText(const std::function<void()>& callback) { Call(callback); }
    static void PlayFaceText(const std::function<void()>& callback) { Call(callback); }
    static void PlayGuide(const std::function<void()>& callback) { Call(callback); }

    static int NextUID() { return ++uidpool; }
    // Forgets the battle's objects, its clock and recorder, restarts the unit ids and resets the pause
    // record; the bundle and the headless switch stay.
    static void Clear();
    // Battle state kept above this layer (the marks) registers its reset here, run by Clear.
    static void OnClear(void (*reset)()) { clearHooks_.push_back(reset); }

    static BundleProvider* bundleData() { return _bundleData.get(); }
    static void InitializeBundleData(std::shared_ptr<BundleProvider> provider) {
        _bundleData = std::move(provider);
    }
    static BundleAudioData* bundleAudioData() { return _bundleAudioData.get(); }
    static void InitializeBundleAudioData(std::shared_ptr<BundleAudioData> audio) {
        _bundleAudioData = std::move(audio);
    }
    static void CleanBundleAudioData() { _bundleAudioData.reset(); }

    // The next double draw of the battle's generator, as a float below 1: the nearest
    // float to a draw just below 1 would be 1, so such a draw answers the largest float
    // below 1 instead. 0 without a running clock.
    static float RandomDouble();
    static float ToFloatBelowOne(double draw);
    // The next integer draw in [min, max) of the battle's generator; min without a clock.
    static int RandomRange(int min, int max);

private:
    static void Call(const std::function<void()>& callback) {
        if (callback) callback();
    }
    static inline std::vector<void (*)()> clearHooks_;
    static Engine::Ref<Engine::GameObject> _BattleObject;
    static BattleScreen* _quxo;
    // Held weakly: the battle window, and with it the overlay, may go before the battle's context.
    static Engine::Ref<IBattleGuide> _battleGuide;
};

} // namespace Vek::Module::Battle

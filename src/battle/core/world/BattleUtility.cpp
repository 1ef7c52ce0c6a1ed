/*
 * Gives battle code one static door to the clock, the world, the screen, the guide and the sounds,
 * all held in process-wide state that Clear resets between battles. Presentation calls look up
 * their target first and fall back when there is none: most do nothing, the guide calls answer
 * false, and the full-screen text completes at once. Random draws go to the generator inside
 * battleTime, so they depend on that pointer being set and on its ResetTimeStamp having run.
 */
#include "battle/core/world/BattleUtility.h"

#include "battle/core/world/BattleHolds.h"

#include "battle/core/data/BundleAudioData.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/EmbeddedValues.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/model/BattleModel.h"
#include "battle/core/model/BattleTypeConfig.h"
#include "battle/core/world/BattleScreen.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/HitVO.h"
#include "battle/core/world/IBattleGuide.h"
#include "battle/core/world/IBattleWorld.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/text/NumberUtil.h"

#include <cmath>

namespace Vek::Module::Battle {

bool BattleUtility::LogicOnly = false;
BattleTime* BattleUtility::battleTime = nullptr;
BattlePause BattleUtility::pause;
int BattleUtility::uidpool = 0;
int BattleUtility::LifeCirclePhase = BattleUtility::IdlePhase;
std::shared_ptr<BundleProvider> BattleUtility::_bundleData;
std::shared_ptr<BundleAudioData> BattleUtility::_bundleAudioData;
IBattleWorld* BattleUtility::battleSchedular = nullptr;
ReplayController* BattleUtility::replayControl = nullptr;
Core::Hook<const BattleModel*> BattleUtility::battleModel{"BattleUtility.battleModel"};
Engine::Ref<Engine::GameObject> BattleUtility::_BattleObject;
BattleScreen* BattleUtility::_quxo = nullptr;
Engine::Ref<IBattleGuide> BattleUtility::_battleGuide;

// Forgets the battle's objects without destroying them; the root object, for one, must be ended by
// someone else. LogicOnly, the bundle data and battleModel are left as they are, so they carry
// over into the next battle unless set again.
void BattleUtility::Clear() {
    _BattleObject = {};
    _quxo = nullptr;
    _battleGuide = {};
    battleSchedular = nullptr;
    replayControl = nullptr;
    battleTime = nullptr;
    uidpool = 0;
    LifeCirclePhase = IdlePhase;
    pause.Reset();
    // Drops pending and released continuations without running them, so nothing waiting on a hold
    // of the old battle fires in the next one.
    BattleHolds::Reset();
    // The registered hooks run last and so find the pointers above already null and the counters
    // back at their start.
    for (void (*reset)() : clearHooks_) reset();
}

Engine::GameObject* BattleUtility::BattleObject() {
    Engine::GameObject* root = _BattleObject.Get();
    // A root that goes with its battle's world serves no later battle.
    if (root == nullptr || root->IsDestroying()) {
        root = Engine::GameObject::Create("BattleObject");
        root->SetPosition({0.0f, 0.0f, 0.0f});
        _BattleObject = root;
    }
    return root;
}

BattleScreen* BattleUtility::quxo() {
    // With LogicOnly set, the cached value is returned as it is and no search is made. A search
    // that finds nothing is not remembered, so each later call walks the scene's roots again until
    // a screen turns up.
    if (_quxo != nullptr || LogicOnly) return _quxo;
    if (Engine::Scene* scene = Engine::Scene::Active())
        for (Engine::GameObject* root : scene->Roots())
            if ((_quxo = root->GetComponentInChildren<BattleScreen>(true)) != nullptr) break;
    return _quxo;
}

IBattleGuide* BattleUtility::battleGuide() {
    // Checked before the cache, unlike in quxo: a logic-only battle gets no guide even if one was
    // found earlier.
    if (LogicOnly) return nullptr;
    if (IBattleGuide* cached = _battleGuide.Get()) return cached;
    if (Engine::Scene* scene = Engine::Scene::Active())
        for (Engine::GameObject* root : scene->Roots())
            if (IBattleGuide* found = root->GetComponentInChildren<IBattleGuide>(true)) {
                _battleGuide = found;
                return found;
            }
    return nullptr;
}

namespace {
// Without a worldToScreen projection the world's x and y pass through unchanged and z is dropped:
// (3, 4, 5) becomes (3, 4).
Engine::Vector2 ScreenPoint(Engine::Vector3 world) {
    return BattleUtility::worldToScreen ? BattleUtility::worldToScreen(world)
                                        : Engine::Vector2{world.x, world.y};
}
} // namespace

// On false nothing was shown and `done` has not been called, so a caller that waits for it has to
// carry on by itself. On true the guide owns the callback.
bool BattleUtility::ShowGuideTalk(int heroId, Engine::Vector3 speaker, bool isMine, const std::string& text,
                                  std::function<void()> done, float fadeTime, bool flip,
                                  const std::string& audioKey) {
    IBattleGuide* guide = battleGuide();
    if (guide == nullptr) return false;
    guide->ShowGuideTalk(heroId, ScreenPoint(speaker), isMine, text, std::move(done), fadeTime, flip,
                         audioKey);
    return true;
}

bool BattleUtility::ShowGuidePhiz(Engine::Vector3 speaker, int emoticonId, std::function<void()> done,
                                  bool isMine, float fadeTime) {
    IBattleGuide* guide = battleGuide();
    if (guide == nullptr) return false;
    guide->ShowPhiz(ScreenPoint(speaker), emoticonId, std::move(done), isMine, fadeTime);
    return true;
}

// Here the guide's own answer is passed on, so false means either that there is no guide or that
// the guide returned false for this step.
bool BattleUtility::ShowSKillStep(int step, std::function<void(int)> done, const void* unit) {
    IBattleGuide* guide = battleGuide();
    return guide != nullptr && guide->ShowSkillStep(step, std::move(done), unit);
}

bool BattleUtility::ShowMasterSkillStep(int step, std::function<void(int)> done, int skillId) {
    IBattleGuide* guide = battleGuide();
    return guide != nullptr && guide->ShowMasterSkillStep(step, std::move(done), skillId);
}

bool BattleUtility::ShwoDialogue(int step, std::function<void(int)> end) {
    IBattleGuide* guide = battleGuide();
    if (guide == nullptr) return false;
    guide->ShowDialogue(step, std::move(end));
    return true;
}

EffectData* BattleUtility::GetEffectData(int effectId) {
    EffectTable* table = _bundleData ? _bundleData->effectTable() : nullptr;
    return table ? table->GetEffectData(effectId) : nullptr;
}

// A missing model or a type without a config row counts as not PvP.
bool BattleUtility::IsBattlePvP(int battleType) {
    const Core::PB::BattleTypeConfig* row =
        battleModel ? battleModel->GetBattleTypeConfig(battleType) : nullptr;
    return row != nullptr && row->ispvp();
}

// Answers 0 when no world is set, after logging an error; otherwise the id is the world's own
// answer.
int BattleUtility::PauseBattle(int pauseType, bool pauseTime) {
    if (battleSchedular == nullptr) {
        Core::Debugger::LogError("battleSchedular is null when pause battle!");
        return 0;
    }
    return battleSchedular->PauseBattle(pauseType, pauseTime);
}

void BattleUtility::ResumeBattle(int pauseType, int id) {
    if (battleSchedular == nullptr) {
        Core::Debugger::LogError("battleSchedular is null when resume battle!");
        return;
    }
    battleSchedular->ResumeBattle(pauseType, id);
}

void BattleUtility::PlayTextEffect(const std::string& text, bool isBonus, Engine::Vector3 position,
                                   const std::string& heroName, int side) {
    PlayItemTextEffect(text, isBonus ? BattleTextChannel::BonusText : BattleTextChannel::DebuffText, position,
                       heroName, side);
}

// The key is the hero name followed by the side, so two heroes of one name on opposite sides stay
// apart: "Ann" gives "Ann0" and "Ann1".
void BattleUtility::PlayItemTextEffect(const std::string& text, BattleTextChannel channel,
                                       Engine::Vector3 position, const std::string& heroName, int side) {
    if (BattleScreen* screen = quxo())
        screen->PopText(text, channel, position, heroName + std::to_string(side));
}

// Healing is decided before side and attack type, so it looks the same for both sides. Attack
// types without a case of their own use the skill channels: such a hit on side 1 gives
// EnemeySkillDamageNumber. The poison and burn channels are not chosen here.
BattleTextChannel BattleUtility::BloodChannel(const HitVO& hit, int side) {
    if (hit.damageType == DamageType::HEAL) return BattleTextChannel::HealAdd;
    const bool own = side == 0;
    switch (hit.attackType) {
        case AttackType::Attack:
            return own ? BattleTextChannel::SelfAttackDamageNumber
                       : BattleTextChannel::EnemeyAttackDamageNumber;
        case AttackType::SkillVioletGold:
            return own ? BattleTextChannel::selfSkillVioletDamageNumber
                       : BattleTextChannel::EnemeySkillVioletDamageNumber;
        default:
            return own ? BattleTextChannel::SelfSkillDamageNumber
                       : BattleTextChannel::EnemeySkillDamageNumber;
    }
}

// The sign comes from the damage type, not from the number's own sign.
std::string BattleUtility::BloodText(const HitVO& hit) {
    return (hit.damageType == DamageType::HEAL ? "+" : "-") + Utils::NumberUtil::FormatNumber(hit.damage);
}

void BattleUtility::PlayBloodNumber(const HitVO& hit, Engine::Vector3 position, int side,
                                    const std::string& heroName) {
    PlayItemTextEffect(BloodText(hit), BloodChannel(hit, side), position, heroName, side);
}

void BattleUtility::Pause_ResumeFxDataPrefab(bool isPause, int pauseId) {
    if (effectPauser) effectPauser(isPause, pauseId);
}

void BattleUtility::FlyGoods(const std::vector<std::int64_t>& items, Engine::Vector3 position) {
    if (BattleScreen* screen = quxo()) screen->FlyGoods(items, position);
}

// Battle flow may hang on onComplete, so without a screen it is called right away instead of being
// dropped. It is moved only in the screen branch and is still whole in the other.
void BattleUtility::PlayFullscreenText(FullTextStyle style, std::function<void()> onComplete) {
    if (BattleScreen* screen = quxo())
        screen->PlayFullscreenText(style, std::move(onComplete));
    else
        Call(onComplete);
}

void BattleUtility::AddHeroCell(HeroAI* hero) {
    if (BattleScreen* screen = quxo()) screen->AddHeroCell(hero);
}

// An empty GUID, absent audio data or a clip that is not found each end in silence, not in an
// error.
void BattleUtility::PlayAudio(const Core::AudioClipLoader& loader) {
    if (loader.assetGUID.empty() || !_bundleAudioData) return;
    if (auto clip = _bundleAudioData->GetAudioClip(loader.assetGUID))
        playOneShot(std::move(clip), kBattleSoundVolume);
}

void BattleUtility::PlayKeyAudio(const std::string& key) {
    if (!key.empty()) playConflictAudio(key);
}

// Without a clock or a generator it answers 0 and draws nothing. Otherwise one call uses up two
// 32-bit outputs, so adding or removing a call shifts each later draw of the battle.
float BattleUtility::RandomDouble() {
    if (battleTime == nullptr || !battleTime->BattleRandom) return 0.0f;
    return ToFloatBelowOne(battleTime->BattleRandom->NextDouble());
}

float BattleUtility::ToFloatBelowOne(double draw) {
    auto value = static_cast<float>(draw);
    // Narrowing can round up to 1: the largest draw, 1 - 2^-53, becomes exactly 1.0f. The next
    // float below, 1 - 2^-24, is returned instead, which keeps the result in [0, 1).
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

// Answers min without a generator, and also for an empty range, where no output is used up. It
// leaves battleTime's randomIndex alone, so a caller whose draw should be counted there has to
// advance it.
int BattleUtility::RandomRange(int min, int max) {
    if (battleTime == nullptr || !battleTime->BattleRandom) return min;
    return battleTime->BattleRandom->Range(min, max);
}

} // namespace Vek::Module::Battle

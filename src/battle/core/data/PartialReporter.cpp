/*
 * Walks down from a legion through troops to heroes, soldiers and skills, logging each gap under
 * the name of the record that has it. A null ends only its own branch, so one pass can log several
 * gaps. Overloads are chosen by static type, which is why some calls cast first. Skill checks
 * share one static list of the skills in progress, and effect records are asked to check
 * themselves. The reports go from avatar to actions, clips, sprites and texture, handing the sheet
 * along because a clip holds only frame names.
 */
#include "battle/core/data/PartialReporter.h"

#include "battle/core/data/AvatarData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "core/Debugger.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vek::Module::Battle {

namespace {

// Makes a std::string of the name so that callers can append their message with +.
std::string NameOf(const BattleRecord& record) { return std::string(record.Name()); }

// The record's own check when it is there, else the error of its absence.
template <class T>
void Present(const T* record, const std::string& missing) {
    // T picks the Verify overload at compile time, so a HeroData pointer gets the hero checks.
    if (record != nullptr)
        PartialReporter::Verify(*record);
    else
        Core::Debugger::LogError(missing);
}

} // namespace

void PartialReporter::Verify(const LegionData& legion) {
    const std::string name = NameOf(legion);
    if (legion.formationData == nullptr) Core::Debugger::LogError(name + " missing formationData");
    // The index counts from 0: a null third troop logs "missing troopData 2", and the loop goes on
    // to the next. An empty list logs nothing.
    for (std::size_t i = 0; i < legion.troops.size(); ++i)
        Present(legion.troops[i], name + " missing troopData " + std::to_string(i));
}

void PartialReporter::Verify(const TroopData& troop) {
    const std::string name = NameOf(troop);
    Present(troop.heroData, name + " missing heroData");
    // The cast picks the unit overload, which is also all that the soldier overload runs. A null
    // pointer stays null through it, so the absence is still logged.
    Present(static_cast<const UnitData*>(troop.soldierData), name + " missing soldierData");
    // Only the presence is tested, as the check of a formation itself is empty.
    if (troop.formationData == nullptr) Core::Debugger::LogError(name + " missing formationData");
}

void PartialReporter::Verify(const HeroData& hero) {
    const std::string name = NameOf(hero);
    // Without the cast this would pick the hero overload again and recurse without end.
    Verify(static_cast<const UnitData&>(hero));
    // 1 is the lowest id accepted; 0 and negative ids are logged.
    if (hero.heroId < 1) Core::Debugger::LogError(name + " Bad heroId " + std::to_string(hero.heroId));
    if (hero.skillData != nullptr)
        Verify(*hero.skillData);
    else
        Core::Debugger::LogWarning(name + " missing skillData");
    // For a hero a missing attackData is an error, where the unit check only warns.
    Present(hero.attackData, name + " missing attackData");
}

void PartialReporter::Verify(const SoldierData& soldier) { Verify(static_cast<const UnitData&>(soldier)); }

void PartialReporter::Verify(const UnitData& unit) {
    if (unit.attackData != nullptr)
        Verify(*unit.attackData);
    else
        Core::Debugger::LogWarning(NameOf(unit) + " missing attackData");
}

void PartialReporter::Verify(const FormationData&) {}

void PartialReporter::Verify(const SkillData& skill) {
    // A skill that its own caster record casts again, or one further down that chain, is
    // checked once.
    static std::vector<const SkillData*> checking;
    // Example: skill A leads through its effects back to A. The list then holds A, so the second
    // call returns at once and the walk ends.
    if (std::find(checking.begin(), checking.end(), &skill) != checking.end()) return;
    checking.push_back(&skill);
    VerifySkill(skill);
    // Nested calls have removed their own entries by now, so the last one is this skill. Once
    // removed, it is checked again if another branch reaches it.
    checking.pop_back();
}

void PartialReporter::VerifySkill(const SkillData& skill) {
    const std::string name = NameOf(skill);
    // One of the five flags is enough to pass; keepDeadTarget alone counts as having a target.
    if (!skill.SearchMainTargetHit && !skill.SearchMainTargetPre && !skill.SearchAoeTargetPre &&
        !skill.SearchAoeTargetHit && !skill.keepDeadTarget)
        Core::Debugger::LogError(name + " skillData No Search Target!!!!!!!!");
    // The record a skill type travels with; instant and guided skills need none.
    const EffectData* carrier = nullptr;
    // Doubles as the sign that the type needs a carrier: it stays null for the types that need
    // none.
    const char* missing = nullptr;
    switch (skill.type) {
        case SkillType::WAVE:
            carrier = skill.waveData;
            missing = " missing waveData";
            break;
        case SkillType::CHAIN:
            carrier = skill.chainData;
            missing = " missing chainData";
            break;
        // Summons travel with projectileData too, so a summon without it is reported just like a
        // projectile.
        case SkillType::PROJECTILE:
        case SkillType::SUMMON:
            carrier = skill.projectileData;
            missing = " missing projectileData";
            break;
        default:
            break;
    }
    // A CHAIN skill with null chainData logs its name plus " missing chainData", even if waveData
    // is set, because only the record of its own type is looked at.
    if (missing != nullptr) {
        if (carrier != nullptr)
            carrier->Verify();
        else
            Core::Debugger::LogError(name + missing);
    }
    for (std::size_t i = 0; i < skill.masterModels.size(); ++i)
        if (skill.masterModels[i] != nullptr)
            skill.masterModels[i]->Verify();
        else
            Core::Debugger::LogError(name + " missing masterModel " + std::to_string(i));
    for (std::size_t i = 0; i < skill.effects.size(); ++i)
        if (skill.effects[i] != nullptr)
            skill.effects[i]->Verify();
        else
            Core::Debugger::LogError(name + " missing effectData " + std::to_string(i));
}

void PartialReporter::Report(const AvatarData& avatar) {
    Core::Debugger::Log("AvatarData " + std::string(avatar.Name()));
    // The sheet is lent as a plain pointer and may be null; the levels below pass it on untested
    // until a frame is looked up.
    for (const AvatarAction& action : avatar.avatarActions) Report(action, avatar.sheet.get());
}

void PartialReporter::Report(const AvatarAction& action, const Engine::UIAtlas* sheet) {
    Core::Debugger::Log(action.action + " " + std::to_string(action.frameTime));
    for (const SpriteAnimationClip& clip : action.clips) Report(clip, sheet);
}

void PartialReporter::Report(const SpriteAnimationClip& clip, const Engine::UIAtlas* sheet) {
    Core::Debugger::Log(clip.actionName + " " + std::to_string(clip.frames.size()));
    for (const std::string& frame : clip.frames) {
        // Without a sheet the lookup is skipped, and the frame is logged by name instead of being
        // warned about as absent from the sheet.
        const Engine::UISpriteData* sprite = sheet != nullptr ? sheet->GetSprite(frame) : nullptr;
        if (sprite != nullptr)
            Report(*sprite, *sheet);
        else if (sheet != nullptr)
            Core::Debugger::LogWarning(frame + " is not in the sheet " + sheet->name);
        else
            Core::Debugger::Log(frame);
    }
}

void PartialReporter::Report(const Engine::UISpriteData& sprite, const Engine::UIAtlas& sheet) {
    // Position, then size: x 16, y 32, width 64, height 48 reads "16,32 64x48".
    Core::Debugger::Log("Sprite " + sprite.name + " " + std::to_string(sprite.x) + "," +
                        std::to_string(sprite.y) + " " + std::to_string(sprite.width) + "x" +
                        std::to_string(sprite.height));
    // Runs for each frame found, so a clip with five known frames logs the sheet's texture five
    // times.
    if (sheet.texture != nullptr) Report(*sheet.texture);
}

void PartialReporter::Report(const Engine::Texture2D& texture) {
    // Every texture of this engine holds straight 8-bit RGBA pixels.
    Core::Debugger::Log("Texture " + texture.name + " RGBA32");
}

} // namespace Vek::Module::Battle

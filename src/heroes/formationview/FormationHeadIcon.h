#pragma once
// The round hero portrait of every hero-picking list of the formation screens. It shows
// one slot record: its content part draws the hero, its overlay part the record's
// status, which it follows while it shows that record. Parts are made from the icon's
// own templates, the children "content<style>" and "select<style>"; the made ones are
// named "content" and "select". Further children by name: "glow", "background",
// "reinforce", "chief".
//
//   icon->ChangeContentStyle(0); icon->ChangeSelectStyle(0); icon->Resize(52);
//   icon->source(FormHeroInfo::Create(hero, -1, false));

#include "engine/scene/Component.h"
#include "heroes/formationview/FormHeroInfo.h"
#include "ui/framework/Hook.h"

#include <functional>
#include <string>

namespace Vek::Engine {
class UISprite;
}

namespace Vek::Module::UIFormation {

class HeadIconContent;
class HeadIconSelect;

class FormationHeadIcon : public Engine::CloneableComponent<FormationHeadIcon> {
public:
    static constexpr int kDefaultRadius = 52;
    static constexpr const char* kGlowState = "breath";
    std::string_view TypeName() const override { return "FormationHeadIcon"; }

    FormationHeadIcon() = default;
    FormationHeadIcon(const FormationHeadIcon& other) : CloneableComponent(other) {}

    UI::Multicast<FormationHeadIcon*> OnIconClick;

    // A shown copy of an icon template under `parent`, in style 0 at the default radius,
    // whose clicks reach `tapped`; null when the template holds no icon.
    static FormationHeadIcon* MakeFrom(const Engine::GameObject& templ, Engine::GameObject* parent,
                                       std::function<void(FormationHeadIcon*)> tapped);

    const FormHeroPtr& source() const { return source_; }
    void source(FormHeroPtr value);
    void ChangeContentStyle(int style);
    void ChangeSelectStyle(int style);
    // The part templates by style: the children "content<style>" and "select<style>".
    HeadIconContent* listContent(int style) const;
    HeadIconSelect* listSelect(int style) const;
    void Resize(int r);
    int Status() const;
    void Status(int value);
    void PressHandler();
    void ReleaseHandler();
    void ClickHandler();
    void Glow();
    void UnGlow();
    void GlowEnd() { UnGlow(); }

    HeadIconContent* content() const { return content_; }
    HeadIconSelect* select() const { return select_; }
    int radius() const { return radius_; }
    int constyle() const { return constyle_; }
    int selstyle() const { return selstyle_; }
    // How many times the overlay was given a status (a redraw).
    int overlayDraws() const { return overlayDraws_; }

protected:
    void OnDestroy() override;

private:
    // A shown copy of the part template `templ` named `name`, in place of the one before.
    Engine::GameObject* MakePart(const Engine::Component* templ, const std::string& name);
    void ApplyStatus();
    void ShowPart(const char* name, bool shown);

    HeadIconContent* content_ = nullptr;
    HeadIconSelect* select_ = nullptr;
    FormHeroPtr source_;
    Engine::ListenerId sourceListener_ = 0;
    int radius_ = 0;
    int selstyle_ = -1;
    int constyle_ = -1;
    int overlayDraws_ = 0;
};

} // namespace Vek::Module::UIFormation

#pragma once
// A window shell for jewel information: the jewel's name, picture, border, experience
// bar and description, around a content part chosen by type. The content builds its
// view into the wrapper and holds the shown jewel; without a content the wrapper shows
// nothing and ignores a jewel handed to it.

#include "engine/scene/GameObject.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string_view>

namespace Vek::Engine {
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
} // namespace Vek::Engine

namespace Vek::Module::Inventory {

class JewelInfoWrapper;
class JewelItem;

class IJewelInfo {
public:
    virtual ~IJewelInfo() = default;
    virtual void BuildView(JewelInfoWrapper& wrapper) = 0;
    virtual std::shared_ptr<JewelItem> Source() const = 0;
    virtual void Source(std::shared_ptr<JewelItem> jewel) = 0;
};

class JewelInfoWrapper : public Engine::CloneableComponent<JewelInfoWrapper, UI::Window> {
public:
    JewelInfoWrapper() = default;
    JewelInfoWrapper(const JewelInfoWrapper& other);
    void RemapReferences(const Engine::CloneMap& map) override;
    std::string_view TypeName() const override { return "JewelInfoWrapper"; }

    Engine::UILabel* jewelName = nullptr;
    Engine::UITexture* texture = nullptr;
    Engine::UISprite* border = nullptr;
    Engine::UIProgressBar* expSlider = nullptr;
    Engine::UILabel* expLabel = nullptr;
    // The jewel description part of the window.
    Engine::Component* description = nullptr;

    // Adds a content of the given type to the window's object, lets it build its view
    // and keeps it as the content.
    template <class Content>
    Content* Select() {
        Content* content = GetGameObject()->AddComponent<Content>();
        content->BuildView(*this);
        content_ = content;
        return content;
    }
    IJewelInfo* Content() const;
    std::shared_ptr<JewelItem> Source() const;
    void Source(std::shared_ptr<JewelItem> jewel);

private:
    Engine::Component* content_ = nullptr;
};

} // namespace Vek::Module::Inventory

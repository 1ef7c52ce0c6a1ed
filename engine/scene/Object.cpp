/*
 * Provides the destruction entry points of objects and the copying of whole object trees. Destroy
 * queues the work, while DestroyImmediate has it done before returning. Instantiate depends on its
 * order: CopyTree builds the detached copy and maps originals to copies, references are then
 * remapped through that map, and placing comes last.
 */
#include "engine/scene/Object.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceId.h"
#include "engine/scene/SceneInternals.h"
#include "engine/scene/SceneState.h"

#include <set>
#include <string>

namespace Vek::Engine {

Object::Object() = default;

// Takes nothing from the source: a copy starts with its own empty cold part and is not marked as
// destroying.
Object::Object(const Object&) : Object() {}

// Numbers are kept by address, so a later object at this address would otherwise inherit this
// one's number.
Object::~Object() { detail::ForgetInstanceId(this); }

const std::shared_ptr<detail::ObjectColdPart>& Object::ColdPart() const {
    if (!coldPart_) coldPart_ = std::make_shared<detail::ObjectColdPart>();
    return coldPart_;
}

void Object::Destroy(Object* object, float delaySeconds) {
    // Only an undelayed request marks the object, so Destroy(o, 5) followed by Destroy(o) queues
    // both, while another Destroy(o) is dropped here.
    if (!object || (object->destroying_ && delaySeconds <= 0.0f)) return;
    SceneInternals::QueueDestroy(object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    if (object) SceneInternals::DestroyNow(object);
}

namespace {

// Copies `original` and its subtree without attaching anything: hooks run once the whole
// copy exists and has been placed.
std::unique_ptr<GameObject> CopyTree(const GameObject& original, Scene* scene, CloneMap& map,
                                     std::vector<Component*>& copies, std::set<std::string>& refused) {
    auto copy = SceneInternals::NewObject(original.Name(), scene);
    SceneInternals::CopyObjectState(original, *copy);
    SceneInternals::AddClonePair(map, &original, copy.get());
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component* component = original.ComponentAt(i);
        std::unique_ptr<Component> componentCopy = component->Clone();
        if (!componentCopy) {
            // A set, so three refused components of one type give a single warning.
            refused.insert(std::string(component->TypeName()));
            continue;
        }
        SceneInternals::AddClonePair(map, component, componentCopy.get());
        copies.push_back(componentCopy.get());
        SceneInternals::AddUnattached(*copy, std::move(componentCopy));
    }
    for (std::size_t i = 0; i < original.ChildCount(); ++i)
        SceneInternals::AddUnattachedChild(*copy, CopyTree(*original.Child(i), scene, map, copies, refused));
    return copy;
}

} // namespace

GameObject* Object::Instantiate(const GameObject& original, GameObject* parent) {
    Scene* scene = parent ? parent->GetScene() : Scene::Active();
    if (!scene) scene = &SceneInternals::DefaultScene();
    CloneMap map;
    std::vector<Component*> copies;
    std::set<std::string> refused;
    std::unique_ptr<GameObject> copy = CopyTree(original, scene, map, copies, refused);
    for (const std::string& type : refused)
        EngineLog::Write(LogType::Warning, "Instantiate of '" + original.Path() + "': " + type +
                                               " cannot be copied and was left out");
    // Runs after the whole tree is copied, since a component may refer to an object that CopyTree
    // reaches later.
    for (Component* component : copies) {
        SceneInternals::Guard(component, "RemapReferences", [&] { component->RemapReferences(map); });
    }
    GameObject* raw = copy.get();
    SceneInternals::Place(std::move(copy), parent);
    return raw;
}

} // namespace Vek::Engine

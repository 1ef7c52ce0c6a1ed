#pragma once
// What callers of the asset manager hold: load callbacks, group loads and their cells.

#include "engine/bundle/Asset.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {

// Called with the list name and the loaded object, or nothing on any failure.
using LoadCallback = std::function<void(const std::string& name, Engine::AssetPtr object)>;

struct AssetCell {
    std::string name;
    LoadCallback cb;
    std::int32_t hashCode = 0;
    bool isDone = false;
    std::string error;
};

using AssetCells = std::shared_ptr<std::vector<AssetCell>>;

// A group load as windows see it.
class ILoadList {
public:
    virtual ~ILoadList() = default;
    virtual const std::string& tag() const = 0;
    virtual void set_tag(std::string tag) = 0;
    virtual int count() const = 0;
    virtual int remain() const = 0;
    virtual void set_remain(int remain) = 0;
    virtual void Clear() = 0;
};

class AssetList final : public ILoadList {
public:
    std::string tagText;
    AssetCells cells;
    std::function<void()> cb;
    bool isAsync = true;
    int remainCount = 0;
    bool isSaving = false;

    const std::string& tag() const override { return tagText; }
    void set_tag(std::string tag) override { tagText = std::move(tag); }
    int count() const override { return cells ? int(cells->size()) : 0; }
    int remain() const override { return remainCount; }
    void set_remain(int remain) override { remainCount = remain; }
    void Clear() override {
        if (cells) cells->clear();
        cb = nullptr;
        isAsync = true;
        remainCount = 0;
    }
};

} // namespace Vek::Core

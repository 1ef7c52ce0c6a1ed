#pragma once
// Loaded assets. Every asset that comes out of a bundle or the resource store is an
// Asset; the kind of object is decided by the file extension of its entry through the
// decoder table, so other engine modules (audio) add their own kinds.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vek::Engine {

class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    const std::string& Name() const { return name_; }
    virtual std::string_view TypeName() const = 0;
    // Set when the bundle it came from was closed together with its objects.
    bool IsUnloaded() const { return unloaded_; }
    void MarkUnloaded() { unloaded_ = true; }

private:
    std::string name_;
    bool unloaded_ = false;
};

using AssetPtr = std::shared_ptr<Asset>;

// Raw bytes with a text view; what lists, text tables and data blobs are.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}
    std::string_view TypeName() const override { return "TextAsset"; }
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Builds the asset of one entry from its bytes. Returns nothing when the bytes are bad.
using AssetDecoder = std::function<AssetPtr(const std::string& name, const std::string& bytes)>;

class AssetDecoders {
public:
    // `extension` with its dot (".clip"); a later registration replaces an earlier one.
    static void Register(std::string extension, AssetDecoder decoder);
    // Decodes by the extension of `entryName`; unknown extensions give a TextAsset.
    // The asset is named after the entry without folders and extension.
    static AssetPtr Decode(const std::string& entryName, const std::string& bytes);
};

} // namespace Vek::Engine

#pragma once
// The versioned download cache: one folder holding bundle files keyed by URL and
// version. File names are derived from a hash of the URL and the version only, so no
// text from a list or a server ever becomes part of a path. A download is written to a
// temporary file and renamed into place only after its checksum matched.

#include "engine/bundle/Bundle.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Vek::Engine {

class IHttpClient;

class BundleRequest {
public:
    virtual ~BundleRequest() = default;
    // Polls the transfer; true once finished, with or without error.
    virtual bool IsDone() = 0;
    virtual const std::string& Error() const = 0;
    virtual std::uint64_t BytesReceived() const = 0;
    // The finished bundle, opened from the cache (or the local file); nothing on error.
    virtual std::shared_ptr<Bundle> OpenBundle() = 0;
    virtual void Dispose() = 0;
};

class BundleCache {
public:
    BundleCache(std::filesystem::path folder, IHttpClient& http);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path CachePath(const std::string& url, int version) const;
    // Present at this version and, with a `crc` (0 = no checksum), still matching it: a
    // damaged file is logged and removed here, so it counts as not cached and is
    // fetched again.
    bool IsCached(const std::string& url, int version, std::uint32_t crc = 0) const;

    // Cached at this version: finishes at once, the bundle opened from the bytes that
    // were checked (a cached file whose checksum no longer matches is logged, dropped
    // and fetched again). Otherwise downloads it. `crc` 0 = no checksum.
    std::unique_ptr<BundleRequest> Request(const std::string& url, int version, std::uint32_t crc);

    // Removes every cached bundle of the folder (other files stay); a file that cannot be
    // removed is logged and left. The next request of each downloads it again.
    void Clear();

    // Reads a bundle file from a local folder, without the cache.
    static std::unique_ptr<BundleRequest> RequestFile(const std::filesystem::path& path);

private:
    // The cached file's bytes when present and matching `crc`; a damaged one is logged and removed.
    std::optional<std::string> ReadChecked(const std::string& url, int version, std::uint32_t crc) const;

    std::filesystem::path folder_;
    IHttpClient& http_;
};

// Creates the folder of `path` when missing and replaces the file through
// AtomicFile::Write, so a crash or a full disk never leaves a half-written file under the
// final name. False when it could not be written, with `error` naming the file and why.
bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes,
                         std::string* error = nullptr);

} // namespace Vek::Engine

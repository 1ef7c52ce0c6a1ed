/*
 * Finds bundles in a cache folder or downloads them into it, and gives the caller the same kind of
 * polled request either way. Request tries the cached file first: a hit becomes a ReadyRequest
 * holding the bytes, a miss a DownloadRequest. The download is checked and written inside IsDone,
 * so a caller must poll until that returns true before OpenBundle can give a bundle. Lookups and
 * downloads both take the file name from CachePath, which keeps them on the same key.
 */
#include "engine/bundle/BundleCache.h"

#include "engine/bundle/Checksum.h"
#include "engine/file/AtomicFile.h"
#include "engine/http/HttpClient.h"
#include "engine/log/EngineLog.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace Vek::Engine {
namespace {

// The multiplication wraps modulo 2^64. The result becomes part of cache file names, so changing a
// constant or the order of the steps leaves files cached earlier unfound.
std::uint64_t Fnv1a64(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// `ok` tells a file that could not be opened from an empty one, as both give an empty string.
std::string ReadAll(const std::filesystem::path& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    *ok = bool(in);
    if (!in) return {};
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class ReadyRequest final : public BundleRequest {
public:
    ReadyRequest(std::filesystem::path path, std::string error)
        : path_(std::move(path)), error_(std::move(error)) {}
    // A cached bundle whose bytes were read (and checked) already: opened from them, so
    // nothing is read again from a file that might have changed since.
    explicit ReadyRequest(std::string bytes) : bytes_(std::move(bytes)) {}
    bool IsDone() override { return true; }
    const std::string& Error() const override { return error_; }
    std::uint64_t BytesReceived() const override { return 0; }
    std::shared_ptr<Bundle> OpenBundle() override {
        if (!error_.empty() || disposed_) return nullptr;
        if (bytes_) return Bundle::FromBytes(*bytes_);
        return Bundle::FromFile(path_);
    }
    void Dispose() override { disposed_ = true; }

private:
    std::filesystem::path path_;
    // Optional, so that a cached file of zero bytes is not mistaken for a request by path.
    std::optional<std::string> bytes_;
    std::string error_;
    bool disposed_ = false;
};

class DownloadRequest final : public BundleRequest {
public:
    DownloadRequest(std::unique_ptr<IHttpRequest> http, std::filesystem::path target, std::uint32_t crc)
        : http_(std::move(http)), target_(std::move(target)), crc_(crc) {}
    // The first poll that finds the transfer finished does the remaining work: transfer error, the
    // caller's checksum, the server's checksum, then the write, stopping at the first failure. A
    // body that fails a check therefore never reaches the cache folder. Later polls return true at
    // once.
    bool IsDone() override {
        if (done_) return true;
        if (!http_ || !http_->IsDone()) return false;
        done_ = true;
        if (!http_->Error().empty()) {
            error_ = http_->Error();
        } else if (crc_ != 0 && Crc32(http_->Text()) != crc_) {
            error_ = "checksum mismatch";
        } else if (std::string headerError = CheckServerChecksum(); !headerError.empty()) {
            error_ = headerError;
        } else {
            std::string writeError;
            if (!WriteFileAtomically(target_, http_->Text(), &writeError)) error_ = writeError;
        }
        // Taken before the reset lets go of the transfer; BytesReceived answers from this copy
        // afterwards.
        received_ = http_->BytesReceived();
        http_.reset();
        return true;
    }
    const std::string& Error() const override { return error_; }
    std::uint64_t BytesReceived() const override { return http_ ? http_->BytesReceived() : received_; }
    std::shared_ptr<Bundle> OpenBundle() override {
        if (!done_ || !error_.empty()) return nullptr;
        return Bundle::FromFile(target_);
    }
    // An unfinished request becomes done with an error, so a polling loop ends. A finished one
    // keeps its result, and OpenBundle still works from the cached file.
    void Dispose() override {
        if (http_) http_->Dispose();
        http_.reset();
        if (!done_) {
            done_ = true;
            error_ = "request disposed";
        }
    }

private:
    // The server's own checksum of the body catches a body damaged on the way even
    // when the list entry carries none.
    std::string CheckServerChecksum() const {
        std::string header = http_->ResponseHeader("X-Checksum-CRC32");
        if (header.empty()) return {};
        try {
            // The header is read as a decimal number: for the body "123456789" it has to be
            // 3421780262. Text that does not start with a number, or a number too large, throws
            // and is reported as a bad header.
            if (std::stoull(header) != Crc32(http_->Text())) return "checksum mismatch";
        } catch (...) {
            return "bad checksum header";
        }
        return {};
    }

    std::unique_ptr<IHttpRequest> http_;
    std::filesystem::path target_;
    std::uint32_t crc_;
    bool done_ = false;
    std::string error_;
    std::uint64_t received_ = 0;
};

} // namespace

bool WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // Skipped when the folder could not be created, so the error reported is the one from the
    // folder.
    if (!ec) ec = AtomicFile::Write(path, bytes);
    if (ec && error) *error = "cannot write " + path.string() + ": " + ec.message();
    return !ec;
}

// The client is kept by reference and must outlive the cache.
BundleCache::BundleCache(std::filesystem::path folder, IHttpClient& http)
    : folder_(std::move(folder)), http_(http) {}

std::filesystem::path BundleCache::CachePath(const std::string& url, int version) const {
    // The longest name has 16 hash digits, an underscore, 11 characters of version and 7 of
    // suffix: 35, which fits in 64. With the version in the name, a new version gets its own file
    // and the old one stays beside it.
    char name[64];
    std::snprintf(name, sizeof name, "%016llx_%d.abpack", static_cast<unsigned long long>(Fnv1a64(url)),
                  version);
    return folder_ / name;
}

bool BundleCache::IsCached(const std::string& url, int version, std::uint32_t crc) const {
    std::error_code ec;
    // Without a checksum, presence is enough; with one, each call reads the whole file.
    if (crc == 0) return std::filesystem::is_regular_file(CachePath(url, version), ec);
    return ReadChecked(url, version, crc).has_value();
}

std::optional<std::string> BundleCache::ReadChecked(const std::string& url, int version,
                                                    std::uint32_t crc) const {
    const std::filesystem::path path = CachePath(url, version);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    bool ok = false;
    std::string bytes = ReadAll(path, &ok);
    if (ok && (crc == 0 || Crc32(bytes) == crc)) return bytes;
    EngineLog::Write(LogType::Warning, "cached bundle " + path.filename().string() + " of " + url +
                                           (ok ? " fails its checksum" : " cannot be read") +
                                           ": removed, fetched again");
    // A failed removal is not reported, as a finished download replaces the file anyway.
    std::filesystem::remove(path, ec);
    return std::nullopt;
}

void BundleCache::Clear() {
    std::error_code ec;
    std::filesystem::directory_iterator entries(folder_, ec);
    if (ec) return; // no folder: nothing cached
    for (const std::filesystem::directory_entry& entry : entries) {
        // Has to stay the same as the suffix CachePath writes, or Clear would pass over the cached
        // files.
        if (entry.path().extension() != ".abpack") continue;
        std::error_code removeError;
        // A file that is already gone also gives false, but without an error code, so it is not
        // logged.
        if (!std::filesystem::remove(entry.path(), removeError) && removeError)
            EngineLog::Write(LogType::Warning, "cached bundle " + entry.path().filename().string() +
                                                   " cannot be removed: " + removeError.message());
    }
}

std::unique_ptr<BundleRequest> BundleCache::Request(const std::string& url, int version, std::uint32_t crc) {
    // A hit is answered without using the HTTP client.
    if (std::optional<std::string> bytes = ReadChecked(url, version, crc))
        return std::make_unique<ReadyRequest>(std::move(*bytes));
    std::filesystem::path path = CachePath(url, version);
    if (!IsHttpUrl(url)) return std::make_unique<ReadyRequest>(path, "unsupported URL: " + url);
    return std::make_unique<DownloadRequest>(http_.Get(url), path, crc);
}

std::unique_ptr<BundleRequest> BundleCache::RequestFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return std::make_unique<ReadyRequest>(path, "cannot open " + path.string());
    // Only the file's presence was checked. Its content is read in OpenBundle, which gives nothing
    // for a bad archive while Error stays empty.
    return std::make_unique<ReadyRequest>(path, std::string());
}

} // namespace Vek::Engine

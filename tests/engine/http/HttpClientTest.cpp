/*
 * Tests the HTTP client against a content server that runs in the same process and serves a small
 * temporary folder. Requests come back at once and are polled until done, after which their text,
 * status, sizes or error are read. SetFailure changes how the server answers later requests, so a
 * test sets it before it calls Get. Error text is compared word for word where the client words it
 * itself, and otherwise just checked for not being empty.
 */
#include "engine/http/HttpClient.h"
#include "tools/devserver/content/ContentServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace Vek::Engine;
using Vek::DevServer::ContentFailure;
using Vek::DevServer::ContentServer;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root_ = std::filesystem::temp_directory_path() / ("vek_http_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Bundle" / "ui");
        std::ofstream(root_ / "asset_list.bytes", std::ios::binary) << "LISTBYTES";
        std::ofstream(root_ / "Bundle" / "ui" / "main.abpack", std::ios::binary) << std::string(5000, 'x');
        server_ = std::make_unique<ContentServer>(root_);
        ASSERT_TRUE(server_->Start());
        http_ = CreateCurlHttpClient();
    }
    void TearDown() override {
        // The server stops before its folder is deleted, so it is not left serving files that are
        // going away.
        server_->Stop();
        std::filesystem::remove_all(root_);
    }

    // Polls like frames do, with a real-time cap so a broken transfer fails the test.
    static void Finish(IHttpRequest& request, double seconds = 5) {
        // The steady clock is not moved by changes to the system time. Reaching the cap is not
        // reported here: the function just returns, so a caller that cares has to check IsDone.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!request.IsDone() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::filesystem::path root_;
    std::unique_ptr<ContentServer> server_;
    std::unique_ptr<IHttpClient> http_;
};

TEST_F(HttpClientTest, GetIsPolledUntilDoneAndServesBothContentLayouts) {
    struct Case {
        std::string path;
        std::string body;
    } cases[] = {
        {"/cdnroot/73731/android/asset_list.bytes", "LISTBYTES"},
        {"/pnq/load/tw_1.2.3/tw/android/asset_list.bytes?x=1", "LISTBYTES"},
        {"/cdnroot/7/android/Bundle/ui/main.abpack", std::string(5000, 'x')},
    };
    // The folders ahead of asset_list.bytes or Bundle differ per case and do not exist on disk;
    // the server maps them all to its root. The second case shows that a query does not take part
    // in finding the file.
    for (const auto& c : cases) {
        auto request = http_->Get(server_->Root() + c.path);
        Finish(*request);
        ASSERT_TRUE(request->IsDone()) << c.path;
        EXPECT_EQ(request->Error(), "") << c.path;
        EXPECT_EQ(request->StatusCode(), 200);
        EXPECT_EQ(request->Text(), c.body) << c.path;
        EXPECT_EQ(request->BytesReceived(), c.body.size());
        EXPECT_EQ(request->BytesExpected(), std::int64_t(c.body.size()));
        EXPECT_FALSE(request->ResponseHeader("x-checksum-crc32").empty());
    }
}

TEST_F(HttpClientTest, FailuresAreReportedAsErrors) {
    auto missing = http_->Get(server_->Root() + "/nothing/here");
    Finish(*missing);
    // A completed exchange with a failing status still counts as an error, worded as "HTTP " and
    // the code.
    EXPECT_EQ(missing->Error(), "HTTP 404");

    server_->SetFailure(ContentFailure::Error);
    auto failed = http_->Get(server_->Root() + "/asset_list.bytes");
    Finish(*failed);
    EXPECT_EQ(failed->Error(), "HTTP 500");

    // This replaces the Error mode set above. The body breaks off early, so the request must end
    // with an error and not hand over a short file as whole.
    server_->SetFailure(ContentFailure::Truncated);
    auto truncated = http_->Get(server_->Root() + "/Bundle/ui/main.abpack");
    Finish(*truncated);
    EXPECT_TRUE(truncated->IsDone());
    EXPECT_NE(truncated->Error(), "");

    server_->ClearFailure();
    // Nothing is expected to listen on port 1 of this machine, so the connection itself fails.
    auto refused = http_->Get("http://127.0.0.1:1/x");
    Finish(*refused);
    EXPECT_NE(refused->Error(), "");
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetched) {
    for (std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "/local/path", ""}) {
        // No polling here: a refused address must give a request that is already done, with an
        // error and no text.
        auto request = http_->Get(url);
        EXPECT_TRUE(request->IsDone()) << url;
        EXPECT_NE(request->Error(), "") << url;
        EXPECT_EQ(request->Text(), "");
    }
    EXPECT_TRUE(IsHttpUrl("HTTPS://host/x"));
}

TEST_F(HttpClientTest, HangingServerIsCutByTransportTimeoutOrDispose) {
    server_->SetFailure(ContentFailure::Hang);
    // The client's limit of 0.2 seconds lies far below the 5 that Finish waits, so it is the
    // client that ends the request.
    auto limited = http_->Get(server_->Root() + "/asset_list.bytes", HttpOptions{0.2});
    Finish(*limited);
    EXPECT_TRUE(limited->IsDone());
    EXPECT_NE(limited->Error(), "");

    auto disposed = http_->Get(server_->Root() + "/asset_list.bytes");
    // The server holds the answer back, so the request stays open until Dispose ends it and leaves
    // its own error text.
    EXPECT_FALSE(disposed->IsDone());
    disposed->Dispose();
    EXPECT_TRUE(disposed->IsDone());
    EXPECT_EQ(disposed->Error(), "request disposed");
}

TEST_F(HttpClientTest, PostsReachTheServer) {
    HttpForm form;
    form.AddField("user", "a b&c");
    form.AddField("n", "1");
    auto post = http_->PostForm(server_->Root() + "/asset_list.bytes", form);
    Finish(*post);
    EXPECT_EQ(post->Error(), "");
    // The space becomes %20 and the & becomes %26, as a bare & would start a new field. Fields
    // keep the order in which they were added.
    EXPECT_EQ(server_->LastRequestBody(), "user=a%20b%26c&n=1");
    EXPECT_NE(server_->LastRequestHead().find("application/x-www-form-urlencoded"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(server_->LastRequestHead().rfind("POST ", 0), 0u);
    auto raw = http_->PostRaw(server_->Root() + "/asset_list.bytes", "{\"a\":1}", {{"X-Sign", "abc"}});
    Finish(*raw);
    EXPECT_EQ(raw->Error(), "");
    EXPECT_EQ(server_->LastRequestBody(), "{\"a\":1}");
    EXPECT_NE(server_->LastRequestHead().find("X-Sign: abc"), std::string::npos);
    // SetUp starts a new server per test, so the count holds just the two posts above.
    EXPECT_EQ(server_->CountRequests("/asset_list.bytes"), 2);
}

TEST_F(HttpClientTest, ContentServerRefusesPathsOutsideItsFolder) {
    // Bundle is one level below the root, so three steps up end two levels above it.
    auto request = http_->Get(server_->Root() + "/Bundle/../../../etc/passwd");
    Finish(*request);
    // curl folds "/../" itself; either way nothing outside the folder is served.
    EXPECT_NE(request->Error(), "");
}

} // namespace

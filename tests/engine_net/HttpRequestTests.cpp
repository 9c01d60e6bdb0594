/*
 * Runs HttpRequest against two local servers, one plain and one HTTPS, and checks the result,
 * status code, body and error text. Each test creates a request, calls Send(), polls until it is
 * done and only then reads the outcome. Get() hands over the fixture's options, which trust the
 * HTTPS server's certificate, so limits have to be changed before it is called.
 */
#include "engine/net/HttpRequest.h"

#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {
// Polls as the main loop would, with a bound so that a request that never ends fails the test.
void PollUntilDone(HttpRequest& request)
{
    // Up to 10000 rounds of at least 1 ms, so about ten seconds or more. When they run out the
    // function just returns, and the caller's check of the result fails.
    for (int i = 0; i < 10000 && !request.Poll(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class HttpRequestTest : public testing::Test
{
protected:
    HttpRequestTest()
        : plain(LoopbackServer::Transport::PlainHttp,
                [](httplib::Server& server) {
                    server.Get("/page", [](const httplib::Request&, httplib::Response& response) {
                        response.set_content("plain", "text/plain");
                    });
                }),
          https(LoopbackServer::Transport::Https, [this](httplib::Server& server) { Routes(server); })
    {
        // The certificate exists only once the server has been constructed, so it is copied into
        // the options here in the constructor's body.
        options.trustedCertificates = https.certificatePem();
    }

    void Routes(httplib::Server& server)
    {
        server.Get("/page", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("a,b\nc,d\n", "text/csv");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/page");
        });
        // The redirect leaves HTTPS for the plain server. The address is looked up when the
        // request arrives, not when the route is registered.
        server.Get("/to-plain", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(plain.Url("/page"));
        });
        server.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/loop");
        });
        // One byte over the limit, with the whole length known in advance and announced in the
        // header.
        server.Get("/sized", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(kBodyLimit + 1, 'x'), "text/plain");
        });
        // Two chunks of 501 bytes, 1002 in total. Neither exceeds the limit alone and no length is
        // announced, so the excess shows only while the body is being read.
        server.Get("/streamed", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(kBodyLimit / 2 + 1, 'x');
                sink.write(chunk.data(), chunk.size());
                sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
    }

    HttpRequest Get(const std::string& url) { return HttpRequest(url, options); }

    static constexpr size_t kBodyLimit = 1000;
    // Members are built in this order and destroyed in reverse, so `plain` outlives `https`, whose
    // redirect handler uses it.
    LoopbackServer plain;
    LoopbackServer https;
    HttpOptions options;
};

TEST_F(HttpRequestTest, GetDeliversBodyOnSuccess)
{
    HttpRequest request = Get(https.Url("/page"));
    // Polling an unsent request reports not done and does not start it.
    EXPECT_FALSE(request.Poll()) << "not sent yet";
    request.Send();
    PollUntilDone(request);
    EXPECT_EQ(request.result(), HttpResult::Success);
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.text(), "a,b\nc,d\n");
    EXPECT_EQ(request.error(), "");
}

TEST_F(HttpRequestTest, ErrorStatusIsProtocolErrorNamedByStatusLine)
{
    HttpRequest request = Get(https.Url("/missing"));
    request.Send();
    PollUntilDone(request);
    EXPECT_EQ(request.result(), HttpResult::ProtocolError);
    // The server did answer, so the status code stays readable although the result is an error.
    EXPECT_EQ(request.responseCode(), 404);
    EXPECT_EQ(request.error(), "HTTP/1.1 404 Not Found");
}

TEST_F(HttpRequestTest, UnreachableHostIsConnectionError)
{
    // Nothing listens on this port, so the connection fails before any HTTP is exchanged.
    HttpRequest request = Get("https://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/page");
    request.Send();
    PollUntilDone(request);
    EXPECT_EQ(request.result(), HttpResult::ConnectionError);
    EXPECT_NE(request.error(), "");
}

TEST_F(HttpRequestTest, RedirectToHttpsIsFollowed)
{
    HttpRequest request = Get(https.Url("/moved"));
    request.Send();
    PollUntilDone(request);
    EXPECT_EQ(request.result(), HttpResult::Success);
    EXPECT_EQ(request.text(), "a,b\nc,d\n");
}

TEST_F(HttpRequestTest, PlainHttpIsNeverFetched)
{
    // Plain HTTP is tried both directly and as the target of a redirect from the HTTPS server.
    for (const std::string& url : {plain.Url("/page"), https.Url("/to-plain")}) {
        HttpRequest request = Get(url);
        request.Send();
        PollUntilDone(request);
        EXPECT_EQ(request.result(), HttpResult::ConnectionError) << url;
        EXPECT_EQ(request.text(), "") << url;
    }
    // A count of zero shows that the refusal comes before anything is sent, not by dropping a body
    // already fetched.
    EXPECT_EQ(plain.requestCount(), 0);
}

TEST_F(HttpRequestTest, RedirectsAreBounded)
{
    options.maxRedirects = 3;
    HttpRequest request = Get(https.Url("/loop"));
    request.Send();
    PollUntilDone(request);
    EXPECT_EQ(request.result(), HttpResult::ConnectionError);
    // The first request plus three followed redirects; the fourth redirect is not followed.
    EXPECT_EQ(https.requestCount(), 4);
}

TEST_F(HttpRequestTest, ResponseLargerThanBoundIsDataError)
{
    options.maxResponseBytes = kBodyLimit;
    for (const char* path : {"/sized", "/streamed"}) {
        HttpRequest request = Get(https.Url(path));
        request.Send();
        PollUntilDone(request);
        EXPECT_EQ(request.result(), HttpResult::DataProcessingError) << path;
        EXPECT_EQ(request.error(), "Response is larger than 1000 bytes") << path;
    }
}

TEST_F(HttpRequestTest, UntrustedCertificateIsRefused)
{
    // Built without the fixture's options, so the server's certificate is unknown to this request
    // and the handshake must fail.
    HttpRequest request(https.Url("/page"));
    request.Send();
    PollUntilDone(request);
    EXPECT_EQ(request.result(), HttpResult::ConnectionError);
    EXPECT_EQ(request.text(), "");
}

} // namespace

#pragma once

#include "sheets/CVSLoader.h"

#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// An engine and a loopback sheet host that serves the export address of each page in `pages`
// (keyed "sheetId/gid"; others answer 404), with the loader pointed at it and trusting it.
class SheetHostFixture : public EngineFixture
{
protected:
    SheetHostFixture()
        : host(LoopbackServer::Transport::Https, [this](httplib::Server& server) {
              server.Get(R"(/spreadsheets/d/([^/]+)/export)",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             Serve(request, response);
                         });
          })
    {
        EXPECT_TRUE(Sheets::CVSLoader::SetHost(host.host()));
        Sheets::CVSLoader::SetRequestOptions({.trustedCertificates = host.certificatePem()});
    }

    ~SheetHostFixture() override
    {
        Sheets::CVSLoader::SetHost(_defaultHost);
        Sheets::CVSLoader::SetRequestOptions({});
    }

    void SetPage(const std::string& sheetAndPage, std::string csv)
    {
        std::lock_guard lock(_mutex);
        _pages[sheetAndPage] = std::move(csv);
    }

    // Steps frames of 0.1 s until `done` holds, within a bound; a little real time passes between
    // frames so that the loopback server can answer.
    bool StepUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 1000; ++i) {
            if (done())
                return true;
            Step(1, 0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        std::lock_guard lock(_mutex);
        const auto page = _pages.find(request.matches[1].str() + "/" + request.get_param_value("gid"));
        if (page == _pages.end() || request.get_param_value("format") != "csv") {
            response.status = 404;
            return;
        }
        response.set_content(page->second, "text/csv");
    }

    const std::string _defaultHost = Sheets::CVSLoader::host();
    std::mutex _mutex;
    std::map<std::string, std::string> _pages;

protected:
    // Last, so that it stops serving before the pages go.
    LoopbackServer host;
};

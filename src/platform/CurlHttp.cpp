#include <curl/curl.h>

#include <list>

#include "platform/Http.h"

namespace hf {
namespace {

// One request under way.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest outgoing) : multi(multi), request(std::move(outgoing)) {
        for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
        // Otherwise a body waits up to a second for the server's leave.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long(request.followRedirects));
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeoutMs));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a stuck name lookup waits for its thread.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (request.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(request.body.size()));
        }
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response->status = int(status);
        response->finished = true;
        if (result == CURLE_OK) return;
        response->networkError = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
        response->body.clear();
    }

    bool IsOver() const { return response->finished || response.use_count() == 1; }

    const std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
        std::string& body = transfer->response->body;
        if (body.size() + count > transfer->request.maxBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    HttpRequest request;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
};

class CurlHttp : public Http {
public:
    ~CurlHttp() override {
        transfers.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    std::shared_ptr<const HttpResponse> Send(HttpRequest request) override {
        if (!multi) multi = curl_multi_init();
        return transfers.emplace_back(multi, std::move(request)).response;
    }

    void Poll() override {
        if (transfers.empty()) return;
        int left = 0;
        curl_multi_perform(multi, &left);
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
        }
        transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
    }

    bool IsBusy() const override { return !transfers.empty(); }

private:
    // Made at the first request, which most runs never send.
    CURLM* multi = nullptr;
    std::list<Transfer> transfers;
};

}  // namespace

std::unique_ptr<Http> MakeCurlHttp() { return std::make_unique<CurlHttp>(); }

}  // namespace hf

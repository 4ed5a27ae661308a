// One client connection of the HTTP server, as a coroutine on its own
// strand: reads each request within the server's limits, hands it to the
// server's handlers, writes the answer in one write and waits for the next.
// Stream is a plain TCP stream or a TLS stream over one.
#pragma once

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <optional>
#include <string>
#include <type_traits>

#include "server/http_server.h"
#include "server/url_query.h"

namespace server {

// Carries one client connection from accept to close, for plain and TLS streams alike. Start
// launches Serve on the stream's strand; Serve registers with the server, runs the request loop in
// Requests and signs off when the loop ends. For each request the header is read and checked, the
// server's admission hook is asked, and only then is the body read, so a refusal can come before
// the body is taken in. Handle passes the request to the server and suspends until the answer is
// ready; Send logs and writes it. The parser is new for each request, while buffer_ lasts as long
// as the connection.
template <typename Stream>
class HttpConnection {
public:
    HttpConnection(HttpServer& server, Stream stream, std::string address, bool refuse)
        : server_(server), stream_(std::move(stream)), address_(std::move(address)), refuse_(refuse) {}

    // Serves the connection until it closes; the connection owns itself.
    static void Start(HttpServer& server, Stream stream, std::string address, bool refuse) {
        auto connection = std::make_shared<HttpConnection>(server, std::move(stream), std::move(address), refuse);
        auto executor = connection->stream_.get_executor();
        // Serve takes the shared pointer by value, so the coroutine's own frame keeps the object
        // alive until the connection is over. Nobody waits for the result.
        boost::asio::co_spawn(executor, connection->Serve(connection), boost::asio::detached);
    }

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Answer = boost::beast::http::response<boost::beast::http::string_body>;
    // Anything but the bare TCP stream counts as TLS.
    static constexpr bool kTls = !std::is_same_v<Stream, boost::beast::tcp_stream>;

    // The deadlines and the socket belong to the TCP stream, which under TLS lies one layer down.
    auto& Lowest() { return boost::beast::get_lowest_layer(stream_); }

    boost::asio::awaitable<void> Serve(std::shared_ptr<HttpConnection> self) {
        auto state = std::make_shared<HttpServer::ConnectionState>();
        // Both pointers are weak: the state holds this function, so a strong pointer to the state
        // would be a cycle that is never freed, and a strong one to the connection would prolong
        // its life from the server's table.
        state->close = [weak = std::weak_ptr<HttpConnection>(self),
                        weakState = std::weak_ptr<HttpServer::ConnectionState>(state)] {
            auto connection = weak.lock();
            if (!connection) return;
            // Stop calls this from any thread and with the server's connection lock held. Posting
            // moves the look at idle onto the strand, where alone it may be touched, and a busy
            // connection is left to finish its answer.
            boost::asio::post(connection->stream_.get_executor(), [connection, weakState] {
                auto state = weakState.lock();
                if (state && state->idle) connection->Lowest().close();
            });
        };
        server_.Started(address_, state);
        try {
            if (refuse_) {
                // Over a connection cap: one short answer, then closed.
                Lowest().expires_after(std::chrono::seconds(2));
                // A TLS peer could read nothing before a handshake, which is not worth its cost
                // here, so it is closed without an answer. The 11 stands for HTTP/1.1.
                if constexpr (!kTls) co_await Write(ToAnswer(server_.Error(503), 11, false));
            } else {
                co_await Requests(*state);
            }
        } catch (const std::exception&) {
            // A peer that went away or broke the protocol: nothing more to say.
        }
        boost::system::error_code ignored;
        Lowest().socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
        Lowest().close();
        // Reached on refusal, normal end and caught exception alike, so the counts raised when the
        // connection was accepted come down again.
        server_.Ended(address_, state);
    }

    // The request loop. Every co_return in it ends the connection, because Serve then closes the
    // socket.
    boost::asio::awaitable<void> Requests(HttpServer::ConnectionState& state) {
        namespace http = boost::beast::http;
        const auto& limits = server_.limits_;
        boost::system::error_code ec;
        // Errors land in ec instead of being thrown, so each step can choose between an error
        // status and a silent close. Each await overwrites ec, so it must be tested before the
        // next one.
        auto token = boost::asio::redirect_error(boost::asio::use_awaitable, ec);
        if constexpr (kTls) {
            Lowest().expires_after(limits.headerTimeout);
            co_await stream_.async_handshake(boost::asio::ssl::stream_base::server, token);
            if (ec) co_return;
        }
        bool first = true;
        for (;;) {
            // Idle is set before Stopping is asked. If the server stops just after that test, the
            // posted close still finds the connection idle and ends the wait.
            state.idle = true;
            if (server_.Stopping()) co_return;
            Parser parser;
            parser.header_limit(static_cast<std::uint32_t>(limits.headerBytes));
            parser.body_limit(limits.bodyBytes);
            // Bytes left over from the previous read are the start of a pipelined request; then
            // there is nothing to wait for and the header is parsed at once.
            if (buffer_.size() == 0) {
                // Waiting for the next request costs the idle time, not the
                // header time, and keeps only a small buffer: thousands of
                // connections may wait at once.
                buffer_.shrink_to_fit();
                Lowest().expires_after(first ? limits.headerTimeout : limits.idleTimeout);
                std::size_t n = co_await stream_.async_read_some(buffer_.prepare(512), token);
                if (ec) co_return;
                buffer_.commit(n);
            }
            // A new deadline from the first byte on: with the default limits, a request that
            // begins after 25 idle seconds still has 10 seconds for its header.
            Lowest().expires_after(limits.headerTimeout);
            co_await http::async_read_header(stream_, buffer_, parser, token);
            state.idle = false;
            if (ec == http::error::header_limit) co_return co_await Refuse(431, parser);
            // A declared length past the limit is refused before any of the body is read.
            if (ec == http::error::body_limit) co_return co_await Refuse(413, parser);
            // The peer has gone or was too slow, so no answer is sent.
            if (ec == http::error::end_of_stream || ec == boost::beast::error::timeout ||
                ec == boost::asio::error::operation_aborted || ec == boost::asio::error::connection_reset)
                co_return;
            if (ec) co_return co_await Refuse(400, parser);
            // The logged time starts here, with the header complete, and so includes reading the
            // body.
            auto started = std::chrono::steady_clock::now();
            const auto& header = parser.get();
            std::size_t fields = 0;
            for (const auto& field : header) {
                ++fields;
                // The cast matters where char is signed: byte 0xE9 would be negative and fail the
                // test, but as 233 it passes. Tab is the one control character let through.
                for (char c : field.value())
                    if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
                        co_return co_await Refuse(400, parser);
            }
            if (fields > limits.headerFields) co_return co_await Refuse(431, parser);

            HttpRequest request = RequestHead(header);
            HttpResponse response;
            bool bodyPending = !parser.is_done();
            if (server_.admission_ && !server_.admission_(request, response)) {
                // The unread body would be taken for the next request on this connection, so the
                // connection cannot be kept.
                if (bodyPending) response.close = true;
                co_await Send(request, response, header.version(), parser.keep_alive(), started);
                if (response.close) co_return;
                first = false;
                continue;
            }
            if (parser.content_length() && *parser.content_length() > limits.bodyBytes)
                co_return co_await Refuse(413, parser);
            if (bodyPending) {
                // Such a client holds its body back until told to go on. It is told only after
                // admission and the length check, so a refused request need not send its body at
                // all.
                if (boost::beast::iequals(header[http::field::expect], "100-continue")) {
                    static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                    Lowest().expires_after(limits.writeTimeout);
                    co_await boost::asio::async_write(stream_, boost::asio::buffer(kContinue), token);
                    if (ec) co_return;
                }
                // Set once for the whole body, not renewed with each piece, so a trickling sender
                // gains no time.
                Lowest().expires_after(limits.bodyTimeout);
                co_await http::async_read(stream_, buffer_, parser, token);
                // This catches a chunked body, which declares no length and is found too long only
                // while it is read.
                if (ec == http::error::body_limit) co_return co_await Refuse(413, parser);
                if (ec == boost::beast::error::timeout || ec == http::error::end_of_stream ||
                    ec == http::error::partial_message || ec == boost::asio::error::operation_aborted ||
                    ec == boost::asio::error::connection_reset)
                    co_return;
                if (ec) co_return co_await Refuse(400, parser);
            }
            request.body = std::move(parser.get().body());
            // Only the start is compared, so a charset after the type does no harm. Form fields
            // join the query parameters, and a name present in both keeps both values.
            if (header[http::field::content_type].starts_with("application/x-www-form-urlencoded"))
                request.params.merge(UrlQuery::Parse(request.body));
            // A handler may hold its answer back for long, as push polls do, so no deadline runs
            // meanwhile; Write sets the next one.
            Lowest().expires_never();
            co_await Handle(request, response);
            bool keepAlive = parser.keep_alive() && !response.close && !server_.Stopping();
            // Written back before Send so that the logger sees whether the connection really
            // closes.
            response.close = !keepAlive;
            co_await Send(request, response, header.version(), keepAlive, started);
            if (!keepAlive) co_return;
            first = false;
        }
    }

    HttpRequest RequestHead(const boost::beast::http::request_header<>& header) {
        HttpRequest request;
        request.method = std::string(header.method_string());
        auto beastTarget = header.target();
        std::string_view target(beastTarget.data(), beastTarget.size());
        auto question = target.find('?');
        // For "/v1/me?x=1" the path is "/v1/me" and "x=1" goes to the parser; without a question
        // mark, find gives npos and substr keeps the whole target.
        request.path = std::string(target.substr(0, question));
        if (question != std::string_view::npos) request.params = UrlQuery::Parse(target.substr(question + 1));
        for (const auto& field : header) request.headers.emplace(std::string(field.name_string()), std::string(field.value()));
        request.remoteAddr = address_;
        return request;
    }

    // Runs the handler on a worker and resumes here, on the strand, with the answer.
    boost::asio::awaitable<void> Handle(const HttpRequest& request, HttpResponse& response) {
        auto executor = co_await boost::asio::this_coro::executor;
        co_await boost::asio::async_initiate<decltype(boost::asio::use_awaitable), void()>(
            [&](auto handler) {
                // The completion handler can only be moved, but std::function needs something
                // copyable, so it lives behind a shared pointer.
                auto shared = std::make_shared<decltype(handler)>(std::move(handler));
                // Request and response go by reference. They stay valid because the calling
                // coroutine is suspended, frame intact, until the answer function runs.
                server_.Dispatch(request, response, [shared, executor] {
                    // Posting brings the coroutine back to its strand whichever thread answers,
                    // and keeps an inline handler from resuming it before this call has returned.
                    boost::asio::post(executor, [shared] { (*shared)(); });
                });
            },
            boost::asio::use_awaitable);
    }

    static Answer ToAnswer(const HttpResponse& response, unsigned version, bool keepAlive) {
        Answer answer{static_cast<boost::beast::http::status>(response.status), version};
        // Insert keeps repeated names as separate fields, whereas the set below replaces, so
        // contentType wins over a Content-Type among the headers.
        for (const auto& [name, value] : response.headers) answer.insert(name, value);
        if (!response.contentType.empty()) answer.set(boost::beast::http::field::content_type, response.contentType);
        answer.body() = response.body;
        answer.keep_alive(keepAlive);
        // Derives the Content-Length from the body, so the body must be in place first.
        answer.prepare_payload();
        return answer;
    }

    // Takes the answer by value, so it lives in this frame until the last byte is written. A
    // failed write is not reported to the caller.
    boost::asio::awaitable<void> Write(Answer answer) {
        boost::system::error_code ec;
        Lowest().expires_after(server_.limits_.writeTimeout);
        co_await boost::beast::http::async_write(stream_, answer,
                                                 boost::asio::redirect_error(boost::asio::use_awaitable, ec));
    }

    boost::asio::awaitable<void> Send(const HttpRequest& request, const HttpResponse& response, unsigned version,
                                      bool keepAlive, std::chrono::steady_clock::time_point started) {
        // Counted and logged once the answer is ready, before it leaves: a
        // client that has its answer finds it in the figures at once.
        if (server_.logger_)
            server_.logger_(request, response,
                            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                                  started));
        co_await Write(ToAnswer(response, version, keepAlive && !response.close));
    }

    // The server's own refusal of a request it will not read further; the
    // connection closes after it.
    boost::asio::awaitable<void> Refuse(int status, Parser& parser) {
        HttpRequest request;
        // When the header itself was broken or too long there may be nothing to copy, and the log
        // then gets only the peer's address.
        if (parser.is_header_done()) request = RequestHead(parser.get());
        request.remoteAddr = address_;
        HttpResponse response = server_.Error(status);
        response.close = true;
        co_await Send(request, response, 11, false, std::chrono::steady_clock::now());
    }

    HttpServer& server_;
    Stream stream_;
    std::string address_;
    bool refuse_;
    // The figure is the most the buffer may grow to, not what it allocates at the start.
    boost::beast::flat_buffer buffer_{64 * 1024};
};

}  // namespace server

/*
 * Checks how the server bounds what a connection may cost it: malformed framing, header and body
 * sizes, slow senders and the number of open connections. Most requests are written byte by byte
 * over raw connections, since an ordinary HTTP client would not send them, and the tests then look
 * at the status and at whether the connection closes. Tests that need their own limits or measure
 * memory start a separate process, while the others use the shared server and must leave it
 * usable. Several end with a health request to show that the server still answers.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <future>
#include <memory>
#include <vector>

#include "server/api_client.h"
#include "server/process_memory.h"
#include "server/raw_connection.h"
#include "server/server_process.h"
#include "server/shared_server.h"
#include "server/test_database.h"

namespace {

using namespace std::chrono_literals;
using server_test::ApiClient;
using server_test::ProcessMemory;
using server_test::RawConnection;
using server_test::ServerProcess;
using server_test::SharedServer;
using server_test::TestDatabase;

// The address goes into the JSON unescaped, so it must not contain quotes, backslashes or control
// characters.
std::string Registration(const std::string& email) {
    return "{\"email\":\"" + email +
           "\",\"password\":\"secret1\",\"username\":\"Flood\",\"displayName\":\"Flood\",\"requireBoth\":true}";
}

// Where two readers could disagree on the end of a body, the leftover bytes could pass for another
// request. With lengths 2 and 3 and the bytes {}x, the x is either body or the start of the next
// request. A 400 alone would not settle that, so the connection must close as well.
TEST(HttpLimitsTest, AmbiguousFramingAndControlBytesAreRefusedAndTheConnectionClosed) {
    auto& process = SharedServer::Process();
    const std::string start = "POST /v1/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n";
    struct Case {
        const char* what;
        std::string request;
    };
    // The literal with the control byte is split before the b, which is a hexadecimal digit and
    // would otherwise become part of the \x01 escape.
    for (const Case& c : std::vector<Case>{
             {"two different lengths", start + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}x"},
             {"a length and chunked", start + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n{}"},
             {"chunked and a length", start + "Transfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n2\r\n{}\r\n0\r\n\r\n"},
             {"a NUL in a header", start + std::string("X-Note: a\0b\r\nContent-Length: 2\r\n\r\n{}", 35)},
             {"a control byte in a header", start + "X-Note: a\x01" "b\r\nContent-Length: 2\r\n\r\n{}"},
             {"a line break inside a value", start + "X-Note: a\rb\r\nContent-Length: 2\r\n\r\n{}"},
         }) {
        // A new connection for each case, because the server is expected to close the one before.
        RawConnection connection(process.Host(), process.Port());
        ASSERT_TRUE(connection.Send(c.request)) << c.what;
        std::string answer = connection.ReadResponse(5s);
        EXPECT_EQ(RawConnection::Status(answer), 400) << c.what << ": " << answer;
        EXPECT_TRUE(connection.ClosedWithin(5s)) << c.what;
    }
}

TEST(HttpLimitsTest, HeaderBlocksPastTheLimitsAreRefused) {
    auto& process = SharedServer::Process();
    std::string manyFields = "GET /v1/health HTTP/1.1\r\nHost: x\r\n";
    // Host counts as a field too: 64 more make 65, one past the limit, and the 63 below make
    // exactly 64, which must still pass.
    for (int i = 0; i < 64; ++i) manyFields += "X-F" + std::to_string(i) + ": v\r\n";
    std::string sixtyThree = "GET /v1/health HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 63; ++i) sixtyThree += "X-F" + std::to_string(i) + ": v\r\n";
    struct Case {
        const char* what;
        std::string request;
        int status;
    };
    // The last case never ends its header line, so the refusal has to come from the bytes counted
    // so far and not from a finished header.
    for (const Case& c : std::vector<Case>{
             {"65 fields", manyFields + "\r\n", 431},
             {"64 fields", sixtyThree + "\r\n", 200},
             {"a 9 KiB header", "GET /v1/health HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(9000, 'a') + "\r\n\r\n", 431},
             {"an endless header line", "GET /v1/health HTTP/1.1\r\nX-Big: " + std::string(200'000, 'a'), 431},
         }) {
        RawConnection connection(process.Host(), process.Port());
        // The result of Send is not checked, since the server may refuse and close while a large
        // header is still on its way.
        connection.Send(c.request);
        std::string answer = connection.ReadResponse(5s);
        EXPECT_EQ(RawConnection::Status(answer), c.status) << c.what << ": " << answer.substr(0, 200);
        if (c.status != 200) {
            EXPECT_TRUE(connection.ClosedWithin(5s)) << c.what;
        }
    }
}

TEST(HttpLimitsTest, BodiesPastTheLimitAreRefusedWhateverTheFraming) {
    auto& process = SharedServer::Process();
    std::string email = TestDatabase::UniqueEmail("chunked");
    for (char& c : email) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A real registration padded past 16 KiB with spaces, sent in chunks.
    std::string body = Registration(email) + std::string(1024 * 1024, ' ');
    {
        RawConnection connection(process.Host(), process.Port());
        connection.Send("POST /v1/register HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                        "Transfer-Encoding: chunked\r\n\r\n");
        for (std::size_t at = 0; at < body.size(); at += 4096) {
            std::string piece = body.substr(at, 4096);
            char size[16];
            // Chunk sizes are hexadecimal: a full piece of 4096 bytes is announced as 1000, and
            // the last piece is shorter.
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            // A failed send means the server has already closed, which is an accepted way to stop
            // the upload.
            if (!connection.Send(size + piece + "\r\n")) break;
        }
        connection.Send("0\r\n\r\n");
        std::string answer = connection.ReadResponse(5s);
        // No answer at all is accepted: closing a connection with unread data can reset it, and
        // the reset can discard a 413 the client has not read yet.
        if (!answer.empty()) {
            EXPECT_EQ(RawConnection::Status(answer), 413) << answer;
        }
        EXPECT_TRUE(answer.empty() || connection.ClosedWithin(5s));
    }
    // A declared length past the limit is answered before any body is sent.
    RawConnection declared(process.Host(), process.Port());
    // 16385 is one byte more than 16 KiB, and no body follows, so the refusal can rest only on the
    // declared length.
    declared.Send("POST /v1/register HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 16385\r\n\r\n");
    std::string answer = declared.ReadResponse(5s);
    EXPECT_EQ(RawConnection::Status(answer), 413) << answer;
    EXPECT_NE(answer.find("too_large"), std::string::npos) << answer;
    EXPECT_TRUE(declared.ClosedWithin(5s));
    // The complete JSON object lies at the front of the padded body, so a server that acted on it
    // before checking the size would have created the account.
    EXPECT_FALSE(SharedServer::Storage().AccountByEmail(email)) << "no account from a refused body";
}

TEST(HttpLimitsTest, AChunkedFloodIsCutOffWithoutTheServerGrowing) {
    // A process of its own, so that the memory peak comes from this flood and not from other
    // tests. The peak is reset before the baseline is read.
    ServerProcess process({"--rate", "0"});
    ProcessMemory::ResetPeak(process.Pid());
    long before = ProcessMemory::ResidentKb(process.Pid());
    RawConnection connection(process.Host(), process.Port());
    connection.Send("POST /v1/register HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                    "Transfer-Encoding: chunked\r\n\r\n");
    // The size line is hexadecimal, 0x10000 or 65536 bytes. No closing chunk is ever sent, so the
    // body has no end the server could wait for.
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    std::size_t sent = 0;
    while (sent < 300u * 1024 * 1024 && connection.Send(chunk)) sent += 0x10000;
    // Below 300 MiB the loop can have ended only through a failed send, that is, because the
    // server cut the connection.
    EXPECT_LT(sent, 300u * 1024 * 1024) << "the server stopped reading long before 300 MB";
    long peak = ProcessMemory::PeakKb(process.Pid());
    // The allowance is 20 MiB in kB, far less than the flood would take if it were buffered.
    EXPECT_LT(peak - before, 20 * 1024) << "grew from " << before << " to " << peak << " kB";
    EXPECT_EQ(ApiClient(process.Host(), process.Port()).Get("/v1/health").status, 200);
}

TEST(HttpLimitsTest, SlowClientsAreCutOffAtEachStep) {
    ServerProcess process({"--header-timeout", "1", "--body-timeout", "1", "--idle-timeout", "1"});
    RawConnection silent(process.Host(), process.Port());
    RawConnection halfHeader(process.Host(), process.Port());
    halfHeader.Send("GET /v1/health HTTP/1.1\r\nHost: x\r\n");
    RawConnection halfBody(process.Host(), process.Port());
    // Announces 40 bytes and sends 4, so the server is left waiting for the body.
    halfBody.Send("POST /v1/login HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 40\r\n\r\n{\"em");
    RawConnection idle(process.Host(), process.Port());
    idle.Send("GET /v1/health HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(RawConnection::Status(idle.ReadResponse(5s)), 200);
    // A header sent a byte at a time still has to be complete in time.
    RawConnection trickle(process.Host(), process.Port());
    // More than 50 bytes at 100 ms each take over 5 s. The gaps stay far below the 1 s limit, so a
    // timer restarted by each byte would not fire; the limit has to cover the whole header.
    auto trickling = std::async(std::launch::async, [&] {
        // The comma expression sleeps and then yields false, so only a failed send ends the loop
        // early.
        for (char c : std::string("GET /v1/health HTTP/1.1\r\nHost: x\r\nX-Slow: aaaaaaaaaaaa"))
            if (!trickle.Send(std::string(1, c)) || (std::this_thread::sleep_for(100ms), false)) break;
    });
    for (auto* connection : {&silent, &halfHeader, &halfBody, &idle, &trickle})
        EXPECT_TRUE(connection->ClosedWithin(5s));
    // Joins the sender before the connection it uses goes away.
    trickling.get();
    EXPECT_EQ(ApiClient(process.Host(), process.Port()).Get("/v1/health").status, 200);
}

TEST(HttpLimitsTest, ConnectionsPastTheCapsAreAnswered503AndClosed) {
    ServerProcess process({"--max-connections-per-address", "3", "--max-connections", "5", "--rate", "0"});
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawConnection>(process.Host(), process.Port()));
    // Each held connection is served (the cap counts, it does not queue).
    held[0]->Send("GET /v1/health HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(RawConnection::Status(held[0]->ReadResponse(5s)), 200);
    // Sends nothing: the 503 must come on connecting, as the address already holds its three
    // places.
    RawConnection fourth(process.Host(), process.Port());
    std::string refused = fourth.ReadResponse(5s);
    EXPECT_EQ(RawConnection::Status(refused), 503) << refused;
    EXPECT_TRUE(fourth.ClosedWithin(5s));
    // Another address still gets in, up to the cap on all connections.
    for (int i = 0; i < 2; ++i) {
        held.push_back(std::make_unique<RawConnection>(process.Host(), process.Port(), "127.0.0.2"));
        held.back()->Send("GET /v1/health HTTP/1.1\r\nHost: x\r\n\r\n");
        EXPECT_EQ(RawConnection::Status(held.back()->ReadResponse(5s)), 200) << i;
    }
    // This address holds no connection yet, so only the cap on the total can refuse it.
    RawConnection sixth(process.Host(), process.Port(), "127.0.0.3");
    EXPECT_EQ(RawConnection::Status(sixth.ReadResponse(5s)), 503);
    // A closed connection frees its place.
    held.clear();
    // The server needs a moment to notice the closed sockets before their places are free.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(ApiClient(process.Host(), process.Port()).Get("/v1/health").status, 200);
}

TEST(HttpLimitsTest, AKeptAliveAnswerArrivesWhole) {
    // Each answer leaves in one write: the first read after a request holds
    // all of it, also on the tenth request of a connection.
    auto& process = SharedServer::Process();
    RawConnection connection(process.Host(), process.Port());
    for (int i = 0; i < 10; ++i) {
        // Alternates between an error answer and a normal one, so both kinds are checked on the
        // same connection.
        const char* path = i % 2 ? "/v1/health" : "/v1/nothing-here";
        connection.Send(std::string("GET ") + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
        std::string answer = connection.ReadOnce(5s);
        ASSERT_FALSE(answer.empty()) << i;
        auto end = answer.find("\r\n\r\n");
        ASSERT_NE(end, std::string::npos) << answer;
        auto length = std::stoul(answer.substr(answer.find("Content-Length: ") + 16));
        // Header bytes, the 4 bytes of the blank line and the body must add up: with the header
        // ending at 120 and a length of 15, the read must hold 139 bytes. Fewer means a split
        // answer, more means stray bytes.
        EXPECT_EQ(answer.size(), end + 4 + length) << i << ": " << answer;
        EXPECT_EQ(answer.find("Connection: close"), std::string::npos) << "kept alive";
    }
}

TEST(HttpLimitsTest, TenThousandIdleConnectionsLeaveHealthAnswering) {
    constexpr int kIdle = 10'000;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_max < kIdle + 200) GTEST_SKIP() << "the descriptor limit (" << limit.rlim_max << ") is below " << kIdle;
    // The soft limit is raised before the server starts, because a child process inherits it and
    // needs a descriptor for each connection just as the test does.
    if (limit.rlim_cur < kIdle + 200) {
        limit.rlim_cur = kIdle + 200;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    }
    // Both caps lie well above 10,000, and the header timeout outlasts the 60 s allowed for
    // connecting, so the silent connections are not closed while the rest are opened.
    ServerProcess process({"--max-connections", "20000", "--max-connections-per-address", "20000", "--rate", "0",
                           "--header-timeout", "120"});
    std::vector<std::unique_ptr<RawConnection>> idle;
    idle.reserve(kIdle);
    auto deadline = std::chrono::steady_clock::now() + 60s;
    while (idle.size() < kIdle && std::chrono::steady_clock::now() < deadline) {
        idle.push_back(std::make_unique<RawConnection>(process.Host(), process.Port()));
        ASSERT_TRUE(idle.back()->Connected()) << idle.size();
    }
    ASSERT_EQ(idle.size(), static_cast<std::size_t>(kIdle));
    ApiClient other("127.0.0.1", process.Port());
    std::this_thread::sleep_for(500ms);
    auto metrics = other.Get("/metrics");
    // The leading line break ties the match to the start of a line, so a comment line that
    // mentions the metric is passed over. The text searched for is 24 characters long, hence the
    // offset below.
    auto at = metrics.text.find("\nslots_open_connections ");
    ASSERT_NE(at, std::string::npos) << metrics.text;
    EXPECT_GE(std::stol(metrics.text.substr(at + 24)), kIdle) << "every idle connection is held open";
    for (int i = 0; i < 50; ++i) {
        // New connections have to be served as well as the kept client, so accepting must still
        // work beside the idle ones.
        RawConnection fresh(process.Host(), process.Port(), "127.0.0.2");
        fresh.Send("GET /v1/health HTTP/1.1\r\nHost: x\r\n\r\n");
        ASSERT_EQ(RawConnection::Status(fresh.ReadResponse(5s)), 200) << i;
        EXPECT_EQ(other.Get("/v1/health").status, 200) << i;
    }
}

}  // namespace

/*
 * Walks through password recovery as a user would: ask for a mail, take the link from it, open the
 * form and send a new password. Mails are read from the outbox folder of the shared server, and
 * the token in the link is the one thing that ties the steps together. The other tests cover an
 * address without an account, too many requests, and links that are expired, unknown or malformed.
 * Addresses are unique per test because outbox and accounts are shared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "server/password_hasher.h"
#include "server/secret_token.h"
#include "server/shared_server.h"
#include "server/test_database.h"

namespace {

using nlohmann::json;
using server_test::ApiClient;
using server_test::SharedServer;
using server_test::TestDatabase;

// The mails in the shared server's outbox addressed to email.
std::vector<std::string> MailsTo(const std::string& email) {
    std::vector<std::string> mails;
    auto outbox = SharedServer::Process().DataDir() / "outbox";
    // The folder may not exist before the first mail, which counts as no mails.
    if (!std::filesystem::exists(outbox)) return mails;
    for (const auto& file : std::filesystem::directory_iterator(outbox)) {
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        // Matches the complete header line, so a longer address that contains this one doesn't
        // count. The case must match too, which is why the tests lower-case their addresses first.
        if (text.str().find("\r\nTo: " + email + "\r\n") != std::string::npos) mails.push_back(text.str());
    }
    return mails;
}

std::string FormBody(const std::string& token, const std::string& password, const std::string& confirm) {
    // Nothing is percent-encoded here, so the values must be free of characters such as & or +
    // that have a meaning in a form.
    return "token=" + token + "&password=" + password + "&confirm=" + confirm;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

TEST(RecoveryTest, TheMailedLinkSetsANewPasswordOnce) {
    auto client = SharedServer::Client();
    std::string email = Lower(TestDatabase::UniqueEmail("forgot"));
    auto reg = client.Post("/v1/register", {{"email", email}, {"password", "old-password"}, {"username", "Fay"},
                                            {"displayName", "Fay"}, {"requireBoth", true}});
    ASSERT_EQ(reg.status, 200) << reg.text;
    std::string session = reg.body["sessionToken"];

    auto asked = client.Post("/v1/recovery", {{"email", email}, {"titleId", "slots"}});
    ASSERT_EQ(asked.status, 200) << asked.text;
    EXPECT_EQ(asked.body, json::object());
    auto mails = MailsTo(email);
    ASSERT_EQ(mails.size(), 1u);
    const std::string& mail = mails[0];
    // The line break put in front lets the first header match the same pattern as the others,
    // which must stand at the start of a line.
    for (const char* header : {"Date: ", "From: ", "Subject: ", "Message-ID: <", "MIME-Version: 1.0"})
        EXPECT_NE(("\r\n" + mail).find(std::string("\r\n") + header), std::string::npos) << header;
    std::smatch link;
    // Group 1 is the server's address, group 2 the path with the query, group 3 the token of 64
    // hex digits.
    ASSERT_TRUE(std::regex_search(mail, link, std::regex("(http://[0-9.:]+)(/v1/recover\\?token=([0-9a-f]{64}))")));
    EXPECT_EQ(link[1].str(), SharedServer::Process().BaseUrl());
    std::string path = link[2].str(), token = link[3].str();

    auto form = client.Get(path);
    ASSERT_EQ(form.status, 200);
    EXPECT_NE(form.text.find("<form method=\"post\" action=\"/v1/recover\">"), std::string::npos);
    EXPECT_NE(form.text.find("value=\"" + token + "\""), std::string::npos);
    // The token is part of the page's address. no-store keeps the page out of caches, and
    // no-referrer keeps the browser from passing the address on to other sites.
    EXPECT_EQ(form.Header("Cache-Control"), "no-store");
    EXPECT_EQ(form.Header("Referrer-Policy"), "no-referrer");
    EXPECT_NE(form.Header("Content-Security-Policy").find("default-src 'none'"), std::string::npos);

    const char* kForm = "application/x-www-form-urlencoded";
    // The two refusals, for differing passwords and for one of five characters, come before the
    // success with the same token. A mistake in the form must therefore not use up the link.
    auto mismatch = client.PostRaw("/v1/recover", FormBody(token, "new-password", "new-passw0rd"), kForm);
    EXPECT_EQ(mismatch.status, 400);
    EXPECT_NE(mismatch.text.find("not the same"), std::string::npos);
    EXPECT_EQ(client.PostRaw("/v1/recover", FormBody(token, "short", "short"), kForm).status, 400);
    auto done = client.PostRaw("/v1/recover", FormBody(token, "new-password", "new-password"), kForm);
    ASSERT_EQ(done.status, 200) << done.text;
    EXPECT_NE(done.text.find("Your password is changed"), std::string::npos);

    EXPECT_EQ(client.Get("/v1/me", session).status, 401) << "a new password ends the sessions";
    EXPECT_EQ(client.Post("/v1/login", {{"email", email}, {"password", "old-password"}}).status, 401);
    EXPECT_EQ(client.Post("/v1/login", {{"email", email}, {"password", "new-password"}}).status, 200);

    // The link is spent: neither the page nor the form works again.
    std::string hash = SharedServer::Storage().AccountByEmail(email)->passwordHash;
    EXPECT_EQ(client.Get(path).status, 410);
    auto replay = client.PostRaw("/v1/recover", FormBody(token, "third-password", "third-password"), kForm);
    EXPECT_EQ(replay.status, 410);
    // The same path also takes JSON and then answers with an error code in place of a page.
    auto replayJson = client.Post("/v1/recover", {{"token", token}, {"password", "third-password"}});
    EXPECT_EQ(replayJson.status, 410);
    EXPECT_EQ(replayJson.ErrorCode(), "link_expired");
    // The hash was read after the successful change, so an equal value proves that none of the
    // replays set a password.
    EXPECT_EQ(SharedServer::Storage().AccountByEmail(email)->passwordHash, hash);
}

TEST(RecoveryTest, AnUnknownEmailGetsTheSameAnswerAndNoMail) {
    auto client = SharedServer::Client();
    std::string email = Lower(TestDatabase::UniqueEmail("nobody"));
    auto answer = client.Post("/v1/recovery", {{"email", email}, {"titleId", "slots"}});
    EXPECT_EQ(answer.status, 200);
    // Status and body equal those for a known address, so the answer doesn't reveal whether an
    // account exists.
    EXPECT_EQ(answer.body, json::object());
    EXPECT_TRUE(MailsTo(email).empty());
    // With the request above these make three for this address; the fourth is refused, although
    // the address has no account.
    for (int i = 0; i < 2; ++i) client.Post("/v1/recovery", {{"email", email}, {"titleId", "slots"}});
    auto flood = client.Post("/v1/recovery", {{"email", email}, {"titleId", "slots"}});
    EXPECT_EQ(flood.status, 429);
    EXPECT_GE(std::stoi(flood.Header("Retry-After")), 1);
    // The missing titleId gives 400 even though the address is over its limit by now.
    EXPECT_EQ(client.Post("/v1/recovery", {{"email", email}}).status, 400);
}

TEST(RecoveryTest, ExpiredForeignAndBrokenLinksChangeNothing) {
    auto& storage = SharedServer::Storage();
    auto player = TestDatabase::Seed(storage, "linked");
    std::string expired = server::SecretToken::Generate();
    // The database holds the hash of the token, not the token itself. The expiry lies one
    // microsecond in the past, so the row exists but is no longer valid.
    storage.CreateRecovery(server::SecretToken::Hash(expired), player.id, TestDatabase::NowMicros() - 1);
    auto client = SharedServer::Client();
    // After the expired token come a well-formed one that was never stored, broken bytes, markup
    // and an empty one. They share one answer, whether sent to the page or as JSON.
    for (const std::string& token : {expired, server::SecretToken::Generate(), std::string("%FF%27%3B--"),
                                     std::string("<script>"), std::string("")}) {
        auto page = client.Get("/v1/recover?token=" + token);
        EXPECT_EQ(page.status, 410) << token;
        // The token from the address must not come back in the page as live markup.
        EXPECT_EQ(page.text.find("<script>"), std::string::npos);
        EXPECT_EQ(client.Post("/v1/recover", {{"token", token}, {"password", "new-password"}}).status, 410) << token;
    }
    // "x" is the password hash that the seeded player started with.
    EXPECT_EQ(storage.AccountById(player.id)->passwordHash, "x");
    EXPECT_EQ(client.Get("/v1/me", player.token).status, 200);
}

}  // namespace

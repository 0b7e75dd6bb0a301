#include "game/service/http/PlainReads.h"
#include "server/api/Router.h"
#include "support/GameTest.h"

namespace vevizir {
namespace {

using server::Asking;

class PlainReads : public GameTest {};

// A request that the game does not name a plain read goes on a connection of its own, so that libcurl never sends it
// again. The game's list must be the server's plain reads exactly: an endpoint added on one side and not the other,
// or one that changes what it does, fails here.
TEST_F(PlainReads, AreTheLocalServersPlainReadsAndNoOther) {
    logIn();
    const GameModel& game = model<GameModel>();
    const std::vector<server::Endpoint> endpoints = server::endpoints();

    for (const server::Endpoint& endpoint : endpoints) {
        SCOPED_TRACE(endpoint.setting);
        const auto method = endpoint.asking == Asking::post ? HttpRequest::Method::post : HttpRequest::Method::get;
        const HttpRequest request{.url = server().origin() + endpoint.path, .fields = {{"did", "1"}}, .method = method};
        EXPECT_EQ(mayAct(request, game), endpoint.asking != Asking::plainRead);
    }
    for (const PlainRead& read : plainReads()) {
        SCOPED_TRACE(read.setting);
        const auto found = std::ranges::find(endpoints, read.setting, &server::Endpoint::setting);
        ASSERT_NE(found, endpoints.end());
        EXPECT_EQ(found->asking, Asking::plainRead);
        EXPECT_EQ((game.*read.address)(), server().origin() + found->path);
    }
}

} // namespace
} // namespace vevizir

// Clients that keep a server on 127.0.0.1 busy, and a newcomer that checks whether it is still answered:
//     vevizir-flood PORT busy CONNECTIONS DEPTH PATH SECONDS
//         each connection keeps DEPTH requests for PATH in flight, sends another as each answer comes, and is opened
//         again when the server closes it; prints how many answers came
//     vevizir-flood PORT unread CONNECTIONS DEPTH PATH SECONDS
//         each connection, with a receive buffer of 4 KiB, sends DEPTH requests for PATH and reads nothing
//     vevizir-flood PORT probe COUNT PATH MILLISECONDS
//         one fresh connection after another asks for PATH, each given that long for a whole answer of status 200;
//         prints how many had one, and the slowest
#include "support/Crowd.h"

#include <cstdio>

using namespace vevizir;
using namespace std::chrono;

namespace {

void probe(int port, int count, const std::string& path, milliseconds limit) {
    int inTime = 0;
    milliseconds slowest{};
    for (int i = 0; i < count; ++i) {
        const auto start = steady_clock::now();
        RawConnection newcomer(port);
        newcomer.send(RawConnection::headStart("GET", path) + "\r\n");
        const std::string answer = newcomer.receive(limit);
        const auto took = duration_cast<milliseconds>(steady_clock::now() - start);
        inTime += answer.starts_with("HTTP/1.1 200") && RawConnection::isWhole(answer) && took < limit;
        slowest = std::max(slowest, took);
        std::this_thread::sleep_for(100ms);
    }
    std::printf("answered %d of %d, the slowest in %lld ms\n", inTime, count, static_cast<long long>(slowest.count()));
}

void unread(int port, int count, int depth, const std::string& path, seconds time) {
    std::string asked;
    for (int i = 0; i < depth; ++i) asked += RawConnection::headStart("GET", path) + "\r\n";
    allowSockets(count + 64);
    std::vector<RawConnection> connections;
    for (int i = 0; i < count; ++i) connections.emplace_back(port, 4096).send(asked);
    std::this_thread::sleep_for(time);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string mode = args.size() > 1 ? args[1] : "";
    if (mode == "probe" && args.size() == 5) {
        probe(std::stoi(args[0]), std::stoi(args[2]), args[3], milliseconds(std::stoi(args[4])));
    } else if (mode == "busy" && args.size() == 6) {
        const BusyCrowd crowd(std::stoi(args[0]), args[4], std::stoi(args[2]), std::stoi(args[3]));
        std::this_thread::sleep_for(seconds(std::stoi(args[5])));
        std::printf("%zu answers\n", crowd.answers());
    } else if (mode == "unread" && args.size() == 6) {
        unread(std::stoi(args[0]), std::stoi(args[2]), std::stoi(args[3]), args[4], seconds(std::stoi(args[5])));
    } else {
        std::fputs("usage: vevizir-flood PORT busy|unread CONNECTIONS DEPTH PATH SECONDS\n"
                   "       vevizir-flood PORT probe COUNT PATH MILLISECONDS\n",
                   stderr);
        return 2;
    }
}

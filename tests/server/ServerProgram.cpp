#include "server/ServerProgram.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace vevizir::server {

Ended runServerProgram(const std::vector<std::string>& arguments, const std::function<bool()>& prepare) {
    // Made before the fork, after which the child of a process with threads may not allocate.
    std::vector<char*> command{const_cast<char*>(SERVER_PROGRAM)};
    for (const std::string& argument : arguments) command.push_back(const_cast<char*>(argument.c_str()));
    command.push_back(nullptr);

    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        dup2(pipe[1], STDERR_FILENO);
        if (prepare && !prepare()) _exit(UNPREPARED);
        alarm(20); // a server that prints nothing is not left behind
        execv(SERVER_PROGRAM, command.data());
        _exit(127);
    }
    close(pipe[1]);
    Ended ended;
    char block[4096];
    for (ssize_t size; (size = read(pipe[0], block, sizeof block)) > 0;) {
        ended.output.append(block, static_cast<std::size_t>(size));
        if (ended.output.find("http://") != std::string::npos) kill(child, SIGKILL);
    }
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) ended.status = WEXITSTATUS(status);
    return ended;
}

} // namespace vevizir::server

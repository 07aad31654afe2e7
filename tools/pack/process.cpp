/*
 * Starts a program with its standard input and output tied to two pipes, and wraps the near ends
 * in C streams. The usual course is write, then read_line if an answer is due, then finish. Both
 * finish and the destructor go through wait, which closes the input, collects the exit status once
 * and does nothing more after that.
 */
#include "tools/pack/process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace tamsel::pack {

process::process(std::vector<std::string> command) : name_(command.front()) {
    std::array<int, 2> to_child{};
    std::array<int, 2> from_child{};
    // Closed on exec, so the child does not inherit the write end of its own input and wait for
    // ever for its end. The copies made by dup2 below do stay open.
    if (pipe2(to_child.data(), O_CLOEXEC) != 0 || pipe2(from_child.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    input_.reset(fdopen(to_child[1], "w"));
    output_.reset(fdopen(from_child[0], "r"));

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These point into the strings of `command`, which live until the constructor returns.
    for (std::string& each : command) {
        arguments.push_back(each.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], STDOUT_FILENO);
    const int error =
        posix_spawnp(&id_, name_.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. If this side kept the write end, read_line would never see the
    // end of the output.
    close(to_child[0]);
    close(from_child[1]);
    if (error != 0) {
        throw std::runtime_error("cannot start " + name_);
    }
}

process::~process() {
    wait();
}

void process::write(std::string_view text) {
    // Flushed at once; otherwise the child could wait for text still in the buffer while read_line
    // waits for the child.
    if (std::fwrite(text.data(), 1, text.size(), input_.get()) != text.size() ||
        std::fflush(input_.get()) != 0) {
        throw std::runtime_error(name_ + " has stopped listening");
    }
}

std::string process::read_line() {
    std::string line;
    for (int next = std::fgetc(output_.get()); next != '\n'; next = std::fgetc(output_.get())) {
        if (next == EOF) {
            throw std::runtime_error(name_ + " has ended without an answer");
        }
        line += static_cast<char>(next);
    }
    return line;
}

void process::finish() {
    if (!wait()) {
        throw std::runtime_error(name_ + " has failed");
    }
}

bool process::wait() {
    // Must come before waitpid: a program that reads to the end of its input would otherwise never
    // stop.
    input_.reset();
    int status = 0;
    // Setting the id to 0 makes a second call return true at once, as when the destructor follows
    // finish. A status of 0 means a normal exit with code 0.
    return id_ == 0 || (waitpid(std::exchange(id_, 0), &status, 0) > 0 && status == 0);
}

}  // namespace tamsel::pack

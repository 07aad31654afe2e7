// Runs another program, without a shell, and talks to it through pipes.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/format/handle.hpp"

namespace tamsel::pack {

class process {
public:
    /// Throws if the program cannot be started.
    explicit process(std::vector<std::string> command);
    process(const process&) = delete;
    process& operator=(const process&) = delete;
    ~process();

    void write(std::string_view text);
    /// Without its line end. Throws if the program has ended.
    std::string read_line();
    /// Waits for the end of the program, and throws unless it succeeded.
    void finish();

private:
    using stream = handle<std::FILE, std::fclose>;

    bool wait();

    std::string name_;
    pid_t id_ = 0;
    stream input_;
    stream output_;
};

}  // namespace tamsel::pack

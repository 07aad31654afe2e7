#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "app/course.hpp"
#include "app/event_loop.hpp"

namespace {

/// A trace line must not end the lesson, whoever started it. Its reader may have gone; and if
/// standard error is closed, the display's connection would take its number and get the line.
void make_tracing_harmless() {
    std::signal(SIGPIPE, SIG_IGN);
    if (fcntl(STDERR_FILENO, F_GETFD) < 0) {
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    }
}

}  // namespace

int main() {
    make_tracing_harmless();
    try {
        tamsel::event_loop app(tamsel::own_content_folder());
        while (app.run_once()) {
        }
    } catch (const std::exception& error) {
        std::cerr << "tamsel: " << error.what() << '\n';
        return 1;
    }
}

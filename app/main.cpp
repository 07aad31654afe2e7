#include <csignal>
#include <iostream>

#include "app/course.hpp"
#include "app/event_loop.hpp"

int main() {
    std::signal(SIGPIPE, SIG_IGN);  // a trace line that nobody reads must not end the lesson
    try {
        tamsel::event_loop app(tamsel::own_content_folder());
        while (app.run_once()) {
        }
    } catch (const std::exception& error) {
        std::cerr << "tamsel: " << error.what() << '\n';
        return 1;
    }
}

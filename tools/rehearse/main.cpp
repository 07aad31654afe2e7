// rehearse [CONTENT_FOLDER]: plays the course without a window, a command a line.

#include <iostream>

#include "tools/rehearse/protocol.hpp"

int main(int count, char** arguments) {
    try {
        tamsel::rehearsal run(count > 1 ? arguments[1] : tamsel::own_content_folder());
        for (std::string line; std::getline(std::cin, line);) {
            std::cout << tamsel::answer(run, line) << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << "rehearse: " << error.what() << '\n';
        return 1;
    }
}

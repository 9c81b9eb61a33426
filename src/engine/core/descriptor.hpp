#pragma once

#include <unistd.h>

namespace engine {

/// An open file's descriptor, closed at the end of the scope; -1 holds none.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number >= 0; }

    const int number;
};

} // namespace engine

#pragma once

#include "platform/core/Error.h"
#include "platform/core/Names.h"

namespace Platform {

/// The base of a service of which there is one at a time. The engine owns it; everyone else asks for Current().
template <class T>
class Sole {
public:
    static T& Current() {
        if (!current) throw Error("{} is not running", TypeName<T>());
        return *IfAny();
    }

    static T* IfAny() { return static_cast<T*>(current); }

    Sole(const Sole&) = delete;
    Sole& operator=(const Sole&) = delete;

protected:
    Sole() {
        if (current) throw Error("{} is already running", TypeName<T>());
        current = this;
    }
    ~Sole() { current = nullptr; }

private:
    static inline Sole* current = nullptr;
};

}  // namespace Platform

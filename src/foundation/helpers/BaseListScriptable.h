#pragma once

#include "foundation/Game.h"

namespace Game {

/// The base of a data asset that is one list. The derived type names the `Endings` of its files.
template <class T>
class BaseListScriptable {
public:
    std::vector<T> Details;

    static void Describe(Fields<BaseListScriptable>& fields) { fields.Add("Details", &BaseListScriptable::Details); }

    int Count() const { return static_cast<int>(Details.size()); }
    const T& operator[](int index) const { return Details.at(index); }
};

}  // namespace Game

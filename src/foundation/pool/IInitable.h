#pragma once

namespace Game {

/// For a component on the top object of a pooled template, which lives many lives.
class IInitable {
public:
    virtual ~IInitable() = default;

    /// After each take, once the object is placed and active.
    virtual void Init() = 0;
    /// At each return, once the before-return callbacks have run and the object is inactive.
    virtual void DeInit() = 0;
};

}  // namespace Game

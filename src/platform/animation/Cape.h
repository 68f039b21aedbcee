#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Swings the bones of a cape like cloth. Disabled, it leaves them hanging as they were modelled.
class Cape final : public Component {
public:
    Cape();
    ~Cape() override;
    static void Describe(Fields<Cape>& fields);
};

}  // namespace Platform

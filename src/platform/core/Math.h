#pragma once

// Numbers, vectors, rotations, shapes and colours in one include.
#include "platform/core/Color.h"
#include "platform/core/Rotation.h"
#include "platform/core/Scalar.h"
#include "platform/core/Shapes.h"
#include "platform/core/Vector.h"

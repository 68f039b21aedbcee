#pragma once

#include "platform/content/Model.h"
#include "platform/render/DrawList.h"

namespace Platform {

/// What a node's extras say about how it is drawn.
DetailRange DetailRangeOf(const Model::Node& node);
ShadowRole ShadowRoleOf(const Model::Node& node);

/// A model's nodes as child objects with renderers, written as a template file would hold them.
Data DescribeModelObjects(std::string_view modelName);

}  // namespace Platform

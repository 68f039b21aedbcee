#pragma once

#include "platform/content/Model.h"
#include "platform/render/Drawable.h"

namespace Platform {

class SceneryGrid;

/// Shows a whole model that never moves, without making objects of its nodes. They are merged by cell, material and
/// range of detail; a node's distance is that of the cell its origin falls in.
class Scenery final : public Drawable {
public:
    Asset<Model> Source;
    float CellSize = 64;  ///< m

    Scenery();
    ~Scenery() override;

    static void Describe(Fields<Scenery>& fields);
    void AfterLoad();

    /// Changes whenever any scenery comes, goes or moves.
    static int Revision() { return revision; }

    void Submit(DrawList& list) override;
    void SubmitShadow(DrawList& list) override { Submit(list); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;

    static inline int revision = 0;

    std::unique_ptr<SceneryGrid> grid;  ///< none until it is drawn
};

}  // namespace Platform

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

// A thin sheet of foil fitted just outside the chocolate egg, over a band of longitudes from
// the top of the egg to its bottom. Each row of vertices follows one bone (row 0 at the top), so
// the peel can pose the sheet row by row; the rows' bind frames are kept for it.
class FoilSheetMesh {
public:
    struct Settings {
        // Longitudes in degrees, 0 along +Z, 90 along +X.
        float longitudeFrom = -45;
        float longitudeTo = 45;
        int rows = 20;
        int columns = 20;
        // Of the egg's size: how far out the foil sits.
        float lift = 1.025f;
        // How far the normals are jittered, so the highlight breaks into creases.
        float crinkle = 0.32f;
        std::uint32_t seed = 1;
    };

    // One row's bone at the bind pose, in the sheet's space (the egg's centre at the origin):
    // on the sheet's middle meridian, z out of the egg, y up along the meridian.
    struct Row {
        engine::Vector3 origin;
        engine::Quaternion rotation;
        // Down the meridian, and out of the egg.
        engine::Vector3 down;
        engine::Vector3 out;
        // Distance down the meridian from the top edge.
        float arc = 0;
    };

    struct Sheet {
        // Faces out, and the same vertices turned over, for the inside of the foil.
        std::shared_ptr<engine::Mesh> outside;
        std::shared_ptr<engine::Mesh> inside;
        std::vector<Row> rows;
        // The middle meridian's outward direction at the egg's equator.
        engine::Vector3 facing;
    };

    // Sheets of the same settings share their meshes: nothing changes a sheet once cut (the
    // renderers skin copies of their own).
    static Sheet Build(const Settings& settings);

    // Level settings give only a handful of distinct sheets; this bounds odd ones.
    static constexpr size_t kMaxKept = 256;

private:
    static Sheet Cut(const Settings& settings);
};

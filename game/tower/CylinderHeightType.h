#pragma once
// The two kinds of column height a ring can ask for: the background column segment by its place in the
// piece root's "zCylinder/" listing, and the fixed-height segment drawn right above a ring.
enum class CylinderHeightType { height15 = 0, height16 = 1, height17 = 2, height18 = 3 };

enum class CylinderHeightTypeNew {
    height150 = 0,
    height175 = 1,
    height180 = 2,
    height160 = 3,
    height170 = 4
};

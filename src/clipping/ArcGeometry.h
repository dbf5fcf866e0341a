// Centre and angles of an SVG endpoint arc, shared by flattening and outlining.
#pragma once

#include <2geom/point.h>

// rotation in radians. False when the arc has no defined centre (coinciding
// end points or non-finite input); the outputs are then unspecified.
bool ArcAnglesAndCenter(Geom::Point const& start, Geom::Point const& end, double radiusX, double radiusY,
                        double rotation, bool largeArc, bool negativeSweep, double& startAngle, double& endAngle,
                        Geom::Point& center);

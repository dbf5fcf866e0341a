// The drawing commands of a Path: moveto, lineto, cubic in tangent form,
// elliptical arc, close and forced point.
#pragma once

#include <cstdint>
#include <ostream>

#include <2geom/point.h>

namespace Inkscape {
class SVGOStringStream;
}

// Command kinds, held in the low 4 bits of PathDescr::commandKind.
enum PathCommandKind {
    CmdMoveTo = 0,
    CmdLineTo = 1,
    CmdCubicTo = 2,
    CmdArcTo = 4,
    CmdClose = 5,
    CmdForced = 7
};

constexpr int32_t CmdKindMask = 15;

class PathDescr {
public:
    explicit PathDescr(int32_t kind) : commandKind(kind) {}
    virtual ~PathDescr() = default;

    int32_t kind() const { return commandKind & CmdKindMask; }

    // Writes the command as SVG path data; previous is the end point of the
    // command before it.
    virtual void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& previous) const;
    virtual PathDescr* clone() const = 0;
    // One debug line without line end.
    virtual void dump(std::ostream& s) const;

    int32_t commandKind;
    int32_t pointIndex = -1; // polyline point made for it, or the outlined source command
    double startParam = 0.0; // source parameter interval covered by an outline command
    double endParam = 1.0;

protected:
    PathDescr(PathDescr const&) = default;
    PathDescr& operator=(PathDescr const&) = default;
};

class PathDescrMoveTo : public PathDescr {
public:
    explicit PathDescrMoveTo(Geom::Point const& p) : PathDescr(CmdMoveTo), point(p) {}
    void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& previous) const override;
    PathDescr* clone() const override { return new PathDescrMoveTo(*this); }
    void dump(std::ostream& s) const override;

    Geom::Point point;
};

class PathDescrLineTo : public PathDescr {
public:
    explicit PathDescrLineTo(Geom::Point const& p) : PathDescr(CmdLineTo), point(p) {}
    void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& previous) const override;
    PathDescr* clone() const override { return new PathDescrLineTo(*this); }
    void dump(std::ostream& s) const override;

    Geom::Point point;
};

// Hermite form: startTangent = 3 (P1 - P0), endTangent = 3 (P3 - P2).
class PathDescrCubicTo : public PathDescr {
public:
    PathDescrCubicTo(Geom::Point const& p, Geom::Point const& start, Geom::Point const& end)
        : PathDescr(CmdCubicTo), point(p), startTangent(start), endTangent(end)
    {
    }
    void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& previous) const override;
    PathDescr* clone() const override { return new PathDescrCubicTo(*this); }
    void dump(std::ostream& s) const override;

    Geom::Point point;
    Geom::Point startTangent;
    Geom::Point endTangent;
};

// SVG endpoint form; negativeSweep is true exactly when SVG's sweep flag is 0.
class PathDescrArcTo : public PathDescr {
public:
    PathDescrArcTo(Geom::Point const& p, double rx, double ry, double angle, bool large, bool negSweep)
        : PathDescr(CmdArcTo), point(p), radiusX(rx), radiusY(ry), rotation(angle), largeArc(large),
          negativeSweep(negSweep)
    {
    }
    void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& previous) const override;
    PathDescr* clone() const override { return new PathDescrArcTo(*this); }
    void dump(std::ostream& s) const override;

    Geom::Point point;
    double radiusX;
    double radiusY;
    double rotation; // degrees
    bool largeArc;
    bool negativeSweep;
};

class PathDescrClose : public PathDescr {
public:
    PathDescrClose() : PathDescr(CmdClose) {}
    void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& previous) const override;
    PathDescr* clone() const override { return new PathDescrClose(*this); }

    Geom::Point point{0, 0}; // set only by the forced-point conversions
};

class PathDescrForced : public PathDescr {
public:
    PathDescrForced() : PathDescr(CmdForced) {}
    PathDescr* clone() const override { return new PathDescrForced(*this); }

    Geom::Point point{0, 0};
};

// The point a moveto, lineto, cubic or arc ends at; (0,0) for other kinds.
Geom::Point CommandEndPoint(PathDescr const* command);

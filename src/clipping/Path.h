// The vector path of the clipping engine: an ordered list of drawing commands
// and, once flattened, the polyline that approximates them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <2geom/affine.h>
#include <2geom/forward.h>
#include <2geom/pathvector.h>
#include <2geom/point.h>

#include "clipping/ClippingTypes.h"
#include "clipping/FitMoments.h"
#include "clipping/PathCommands.h"

// Bits of Path::flags.
enum PathFlag {
    SubpathOpen = 2
};

class Shape;
// A stroke's style as a document gives it (dash array and offset).
struct PathStrokeStyle;

// Kinds of polyline points.
enum PolylinePointKind {
    PointLine = 0,   // reached by a straight segment from the previous point
    PointMoveTo = 1, // starts a new run
    PointForced = 2  // copy of the preceding line point marking a forced command
};

class Path {
public:
    struct path_lineto {
        int32_t pointKind;
        Geom::Point point;
        int32_t pieceIndex;
        double pieceParam;
        bool closesSubpath;
    };

    struct ForcedSubdivision {
        int32_t pieceIndex;
        double pieceParam;
    };

    struct cut_position {
        int32_t pieceIndex;
        double pieceParam;
    };

    // One curved piece handed to an offset callback of the outline.
    struct outline_callback_data {
        Path* sourcePath;
        int32_t pieceIndex;
        double startParam;
        double endParam;
        Path* destination;
        Geom::Point fromPoint;
        Geom::Point toPoint;
        union {
            struct {
                double startTangentX, startTangentY;
                double endTangentX, endTangentY;
            } cubic;
            struct {
                double radiusX, radiusY;
                double rotation; // degrees
            } arc;
        } piece;
        bool negativeSweep;
        bool largeArc;
        double arcStart;
        double arcEnd;
    };

    using outline_callback = void (*)(outline_callback_data*, double tolerance, double width);
    struct outline_callbacks {
        outline_callback cubicCallback;
        outline_callback arcCallback;
    };

    Path() = default;
    ~Path();
    Path(Path const&) = delete;
    Path& operator=(Path const&) = delete;

    // --- building (each returns the new command's index, or -1) ---
    int MoveTo(Geom::Point const& p);
    int LineTo(Geom::Point const& p);
    int CubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent);
    int ArcTo(Geom::Point const& p, double radiusX, double radiusY, double rotation, bool largeArc,
              bool negativeSweep);
    int Close();
    int ForcePoint();
    void CloseSubpath();

    void InsertMoveTo(Geom::Point const& p, int at);
    void InsertLineTo(Geom::Point const& p, int at);
    void InsertCubicTo(Geom::Point const& p, Geom::Point const& startTangent, Geom::Point const& endTangent,
                       int at);
    void InsertArcTo(Geom::Point const& p, double radiusX, double radiusY, double rotation, bool largeArc,
                     bool negativeSweep, int at);
    void InsertForcePoint(int at);

    // --- maintenance ---
    void Reset();
    void ResetPoints();
    void SetBackData(bool on);
    void Copy(Path const* source);

    // --- polyline building ---
    int AddPoint(Geom::Point const& p, bool moveTo = false);
    int AddPoint(Geom::Point const& p, int piece, double param, bool moveTo = false);
    int AddForcedPoint();
    void AppendPoint(int32_t kind, Geom::Point const& p, int32_t piece, double param);

    // Debug dump of the command list to the standard output.
    void Affiche() const;

    // --- flattening ---
    void Convert(double tolerance);

    // --- into a polygon graph ---
    // Copies the polyline into dest as chains of edges, one per run.
    void Fill(Shape* dest, int pathIndex = -1, bool keepExisting = false, bool closeOpenRuns = true,
              bool reverseEdges = false) const;
    void ConvertWithBackData(double tolerance, bool relative = false);
    void ConvertEvenLines(double spacing);
    Geom::Point PrevPoint(int i) const;
    static Geom::Point CubicTangent(double t, Geom::Point& derivative, Geom::Point const& start,
                                    Geom::Point const& startTangent, Geom::Point const& end,
                                    Geom::Point const& endTangent);
    static void ArcAngles(Geom::Point const& start, Geom::Point const& end, double radiusX, double radiusY,
                          double rotation, bool largeArc, bool negativeSweep, double& startAngle,
                          double& endAngle);
    // Moves the start angle by a turn where needed, so that the angles run
    // in the arc's direction of travel.
    static void OrderArcAngles(bool negativeSweep, double& startAngle, double endAngle);

    // --- curve fitting ---
    // The incremental state of one growing fit; the arrays grow together.
    struct fitting_tables {
        int fitCount = 0;    // points the parameters are normalised for
        int capacity = 0;    // allocated length of the arrays
        int loadedCount = 0; // points copied so far
        std::vector<double> xs;
        std::vector<double> ys;
        std::vector<double> scratch;
        std::vector<double> params;       // cumulative chord length / total
        std::vector<double> chordLengths; // distance from the previous point
        std::vector<double> runningLengths; // sum of the chord lengths from point 0
        std::vector<uint8_t> forcedFlags;
        double totalLength = 0;
        // Sums over the loaded points that judge long fits without fitting.
        FitMoments moments;

        // Gives every array n entries.
        void resizeArrays(size_t n)
        {
            xs.resize(n);
            ys.resize(n);
            scratch.resize(n);
            params.resize(n);
            chordLengths.resize(n);
            runningLengths.resize(n);
            forcedFlags.resize(n);
        }
    };

    // Replaces the commands by lines and cubics fitted to the polyline.
    void Simplify(double threshold);
    void DoSimplify(int first, int count, double threshold);
    // The same with the caller's tables, kept for the runs of one polyline.
    void DoSimplify(int first, int count, double threshold, fitting_tables& tables);
    bool ExtendFit(int first, int count, fitting_tables& data, double tolerance, PathDescrCubicTo& result,
                   int& worstPoint);
    bool AttemptSimplify(fitting_tables& data, double threshold, PathDescrCubicTo& result, int& worstPoint);
    // The table forms above; without refine a fit is only judged (the
    // answer is the same; the tangents are unrefined, or not made at all).
    bool ExtendTableFit(int first, int count, fitting_tables& data, double tolerance, PathDescrCubicTo& result,
                        int& worstPoint, bool refine);
    bool AttemptTableFit(fitting_tables& data, double threshold, PathDescrCubicTo& result, int& worstPoint,
                         bool refine);
    bool RefitGivesTableFit(int count, fitting_tables const& data) const;
    bool AttemptSimplify(int first, int count, double threshold, PathDescrCubicTo& result, int& worstPoint);
    // Whether AttemptSimplify(first, count, threshold) succeeds, without
    // making its fit; whole keeps the polyline's coordinates and chord
    // lengths between calls on an unchanged polyline.
    bool RangeFits(int first, int count, double threshold, fitting_tables& whole);
    // Least-squares control points for the parameters; result.point holds
    // the end point on entry.
    static bool FitCubic(Geom::Point const& start, PathDescrCubicTo& result, double* xs, double* ys,
                         double* scratch, double* params, int count);
    // One Newton step towards the parameter of the curve point nearest pt.
    static double RaffineTk(Geom::Point pt, Geom::Point p0, Geom::Point p1, Geom::Point p2, Geom::Point p3,
                            double t);

    // --- dashing ---
    // Replaces every run of the polyline by its dashes: head and tail are
    // left out at both ends of a run; positions (ascending, within period)
    // flip the drawn state; startOffset is the pattern position at head.
    void DashPolyline(float head, float tail, float period, int positionCount, const float* positions,
                      bool startsDrawn, float startOffset);
    void DashSubPath(int pointCount, int first, std::vector<path_lineto> const& saved, float head, float tail,
                     float period, int positionCount, const float* positions, bool startsDrawn,
                     float startOffset);
    // The cut under a mask outlines strokes without their dash patterns, so
    // dashing from a style does nothing: the path is left as it is.
    void DashPolylineFromStyle(PathStrokeStyle const* style, float scale, float minLength);

    // --- coalescing ---
    // Merges runs of consecutive commands into single cubics where one fits
    // the flattened points within threshold; end points never move.
    void Coalesce(double threshold);
    // Appends command (the pending cubic for a cubic, command index's data
    // for a moveto, lineto or arc) to dest.
    void FlushPendingAddition(Path* dest, PathDescr* command, PathDescrCubicTo& pendingCubic, int index);

    // --- stroking into a polygon graph ---
    // Edges of the stroke of the whole polyline in dest (emptied first unless
    // addToExisting); a run whose ends meet is stroked closed.
    void Stroke(Shape* dest, bool doClose, double width, JoinType join, ButtType butt, double miter,
                bool addToExisting = false);
    void DoStroke(int first, int count, Shape* dest, bool doClose, double width, JoinType join, ButtType butt,
                  double miter, bool unused);
    // A cap at pos facing dir; leftNo and rightNo receive its side points.
    static void DoButt(Shape* dest, double width, ButtType butt, Geom::Point const& pos, Geom::Point const& dir,
                       int& leftNo, int& rightNo);
    // A two-sided join; stNo and enNo receive (left, right) point indexes of
    // the incoming and outgoing sides. Directions are unit vectors.
    static void DoJoin(Shape* dest, double width, JoinType join, Geom::Point const& pos, Geom::Point const& prev,
                       Geom::Point const& next, double miter, double prevLength, double nextLength, int* stNo,
                       int* enNo);
    // One side only; the edges made record (pathID, pieceID, tID) as their
    // origin when dest keeps back data.
    static void DoLeftJoin(Shape* dest, double width, JoinType join, Geom::Point const& pos,
                           Geom::Point const& prev, Geom::Point const& next, double miter, double prevLength,
                           double nextLength, int& stNo, int& enNo, int pathID, int pieceID, double tID);
    static void DoRightJoin(Shape* dest, double width, JoinType join, Geom::Point const& pos,
                            Geom::Point const& prev, Geom::Point const& next, double miter, double prevLength,
                            double nextLength, int& stNo, int& enNo, int pathID, int pieceID, double tID);
    // A polygonal arc about origine from point sNo to point eNo.
    static void RecRound(Shape* dest, int sNo, int eNo, Geom::Point const& iS, Geom::Point const& iE,
                         Geom::Point const& nS, Geom::Point const& nE, Geom::Point& origine, float width);

    // --- cutting at positions along the path ---
    // The measuring operations read a polyline flattened with back data.
    // Positions of the given arc lengths (sorted in place); nothing, and
    // positionCount untouched, without back data.
    std::vector<cut_position> CurvilignToPosition(int count, double* lengths, int& positionCount) const;
    // Position nearest q; segment names one polyline segment (0 for all).
    cut_position PointToCurvilignPosition(Geom::Point const& q, unsigned segment = 0) const;
    double PositionToLength(int piece, double param) const;
    // Splits the commands at the positions (sorted and updated in place) with
    // forced commands between the pieces; closes become lines back to the
    // subpath start. Nothing on a path not starting with a moveto.
    void ConvertPositionsToForced(int count, cut_position* positions);
    // As above, then every cut starts a subpath; a closed subpath that was cut
    // is rotated to start at its first cut.
    void ConvertPositionsToMoveTo(int count, cut_position* positions);
    void ConvertForcedToVoid();
    void ConvertForcedToMoveTo();
    // Subpaths as SubPaths does, with every contour whose start is listed in
    // starts appended to the path of its parent contour (parents[l] indexes
    // starts, negative for none).
    std::vector<std::unique_ptr<Path>> SubPathsWithNesting(bool dropWithoutSurface, int nestingCount,
                                                           int const* parents, int const* starts) const;

    // --- path data output ---
    std::string svg_dump_path() const;

    // --- exchange with the geometry library ---
    // The library may throw; these catch at the boundary. The loaders report
    // failure by false and leave whatever was loaded before the fault.
    Geom::PathVector MakePathVector() const;
    bool LoadPath(Geom::Path const& path, Geom::Affine const& tr, bool doTransformation, bool append = false);
    bool LoadPathVector(Geom::PathVector const& pv);
    bool LoadPathVector(Geom::PathVector const& pv, Geom::Affine const& tr, bool doTransformation);
    bool LoadPathVector(Geom::PathVector const& pv, std::vector<Geom::PathVectorTime> const& times);
    void AddCurve(Geom::Curve const& curve);
    // Replaces the path by its image under the matrix; false (path unchanged)
    // when the library could not compute it.
    bool Transform(Geom::Affine const& tr);

    // --- measuring ---
    void FastBBox(double& minX, double& minY, double& maxX, double& maxY) const;
    void PolylineBoundingBox(double& minX, double& minY, double& maxX, double& maxY) const;
    void PointAt(int piece, double t, Geom::Point& pos) const;
    void PointAndTangentAt(int piece, double t, Geom::Point& pos, Geom::Point& tangent) const;
    bool IsLineSegment(int piece) const;
    double Length() const;
    double Surface() const;
    // New paths for the subpaths; the caller owns the list and its paths.
    std::vector<std::unique_ptr<Path>> SubPaths(bool dropWithoutSurface) const;

    // --- stroke outline ---
    void Outline(Path* dest, double width, JoinType join, ButtType butt, double miter);
    void OutsideOutline(Path* dest, double width, JoinType join, ButtType butt, double miter);
    void InsideOutline(Path* dest, double width, JoinType join, ButtType butt, double miter);
    void SubContractOutline(int off, int num_pd, Path* dest, outline_callbacks& calls, double tolerance,
                            double width, JoinType join, ButtType butt, double miter, bool closeBeforeMoveTo,
                            bool continueContour, Geom::Point& lastPoint, Geom::Point& lastTangent);
    static void OutlineJoin(Path* dest, Geom::Point pos, Geom::Point previousNormal, Geom::Point nextNormal,
                            double width, JoinType join, double miter, int nextKind);
    static void StdCubicTo(outline_callback_data* data, double tolerance, double width);
    static void StdArcTo(outline_callback_data* data, double tolerance, double width);
    static void RecStdCubicTo(outline_callback_data* data, double tolerance, double width, int depth);
    static void RecStdArcTo(outline_callback_data* data, double tolerance, double width, int depth);
    static bool IsNulCurve(std::vector<std::unique_ptr<PathDescr>> const& cmd, int curD,
                           Geom::Point const& curX);
    static void TangentOnSegAt(double at, Geom::Point const& start, PathDescrLineTo const& fin, Geom::Point& pos,
                               Geom::Point& tgt, double& len);
    static void TangentOnCubAt(double at, Geom::Point const& start, PathDescrCubicTo const& fin, bool before,
                               Geom::Point& pos, Geom::Point& tgt, double& len, double& rad);
    static void TangentOnArcAt(double at, Geom::Point const& start, PathDescrArcTo const& fin, Geom::Point& pos,
                               Geom::Point& tgt, double& len, double& rad);

    int32_t flags = 0;
    std::vector<std::unique_ptr<PathDescr>> commands;
    std::vector<path_lineto> polyline;
    bool withBackData = false;
    std::vector<ForcedSubdivision> forcedSubdivisions;

private:
    static void RoundDot(Shape* dest, double width, Geom::Point const& pos);
    static void DoSideJoin(Shape* dest, bool leftSide, double width, JoinType join, Geom::Point const& pos,
                           Geom::Point const& prev, Geom::Point const& next, double miter, int& stNo, int& enNo,
                           int pathID, int pieceID, double tID);
    int AppendCommand(PathDescr* command);
    int ForcedInsertIndex(int at) const;

    void RecCubicTo(Geom::Point const& start, Geom::Point const& startTangent, Geom::Point const& end,
                    Geom::Point const& endTangent, double tolerance, int depth, double lengthBound);
    void RecCubicTo(Geom::Point const& start, Geom::Point const& startTangent, Geom::Point const& end,
                    Geom::Point const& endTangent, double tolerance, int depth, double paramStart,
                    double paramEnd, int piece, bool relative);
    void RecCubicTo(Geom::Point const& start, Geom::Point const& startTangent, Geom::Point const& end,
                    Geom::Point const& endTangent, double tolerance, int depth, double paramStart,
                    double paramEnd, int piece, bool relative, std::vector<double> const& forced);
    void DoArc(Geom::Point const& start, Geom::Point const& end, double radiusX, double radiusY, double rotation,
               bool largeArc, bool negativeSweep, double tolerance);
    void DoArc(Geom::Point const& start, Geom::Point const& end, double radiusX, double radiusY, double rotation,
               bool largeArc, bool negativeSweep, double tolerance, int piece, bool relative,
               std::vector<double> const& forced);
};

// Adding a point is the inner step of every flattening: kept inline.
inline int Path::AddPoint(Geom::Point const& p, bool moveTo)
{
    if (withBackData)
        return AddPoint(p, -1, 0.0, moveTo);
    if (!moveTo && !polyline.empty() && polyline.back().point == p)
        return -1;
    AppendPoint(moveTo ? PointMoveTo : PointLine, p, -1, 0.0);
    return static_cast<int>(polyline.size()) - 1;
}

inline int Path::AddPoint(Geom::Point const& p, int piece, double param, bool moveTo)
{
    if (!withBackData)
        return AddPoint(p, moveTo);
    if (!moveTo && !polyline.empty() && polyline.back().point == p)
        return -1;
    AppendPoint(moveTo ? PointMoveTo : PointLine, p, piece, param);
    return static_cast<int>(polyline.size()) - 1;
}

// Fields written in place: a whole record made aside and copied in is read
// back before its parts are all stored, which stalls the copy.
inline void Path::AppendPoint(int32_t kind, Geom::Point const& p, int32_t piece, double param)
{
    path_lineto& added = polyline.emplace_back();
    added.pointKind = kind;
    added.point = p;
    added.pieceIndex = piece;
    added.pieceParam = param;
    added.closesSubpath = false;
}


// qsort orders: arc lengths ascending; positions by command, then parameter.
int CmpCurv(void const* a, void const* b);
int CmpPosition(void const* a, void const* b);

// True when the library curve is straight within 1e-6.
bool is_straight_curve(Geom::Curve const& curve);

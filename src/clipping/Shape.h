// The polygon form of the clipping engine: a directed graph of points and
// straight edges with per-point incidence lists, plus the data blocks that the
// sweeps attach to points and edges. The data is private: callers read it
// through the inline get... accessors (records by reference, as fast as the
// fields) and change it through the shape's own operations; two parts of the
// sweep, SweepTree and WindingWalk, reach in as friends, and so do the tests
// (ShapeTestAccess) to set up states of the sweep by hand.
//
// The engine keeps the names it grew up with; several are French:
//   dg_point, dg_arete     a point and a directed edge ("arete": edge) of the
//                          graph; dI and dO count the edges coming in and going out
//   forme                  a path: ConvertToForme turns the shape's rings back
//                          into a Path, ReForme... rebuilds one path command
//   Booleen                the boolean operation (union, intersection,
//                          difference, symmetric difference) of two shapes
//   TesteIntersection,     test whether two edges neighbouring in the sweep
//   TesteAdjacency         cross, or whether an edge passes through a point
//   Avance                 carries a source edge on to the current sweep row
//                          and emits its result edges ("advance")
//   AssembleAretes         merges edges that lie on top of each other
//   Chgt, sTreeChange      a change of the sweep tree ("changement") met on a row
//   ConvertToShape         the uncrossing sweep: a graph becomes a polygon
//                          with no crossing edges, under a fill rule
//
// The way through the engine (Booleen takes the same steps on two shapes):
//   ConvertToShape (ShapeUncross.cpp): sorts the source's points into sweep
//     order (SortPointsRounded, ShapePointOrder.cpp), then
//   sweepRows (ShapeSweepStep.cpp): the row step; takes the next source point
//     or crossing (SweepEvents), updates the status tree (SweepTree) and
//     queues the crossings of new neighbours; at each new row
//   CloseRow (ShapeSweepRows.cpp): merges the row's points, emits the result
//     edges along the source edges that touch it (CheckEdges, Avance);
//   AssembleAretes, GetWindings (ShapeWinding.cpp): merges coincident edges,
//     then walks each ring (walkFrom) to set the windings on both sides of
//     every edge from one counted winding per component; ConvertToShape
//     keeps, turns or drops each edge on them;
//   ConvertToForme (ShapeToPath.cpp): walks the rings back into a Path.
//
// Roads taken for speed only, each giving bit for bit what the plain road
// gives. Their gates are the sizes in ClippingThresholds.h; tests lower them
// through ClippingThresholdsOverride to reach a road with small inputs.
//   bands          a large source whose rows fall into groups far apart is
//                  swept band by band, side by side (ShapeUncrossBands.cpp;
//                  bandsFromEdges) - UncrossBands/LeaveWhatTheWholeSweepLeaves
//   clusters       a large source of pieces lying apart is uncrossed piece by
//                  piece, side by side (ShapeUncrossClusters.cpp;
//                  clustersFromEdges) - UncrossClusters/LeaveWhatTheWholeLeaves
//   ranked order   a large point sort orders by ranks along each axis
//                  (PointOrder.h; rankedOrderFromPoints) -
//                  PointOrder.RanksGiveThePlainOrder
//   fetching ahead the sweeps ask early for records read out of order
//                  (SweepPrefetch.h; prefetchFromRecords); hints only, no
//                  result can change - RecordedShapeResults.SameOnEveryRoad
//   huge pages     large blocks start on huge-page boundaries (ShapeBlocks.h;
//                  HugeBlockBytes, fixed) -
//                  ShapeBlocks.GrowingBlocksKeepTheirElementsAcrossTheThreshold
//   walks side by side  GetWindings walks the rings of a large shape whose
//                  edges lie far apart on a compact copy, many at once
//                  (WindingWalk.h; sideBySideWalksFromEdges, farEdges) -
//                  WindingWalks.ManyComponentsWalkInTurn
//   winding counts the one winding per component is counted in one scan of
//                  the edges for few components (edgesPerPointForOneScan),
//                  through a column index of the edges for many
//                  (countsBeforeIndexing) - Windings.OneScanCountsMatchTheWholeShape,
//                  Windings.IndexCountsMatchTheWholeShape
//   moment fits    a long curve fit (more than ShortFitPoints) is judged from
//                  running sums without visiting its points (FitMoments.h,
//                  PathSimplify.cpp) - FitMoments.EstimateWithinItsBoundOfThePlainFit,
//                  PathSimplify.SameCurvesAsThePlainGallop
// RecordedShapeResults.SameOnEveryRoad runs the recorded table with every
// gate open.
#pragma once

#include <vector>

#include <2geom/forward.h>
#include <2geom/point.h>

#include "clipping/ClippingTypes.h"
#include "clipping/ShapeBlocks.h"

class CrossingBudget;
class Path;
class SweepTree;
class SweepTreeList;
class SweepEventQueue;

enum {
    ShapeKindGraph = 0,
    ShapeKindPolygon = 1
};

// One record of a list of points met along an edge.
struct IncidenceRecord {
    int nextIncidence;
    int point;
    double position;
};

class Shape {
public:
    struct dg_point {
        Geom::Point x;
        int dI;
        int dO;
        int firstEdge;
        int lastEdge;
        int totalDegree;
    };

    struct dg_arete {
        Geom::Point dx;
        int st, en;
        int nextAtStart, prevAtStart;
        int nextAtEnd, prevAtEnd;
    };

    struct point_data {
        int previousIndex;
        int assembledIndex;
        int pendingEvents;
        int nextWaiting;
        Shape* windingShape;
        int windingEdge;
        Geom::Point roundedPos;
    };

    // Read for every pair of neighbours the sweep tests: kept small, as
    // first writes to fresh pages cost more than the sweep of a small shape.
    struct edge_data {
        int weight;
        Geom::Point roundedDx;
        double lengthSq, invLengthSq, invLength;
        // |sin| of the edge's angle to the rows: the flatter of two
        // crossing edges places their crossing.
        double dirSin;
    };

    struct sweep_src_data {
        SweepTree* treeNode;
        Shape* nextShape;
        int firstWaiting;
        int startPoint, endPoint;
        int leftPoint, rightPoint;
        int nextEdge;
        int currentPoint;
        int doneUpTo;
        // The row (its first point) in which a walk along the status tree
        // last went on from this edge to the left, and to the right.
        int leftWalkRow, rightWalkRow;
    };

    struct sweep_dest_data {
        int visited;
        int nextInWalk;
        int prevInWalk;
        int leftWinding, rightWinding;
        int walkOrder;
    };

    struct raster_data {
        SweepTree* treeNode;
        double lastX, lastY, curX, curY;
        int nextSibling, prevSibling;
    };

    struct back_data {
        int pathIndex;
        int pieceIndex;
        double tStart, tEnd;
    };

    struct edge_list {
        int edge;
        bool startsHere;
        Geom::Point direction;
    };

    enum sTreeChangeType {
        ChangeEdgeInserted = 0,
        ChangeEdgeRemoved = 1,
        ChangeIntersection = 2
    };

    struct sTreeChange {
        sTreeChangeType changeType;
        int changePoint;
        Shape* changeShape;
        int changeEdge;
        Shape* otherShape;
        int otherEdge;
        Shape* leftShape;
        int leftEdge;
        Shape* rightShape;
        int rightEdge;
    };

    Shape();
    ~Shape();
    Shape(Shape const& other);
    Shape& operator=(Shape const& other);

    // --- lifecycle and blocks ---
    void Reset(int pointCount = 0, int edgeCount = 0);
    // Sizes the point and edge blocks for at least the given counts (and the
    // shape's own): blocks not in use are sized anew, blocks in use only grow.
    void fitBlocks(int pointCount, int edgeCount);
    void Copy(Shape const* other);
    void MakePointData(bool on);
    void MakeEdgeData(bool on);
    void MakeSweepSrcData(bool on);
    void MakeSweepDestData(bool on);
    void MakeRasterData(bool on);
    void MakeBackData(bool on);

    // --- reading the graph (records by reference, inlined: the sweeps
    // read them in their inner loops) ---
    int numberOfPoints() const { return static_cast<int>(points.size()); }
    int numberOfEdges() const { return static_cast<int>(edges.size()); }
    dg_point const& getPoint(int i) const { return points[i]; }
    dg_arete const& getEdge(int i) const { return edges[i]; }
    // Whether the point and edge blocks hold these counts without growing.
    bool blocksHold(size_t pointCount, size_t edgeCount) const
    {
        return points.capacity() >= pointCount && edges.capacity() >= edgeCount;
    }

    // --- the data blocks the sweeps attach, read by their helpers and the
    // tests; each only while its Make...Data is on ---
    bool keepsPointData() const { return hasPointData; }
    bool keepsEdgeData() const { return hasEdgeData; }
    bool keepsSweepDestData() const { return hasSweepDestData; }
    point_data const& getPointData(int i) const { return pointData[i]; }
    edge_data const& getEdgeData(int i) const { return edgeData[i]; }
    sweep_src_data const& getSweepSrcData(int i) const { return sweepSrcData[i]; }
    // The windings GetWindings left on both sides of each edge.
    sweep_dest_data const& getSweepDestData(int i) const { return sweepDestData[i]; }
    std::vector<sTreeChange> const& getTreeChanges() const { return treeChanges; }
    // The records PushIncidence added.
    int numberOfIncidences() const { return incidenceCount; }
    IncidenceRecord const& getIncidence(int i) const { return incidences[i]; }
    // One more (delta 1) or one fewer (-1) queued crossing holds point back
    // in the sweep; nothing without point data.
    void addPendingEvents(int point, int delta)
    {
        if (hasPointData)
            pointData[point].pendingEvents += delta;
    }
    // The source piece each edge was made from, kept for rebuilding curves
    // while the back data is on (only then may it be read or set).
    bool keepsBackData() const { return hasBackData; }
    back_data const& getBackData(int e) const { return backData[e]; }
    void setBackData(int e, back_data const& origin) { backData[e] = origin; }

    // --- state ---
    // ShapeKindPolygon once uncrossed (or forced), ShapeKindGraph after an
    // edit of its edges.
    int getKind() const { return kind; }
    // The box CalcBBox found, kept until the points change.
    bool boxIsValid() const { return boxValid; }
    double getBoxMinX() const { return boxMinX; }
    double getBoxMinY() const { return boxMinY; }
    double getBoxMaxX() const { return boxMaxX; }
    double getBoxMaxY() const { return boxMaxY; }

    // --- points ---
    int AddPoint(Geom::Point const& p);
    void SubPoint(int p);
    void SwapPoints(int a, int b);
    void SwapPoints(int a, int b, int c);
    void SortPoints();
    void SortPoints(int lo, int hi);
    void SortPointsRounded();
    void SortPointsRounded(int lo, int hi);
    void SortPointsByOldInd(int lo, int hi);

    // --- edges ---
    int AddEdge(int from, int to);
    int AddEdge(int from, int to, int, int);
    void ConnectStart(int p, int e);
    void ConnectEnd(int p, int e);
    void DisconnectStart(int e);
    void DisconnectEnd(int e);
    void SubEdge(int e);
    // Removes every edge e with drop[e], leaving the others where SubEdge
    // on each, from the first edge on, would leave them.
    void SubEdges(std::vector<char> const& drop);
    void SwapEdges(int a, int b);
    void SwapEdges(int a, int b, int c);
    void Inverse(int e);
    void SortEdges();
    static void SortEdgesList(edge_list* list, int lo, int hi);
    static int CmpToVert(Geom::Point a, Geom::Point b, bool aStartsHere, bool bStartsHere);

    // --- data block initialisers ---
    void initialisePointData();
    void initialiseEdgeData();
    void clearIncidenceData();
    bool directedEulerian() const;
    static bool directedEulerian(Shape const* s) { return s->directedEulerian(); }

    // --- sweep preparation ---
    void ResetSweep();
    void CleanupSweep();
    void ForceToPolygon() { kind = ShapeKindPolygon; }

    // The sweeps into this shape (and the pieces a large one is split into)
    // count their crossings against the budget, and give up (the shape is
    // emptied, SweepResultBroken) once it is spent; null, the default, sets
    // no limit but the sweep's own.
    void setCrossingBudget(CrossingBudget* budget) { crossingBudget = budget; }

    // --- uncrossing ---
    int ConvertToShape(Shape* source, FillRule rule = FillNonZero, bool invert = false);
    bool TesteIntersection(SweepTree* left, SweepTree* right, Geom::Point& at, double& leftTime, double& rightTime,
                           bool onlyDifferent);
    void TesteIntersection(SweepTree* node, Side side, bool onlyDifferent);

    // --- boolean operations ---
    // Replaces this shape with a op b; a, b and this shape must be distinct.
    int Booleen(Shape* a, Shape* b, BooleanOp op, int cutPathId);

    // --- sweep rows and result edges ---
    void AddChgt(int point, int rowStart, Shape*& chainShape, int& chainEdge, sTreeChangeType type, Shape* shape,
                 int edge, Shape* otherShape, int otherEdge);
    int AssemblePoints(int first, int end);
    // Orders the points first..end-1, which no edge names, as
    // SortPointsByOldInd would; false (nothing done) when an edge names one.
    bool orderRowPoints(int first, int end);
    void CheckAdjacencies(int rowEnd, int rowStart, Shape*, int);
    bool TesteAdjacency(Shape* src, int edge, Geom::Point at, int point, bool record);
    void CheckEdges(int rowEnd, int rowStart, Shape* a, Shape* b, BooleanOp op);
    void Avance(int rowEnd, int rowStart, Shape* src, int edge, Shape* a, Shape* b, BooleanOp op);
    void DoEdgeTo(Shape* src, int edge, int to, bool direct, bool forward);
    // Closes the row rowStart..(point count - 1 or all points): merges its
    // points, emits its result edges and, unless lastRow, moves the
    // just-added point to the first free index, which it returns.
    int CloseRow(int& rowStart, double& rowY, Shape*& chainShape, int& chainEdge, Shape* a, Shape* b, BooleanOp op,
                 bool lastRow);

    // --- edge merging and winding numbers ---
    void AssembleAretes(FillRule rule);
    void GetWindings(bool brutal = false);
    int Winding(Geom::Point const& p) const;
    int Winding(int point) const;

    // --- back into a path ---
    // Rings as subpaths of linetos, each closed; the destination is reset
    // unless the shape has fewer than two points or edges.
    void ConvertToForme(Path* dest);
    // Rings with the curves of the sources restored where the back data of
    // consecutive edges names the same source command.
    void ConvertToForme(Path* dest, int sourceCount, Path* const* sources, bool mergeAcrossCrossings = false);
    // As above, also giving per contour the contour it lies in (or -1) and
    // its first command index; both arrays are malloc'ed and belong to the
    // caller (free them), both null when nothing was written.
    void ConvertToFormeNested(Path* dest, int sourceCount, Path* const* sources, int& contourCount, int*& parents,
                              int*& starts, bool mergeAcrossCrossings = false);
    int AddContour(Path* dest, int sourceCount, Path* const* sources, int firstEdge, bool mergeAcrossCrossings);
    int ReFormeLineTo(int edge, Path* dest, bool mergeAcrossCrossings);
    int ReFormeArcTo(int edge, Path* dest, Path* source, bool mergeAcrossCrossings);
    int ReFormeCubicTo(int edge, Path* dest, Path* source, bool mergeAcrossCrossings);

    // --- orientation and checks ---
    // This shape becomes source's graph on the grid, each kept edge with the
    // odd-winding side on its left; no sweep, so source must be uncrossed.
    int Reoriente(Shape* source);
    // Prints every pair of properly crossing edges to the standard output.
    void Validate();
    // Whether two edges, given by index, cross properly (ends compared by
    // index; a touch is no crossing). Reads the rounded positions.
    bool TesteIntersection(Shape* sl, Shape* sr, int el, int er, Geom::Point& at, double& leftTime,
                           double& rightTime, bool onlyDifferent);
    // Adds a record (point, position on the edge) to this shape's incidence
    // array, at the head of the list of source's edge; -1 when the position
    // lies outside [0, 1].
    int PushIncidence(Shape* source, int edge, int point, double position);
    int CreateIncidence(Shape* source, int edge, int point);

    // --- offsets and tweaks ---
    // This shape becomes the source grown by distance (shrunk when negative)
    // with joins at its corners; with profile and a transform, the amount
    // falls off smoothly to 0 at radius from (cx, cy) in document space. The
    // result must still be uncrossed. SweepInputRejected for a source that is
    // no polygon, SweepNothingToDo when no corner moved.
    int MakeOffset(Shape* source, double distance, JoinType join, double miter, bool profile = false,
                   double cx = 0, double cy = 0, double radius = 0, Geom::Affine* toDocument = nullptr);
    // Mode 1 pushes every point by push, mode 2 moves it along the line from
    // center, mode 3 jitters it (C library rand()); other modes offset as
    // above with the amount scaled to the document.
    int MakeTweak(int mode, Shape* source, double amount, JoinType join, double miter, bool profile,
                  Geom::Point center, Geom::Point push, double radius, Geom::Affine* toDocument);

    // --- queries ---
    void CalcBBox(bool onlyConnected = false);
    // Winding number of p on the exact positions: the signed crossings of
    // the vertical ray from p towards smaller y.
    int PtWinding(Geom::Point const& p) const;
    // Debug dump of the points and edges to the standard output.
    void Affiche() const;

    static Geom::Point RoundToGrid(Geom::Point const& p);
    static double RoundToGrid(double v);

private:
    // Parts of the sweep itself, which keep these blocks in step with their
    // own records: a node of the status tree reads and marks its edge's sweep
    // data; a winding walk copies the windings in and out in bulk.
    friend class SweepTree;
    friend class WindingWalk;
    // The tests, to set up states of the sweep by hand and read its
    // bookkeeping (tests/clipping/ShapeTestSupport.h).
    friend struct ShapeTestAccess;

    std::vector<back_data> backData;
    std::vector<sTreeChange> treeChanges;
    int incidenceCount = 0;
    int incidenceCapacity = 0;
    IncidenceRecord* incidences = nullptr;
    SweepTreeList* sweepTree = nullptr;
    SweepEventQueue* sweepEvents = nullptr;
    double boxMinX = 0, boxMinY = 0, boxMaxX = 0, boxMaxY = 0;
    int pointCapacity = 0;
    int edgeCapacity = 0;
    int kind = ShapeKindPolygon;
    bool pointsNeedSorting = false;
    bool edgesNeedSorting = false;
    bool hasPointData = false;
    bool pointDataReady = false;
    bool hasEdgeData = false;
    bool hasSweepSrcData = false;
    bool hasSweepDestData = false;
    bool hasRasterData = false;
    bool hasBackData = false;
    bool boxValid = false;
    shapeblocks::Block<dg_point> points;
    shapeblocks::Block<dg_arete> edges;
    shapeblocks::Block<edge_data> edgeData;
    shapeblocks::Block<sweep_src_data> sweepSrcData;
    shapeblocks::Block<sweep_dest_data> sweepDestData;
    std::vector<raster_data> rasterData;
    shapeblocks::Block<point_data> pointData;
    std::vector<int> sortScratch;
    CrossingBudget* crossingBudget = nullptr;
    // --- steps shared by the sweeps ---
    void queueCrossing(SweepTree* left, SweepTree* right, bool onlyDifferent);
    void sweepSourcePoint(Shape* src, int p, int r, int rowStart, Shape*& chainShape, int& chainEdge,
                          bool onlyDifferent);
    void sweepCrossing(SweepTree* left, SweepTree* right, int r, int rowStart, Shape*& chainShape, int& chainEdge,
                       bool onlyDifferent);
    static long long sweepEventBudget(int edgeCount);
    // A run of a's sorted points that no edge leaves, swept on its own: the
    // points first..end-1, and the crossings the sweep took.
    struct SweepSpan {
        int first = 0, end = 0;
        long long events = 0;
    };
    // Sweeps the points of a (and of b, when given) with their crossings,
    // row by row, into this shape. False when the result broke its event
    // budget: the shape is then emptied. With a span, only its points of a
    // are swept, and a's sweep data is left for the caller to end.
    bool sweepRows(Shape* a, Shape* b, BooleanOp op, SweepSpan* span = nullptr);
    // The uncrossing sweep of a large source whose points fall into bands
    // of rows far apart: each band swept on its own (side by side), the
    // results joined as the sweep of the whole source leaves them. False,
    // with nothing done, for a source of one band; else swept is what
    // sweepRows would have returned.
    bool sweepBands(Shape* source, bool& swept);
    // Appends a band's sweep result, renumbering its points and edges.
    void appendBand(Shape const& band);
    // A point or edge record moved behind pointBase points and edgeBase
    // edges: its links go on by those counts, and no link stays none.
    static dg_point pointMovedOn(dg_point point, int edgeBase)
    {
        point.firstEdge = point.firstEdge >= 0 ? point.firstEdge + edgeBase : point.firstEdge;
        point.lastEdge = point.lastEdge >= 0 ? point.lastEdge + edgeBase : point.lastEdge;
        return point;
    }
    static dg_arete edgeMovedOn(dg_arete edge, int pointBase, int edgeBase)
    {
        for (int* end : {&edge.st, &edge.en})
            if (*end >= 0)
                *end += pointBase;
        for (int* link : {&edge.nextAtStart, &edge.prevAtStart, &edge.nextAtEnd, &edge.prevAtEnd})
            if (*link >= 0)
                *link += edgeBase;
        return edge;
    }
    // The uncrossing of a large source made of clusters that lie apart:
    // each cluster uncrossed on its own (side by side), the results appended
    // cluster after cluster. False, with nothing done, for a source of one
    // cluster or when a cluster breaks its crossing budget; else code is
    // what ConvertToShape returns.
    bool uncrossClusters(Shape* source, FillRule rule, bool invert, int& code);
    // Whether the winding request of a point can be trusted for the region
    // beside it (see GetWindings).
    bool requestSpansRow(int point) const;
    // Walks the component of point f's first edge, setting the windings of
    // its edges from w0 beside f and naming them walk in walkOf; false when
    // it read windings left by another walk.
    bool walkFrom(int f, int w0, int walk, std::vector<int>& walkOf, int& walkOrder);
    // The windings at the given points, counted in one scan of the edges;
    // false, leaving counts as they are, when the scan would test many more
    // pairs than there are edges.
    bool countWindingsInOneScan(std::vector<Geom::Point> const& at, std::vector<int>& counts) const;
    // The result of a boolean operation when an operand has no edges.
    int keepOperand(Shape* a, Shape* b, BooleanOp op, bool emptyA, bool emptyB);
    // Frees the pools and the per-edge blocks of this shape and the sources.
    void endSweep(Shape* a, Shape* b);

    bool copyGraphOf(Shape const* source);
    int offsetCorners(Shape* source, int mode, double amount, JoinType join, double miter, bool profile,
                      Geom::Point const& center, Geom::Point const& push, double radius, Geom::Affine* toDocument,
                      bool tweak);
    template <typename Key> void sortPointRange(int lo, int hi, Key const& keyOf);
    void resizePointBlocks();
    void resizeEdgeBlocks();
    // Room for count point or edge records, from the spare blocks.
    void reservePoints(size_t count);
    void reserveEdges(size_t count);
    void pushIncidence(int edge, int point, double position);
    // Next and previous edge of e in the incidence list of point p.
    int nextAt(int e, int p) const { return edges[e].st == p ? edges[e].nextAtStart : edges[e].nextAtEnd; }
    int prevAt(int e, int p) const { return edges[e].st == p ? edges[e].prevAtStart : edges[e].prevAtEnd; }
    bool validEdge(int e) const { return e >= 0 && e < numberOfEdges(); }
    void mergeEdgeInto(int kept, int dropped);
    template <bool AtStart> void disconnectAt(int e);
    template <bool AtStart> void connectAt(int p, int e);
    int otherEnd(int e, int p) const { return edges[e].st == p ? edges[e].en : edges[e].st; }
    // The walk of the reconstruction; see ShapeToPath.cpp.
    void walkIntoPath(Path* dest, int sourceCount, Path* const* sources, bool curves, bool nested,
                      int* contourCount, int** parents, int** starts, bool mergeAcrossCrossings);
    int stretchEnd(int edge, bool mergeAcrossCrossings, Geom::Point& endPoint, double& endParam) const;
};

// Distance from p to the nearest point or edge of the shape (0 without points).
double distance(Shape const* s, Geom::Point const& p);
bool distanceLessThanOrEqual(Shape const* s, Geom::Point const& p, double limit);

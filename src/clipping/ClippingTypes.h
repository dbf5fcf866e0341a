// Enumerations shared by the path and polygon parts of the clipping engine.
#pragma once

// Which areas a polygon sweep keeps.
enum FillRule : int {
    FillOddEven = 0,  // winding number odd
    FillNonZero = 1,  // winding number not zero
    FillPositive = 2, // winding number positive (negative when inverted)
    FillNone = 3      // no selection; duplicates merged, dangling edges removed
};

enum BooleanOp : int {
    BoolUnion = 0,
    BoolIntersection = 1,
    BoolDifference = 2, // first operand minus second
    BoolSymDiff = 3,
    BoolCut = 4,
    BoolSlice = 5
};

// Corner joins of outlines; any other value acts as a bevel (the fixed
// underlying type makes such values valid).
enum JoinType : int {
    JoinBevel = 0,
    JoinRound = 1,
    JoinMiter = 2
};

// End caps of open subpaths; any other value acts as a butt cap.
enum ButtType : int {
    CapButt = 0,
    CapSquare = 1,
    CapRound = 2,
    CapPointed = 3
};

enum Side : int {
    SideLeft = 0,
    SideRight = 1
};

// Result codes of the shape sweeps.
enum {
    SweepOk = 0,
    SweepResultBroken = 4,
    SweepInputRejected = 5,
    SweepNothingToDo = 6
};

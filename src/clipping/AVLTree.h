// Balanced tree node threaded into an in-order list. The tree is not keyed:
// callers find a position themselves and hand it to Insert, which lets the
// sweep-line status tree order edges geometrically.
#pragma once

#include "clipping/ClippingTypes.h"

// Result codes of the tree operations.
enum {
    TreeOk = 0,
    TreeBalanceError = 1, // rebalancing needed a missing child
    TreeInsertError = 3   // the position handed to Insert cannot be used
};

// Where a new node goes, as found by the position searches.
enum {
    PositionNone = 0,      // only for an empty tree
    PositionSame = 1,      // directly right of left, which compares equal
    PositionLeftmost = 2,  // left child of right, the leftmost node
    PositionRightmost = 3, // right child of left, the rightmost node
    PositionBetween = 4    // between the list neighbours left and right
};

class AVLTree {
public:
    AVLTree* leftNeighbour = nullptr;
    AVLTree* rightNeighbour = nullptr;
    AVLTree* leftChild = nullptr;
    AVLTree* rightChild = nullptr;
    AVLTree* parentNode = nullptr;
    int balanceFactor = 0; // height of left subtree minus height of right subtree

    AVLTree();
    virtual ~AVLTree();

    void MakeNew();
    void MakeDelete();

    AVLTree* Leftmost();
    AVLTree* leafFromParent(AVLTree* from, Side s);
    AVLTree* leaf(AVLTree* from, Side s);

    void insertOn(Side s, AVLTree* other);
    void insertBetween(AVLTree* left, AVLTree* right);

    int Insert(AVLTree*& root, int kind, AVLTree* left, AVLTree* right);
    int Insert(AVLTree*& root, int kind, AVLTree* left, AVLTree* right, bool rebalance);
    int Remove(AVLTree*& root, AVLTree*& startNode, int& diff);
    int Remove(AVLTree*& root, bool rebalance);

    int RestoreBalances(AVLTree* from, AVLTree*& root);
    int RestoreBalances(int diff, AVLTree*& root);

    void Relocate(AVLTree* to);

    AVLTree*& child(Side s) { return s == SideLeft ? leftChild : rightChild; }
    AVLTree*& neighbour(Side s) { return s == SideLeft ? leftNeighbour : rightNeighbour; }

private:
    // Puts newTop in place of this node under this node's parent (or as root).
    void replaceInParent(AVLTree* newTop, AVLTree*& root);
};

/*
 * Keeps each node in two structures at once: a height-balanced tree and a doubly linked list in
 * the tree's in-order sequence. Insert hooks a node into both at a position the caller found, and
 * Remove takes it out of both. Each can then call its own RestoreBalances, which climbs through
 * parentNode until the height change is absorbed. Rotations change only tree links, since they
 * keep the in-order sequence and so the list. The root pointer is passed by reference because a
 * rotation or removal at the top replaces it. Nodes are linked, never allocated or freed here.
 */
#include "clipping/AVLTree.h"

namespace {

Side other(Side s)
{
    return s == SideLeft ? SideRight : SideLeft;
}

// Balance contribution of a subtree on side s being one higher.
int lean(Side s)
{
    // Matches balanceFactor, left height minus right height, so one piece of code serves both
    // mirror cases.
    return s == SideLeft ? 1 : -1;
}

} // namespace

AVLTree::AVLTree() = default;

// Leaves only the list. A node still linked in the tree has to go through Remove first, or its
// parent and children keep pointing at it.
AVLTree::~AVLTree()
{
    MakeDelete();
}

// Clears this node's own fields without telling its neighbours, so it suits a node that is not
// linked anywhere or whose links another node has taken over.
void AVLTree::MakeNew()
{
    leftNeighbour = rightNeighbour = nullptr;
    leftChild = rightChild = parentNode = nullptr;
    balanceFactor = 0;
}

// Ties the two neighbours together and clears the node's own list links, so a second call, as from
// the destructor after Remove, changes nothing. Tree links stay.
void AVLTree::MakeDelete()
{
    if (leftNeighbour)
        leftNeighbour->rightNeighbour = rightNeighbour;
    if (rightNeighbour)
        rightNeighbour->leftNeighbour = leftNeighbour;
    leftNeighbour = rightNeighbour = nullptr;
}

AVLTree* AVLTree::Leftmost()
{
    return leafFromParent(nullptr, SideLeft);
}

// Follows side s only, so the node returned has no child on s but may still have one on the other
// side. It returns this node itself when there is no child on s.
AVLTree* AVLTree::leafFromParent(AVLTree* /*from*/, Side s)
{
    AVLTree* node = this;
    while (node->child(s))
        node = node->child(s);
    return node;
}

// Climbs from the child from until an ancestor has an unvisited subtree on side s, then goes down
// that subtree. Returns null when the climb passes the root or when from is not a child of this
// node.
AVLTree* AVLTree::leaf(AVLTree* from, Side s)
{
    AVLTree* node = this;
    while (node) {
        // A null from matches an empty slot, and side s is tested first, so a node without a child
        // on s is climbed past.
        if (from == node->child(s)) {
            from = node;
            node = node->parentNode;
            continue;
        }
        if (from == node->child(other(s))) {
            if (node->child(s))
                return node->child(s)->leafFromParent(node, s);
            from = node;
            node = node->parentNode;
            continue;
        }
        return nullptr;
    }
    return nullptr;
}

// Places this node on side s of otherNode. Only the link between these two is set; a former
// neighbour of otherNode on that side is not relinked.
void AVLTree::insertOn(Side s, AVLTree* otherNode)
{
    neighbour(other(s)) = otherNode;
    if (otherNode)
        otherNode->neighbour(s) = this;
}

void AVLTree::insertBetween(AVLTree* left, AVLTree* right)
{
    if (left)
        left->rightNeighbour = this;
    if (right)
        right->leftNeighbour = this;
    leftNeighbour = left;
    rightNeighbour = right;
}

// Links the node without rebalancing. It must arrive with no children and a balance of 0, as
// MakeNew and Remove leave it, because those fields are not reset here. On an error nothing has
// been changed.
int AVLTree::Insert(AVLTree*& root, int kind, AVLTree* left, AVLTree* right)
{
    // The first node becomes the root whatever the kind, and its list links are left as they are.
    if (root == nullptr) {
        root = this;
        return TreeOk;
    }
    switch (kind) {
    case PositionSame: {
        if (left == nullptr)
            return TreeInsertError;
        if (left->rightChild == nullptr) {
            left->rightChild = this;
            parentNode = left;
        } else {
            // The slot directly after left in order is the left child of the leftmost node in its
            // right subtree.
            AVLTree* leftmost = left->rightChild->Leftmost();
            leftmost->leftChild = this;
            parentNode = leftmost;
        }
        // The old successor is passed by value, so it is read before left's link is overwritten.
        insertBetween(left, left->rightNeighbour);
        return TreeOk;
    }
    case PositionLeftmost:
        if (right == nullptr || right->leftChild)
            return TreeInsertError;
        right->leftChild = this;
        parentNode = right;
        insertBetween(right->leftNeighbour, right);
        return TreeOk;
    case PositionRightmost:
        if (left == nullptr || left->rightChild)
            return TreeInsertError;
        left->rightChild = this;
        parentNode = left;
        insertBetween(left, left->rightNeighbour);
        return TreeOk;
    case PositionBetween:
        if (left == nullptr || right == nullptr)
            return TreeInsertError;
        // Of two in-order neighbours one always has the facing slot free: if right has a left
        // child, left is the rightmost node of that subtree and has no right child. Both slots
        // taken means the two are not adjacent.
        if (right->leftChild == nullptr) {
            right->leftChild = this;
            parentNode = right;
        } else if (left->rightChild == nullptr) {
            left->rightChild = this;
            parentNode = left;
        } else {
            return TreeInsertError;
        }
        insertBetween(left, right);
        return TreeOk;
    default:
        return TreeInsertError;
    }
}

int AVLTree::Insert(AVLTree*& root, int kind, AVLTree* left, AVLTree* right, bool rebalance)
{
    int result = Insert(root, kind, left, right);
    if (result == TreeOk && rebalance)
        result = RestoreBalances(nullptr, root);
    return result;
}

// Sets the link in both directions, but leaves this node's own parentNode to the caller. A null
// newTop empties the slot, or the whole tree at the root.
void AVLTree::replaceInParent(AVLTree* newTop, AVLTree*& root)
{
    AVLTree* parent = parentNode;
    if (parent == nullptr) {
        root = newTop;
    } else if (parent->leftChild == this) {
        parent->leftChild = newTop;
    } else {
        parent->rightChild = newTop;
    }
    if (newTop)
        newTop->parentNode = parent;
}

// Repairs the tree after an insertion. With a null from, this node is the new one and the climb
// starts at its parent; otherwise from is the child of this node whose subtree grew by one.
int AVLTree::RestoreBalances(AVLTree* from, AVLTree*& root)
{
    AVLTree* node = this;
    if (from == nullptr) {
        from = node;
        node = node->parentNode;
    }
    while (node) {
        Side s;
        if (from == node->leftChild)
            s = SideLeft;
        else if (from == node->rightChild)
            s = SideRight;
        else
            return TreeOk;
        // An even node now leans, so its subtree grew too and the climb goes on.
        if (node->balanceFactor == 0) {
            node->balanceFactor = lean(s);
            from = node;
            node = node->parentNode;
            continue;
        }
        // The lower side caught up; the height is unchanged and the climb ends.
        if (node->balanceFactor == -lean(s)) {
            node->balanceFactor = 0;
            return TreeOk;
        }
        // Leans towards from's side, which grew: rotate.
        AVLTree* heavy = node->child(s);
        if (heavy == nullptr)
            return TreeBalanceError;
        Side o = other(s);
        // Single rotation. Inserting 1, 2, 3 in order makes 1 lean right twice: 2 moves to the top
        // with 1 and 3 below it, all balanced.
        if (heavy->balanceFactor == lean(s)) {
            node->replaceInParent(heavy, root);
            node->child(s) = heavy->child(o);
            if (node->child(s))
                node->child(s)->parentNode = node;
            heavy->child(o) = node;
            node->parentNode = heavy;
            heavy->balanceFactor = 0;
            node->balanceFactor = 0;
        } else {
            // Double rotation, when the grandchild between the two grew. Inserting 1, 3, 2 brings
            // 2 to the top with 1 on its left and 3 on its right.
            AVLTree* inner = heavy->child(o);
            if (inner == nullptr)
                return TreeBalanceError;
            node->replaceInParent(inner, root);
            heavy->child(o) = inner->child(s);
            if (heavy->child(o))
                heavy->child(o)->parentNode = heavy;
            node->child(s) = inner->child(o);
            if (node->child(s))
                node->child(s)->parentNode = node;
            inner->child(s) = heavy;
            heavy->parentNode = inner;
            inner->child(o) = node;
            node->parentNode = inner;
            // The inner node's two subtrees are split between heavy and node, so whichever
            // receives the shorter one leans away from it.
            if (inner->balanceFactor == lean(s)) {
                heavy->balanceFactor = 0;
                node->balanceFactor = -lean(s);
            } else if (inner->balanceFactor == -lean(s)) {
                heavy->balanceFactor = lean(s);
                node->balanceFactor = 0;
            } else {
                heavy->balanceFactor = 0;
                node->balanceFactor = 0;
            }
            inner->balanceFactor = 0;
        }
        // A rotation gives the subtree back its height from before the insertion, so no ancestor
        // needs a change.
        return TreeOk;
    }
    return TreeOk;
}

// Unlinks the node and reports where the tree became lower: startNode is the lowest node affected,
// and diff is -1 if its left side shrank, 1 for the right, 0 when there is no parent.
int AVLTree::Remove(AVLTree*& root, AVLTree*& startNode, int& diff)
{
    MakeDelete();

    AVLTree* parent = parentNode;
    auto sideDiff = [](AVLTree* p, AVLTree* c) {
        if (p == nullptr)
            return 0;
        return p->leftChild == c ? -1 : 1;
    };

    if (leftChild == nullptr || rightChild == nullptr) {
        AVLTree* only = leftChild ? leftChild : rightChild;
        startNode = parent;
        // Must be taken before replaceInParent, after which the parent no longer points at this
        // node.
        diff = sideDiff(parent, this);
        replaceInParent(only, root);
    } else {
        // With two children, the in-order predecessor takes the node's place, which keeps the
        // order; it has no right child, so it is easy to detach.
        AVLTree* pred = leftChild;
        while (pred->rightChild)
            pred = pred->rightChild;
        if (pred == leftChild) {
            replaceInParent(pred, root);
            pred->rightChild = rightChild;
            rightChild->parentNode = pred;
            // The predecessor takes over the old balance as if no height had changed; the
            // rebalancing from startNode corrects it.
            pred->balanceFactor = balanceFactor;
            startNode = pred;
            diff = -1;
        } else {
            AVLTree* predParent = pred->parentNode;
            // Detach the predecessor first, while its leftChild still names the subtree that must
            // stay behind.
            predParent->rightChild = pred->leftChild;
            if (pred->leftChild)
                pred->leftChild->parentNode = predParent;
            replaceInParent(pred, root);
            pred->leftChild = leftChild;
            leftChild->parentNode = pred;
            pred->rightChild = rightChild;
            rightChild->parentNode = pred;
            pred->balanceFactor = balanceFactor;
            startNode = predParent;
            diff = 1;
        }
    }
    leftChild = rightChild = parentNode = nullptr;
    balanceFactor = 0;
    return TreeOk;
}

int AVLTree::Remove(AVLTree*& root, bool rebalance)
{
    AVLTree* startNode = nullptr;
    int diff = 0;
    int result = Remove(root, startNode, diff);
    // startNode is null when the root had at most one child; nothing above it needs balancing.
    if (result == TreeOk && rebalance && startNode)
        result = startNode->RestoreBalances(diff, root);
    return result;
}

// Repairs the tree after a removal. Unlike after an insertion, a rotation may leave the subtree
// lower, so the climb can rotate at several levels.
int AVLTree::RestoreBalances(int diff, AVLTree*& root)
{
    AVLTree* node = this;
    while (node && diff != 0) {
        // The side that became lower.
        Side low = diff < 0 ? SideLeft : SideRight;
        Side high = other(low);
        // The higher side still sets the height, so the ancestors are unaffected.
        if (node->balanceFactor == 0) {
            node->balanceFactor = lean(high);
            return TreeOk;
        }
        AVLTree* top;
        // The taller side shrank: the node is even now but one lower, so its parent must be looked
        // at.
        if (node->balanceFactor == lean(low)) {
            node->balanceFactor = 0;
            top = node;
        } else {
            AVLTree* heavy = node->child(high);
            if (heavy == nullptr)
                return TreeBalanceError;
            // Single rotation. In 2 with children 1 and 3, and 4 right of 3, removing 1 brings 3
            // to the top with 2 and 4 below it.
            if (heavy->balanceFactor == 0 || heavy->balanceFactor == lean(high)) {
                bool balancedChild = heavy->balanceFactor == 0;
                node->replaceInParent(heavy, root);
                node->child(high) = heavy->child(low);
                if (node->child(high))
                    node->child(high)->parentNode = node;
                heavy->child(low) = node;
                node->parentNode = heavy;
                // With an even heavy child, node keeps its lean towards high, because the subtree
                // it receives is one taller than its low side.
                if (balancedChild) {
                    heavy->balanceFactor = lean(low);
                    return TreeOk; // height unchanged
                }
                heavy->balanceFactor = 0;
                node->balanceFactor = 0;
                top = heavy;
            } else {
                AVLTree* inner = heavy->child(low);
                if (inner == nullptr)
                    return TreeBalanceError;
                node->replaceInParent(inner, root);
                heavy->child(low) = inner->child(high);
                if (heavy->child(low))
                    heavy->child(low)->parentNode = heavy;
                node->child(high) = inner->child(low);
                if (node->child(high))
                    node->child(high)->parentNode = node;
                inner->child(high) = heavy;
                heavy->parentNode = inner;
                inner->child(low) = node;
                node->parentNode = inner;
                if (inner->balanceFactor == lean(high)) {
                    node->balanceFactor = lean(low);
                    heavy->balanceFactor = 0;
                } else if (inner->balanceFactor == lean(low)) {
                    node->balanceFactor = 0;
                    heavy->balanceFactor = lean(high);
                } else {
                    node->balanceFactor = 0;
                    heavy->balanceFactor = 0;
                }
                inner->balanceFactor = 0;
                top = inner;
            }
        }
        // The rotated subtree is one lower, so its new top decides which side of the parent
        // shrank.
        AVLTree* parent = top->parentNode;
        if (parent == nullptr)
            return TreeOk;
        diff = parent->leftChild == top ? -1 : 1;
        node = parent;
    }
    return TreeOk;
}

// Hands this node's place in tree and list to another node. The caller must repoint the root if
// this node was it. This node's own links stay set, so MakeNew has to clear them before MakeDelete
// or the destructor runs, which would otherwise tie the neighbours together past the new node.
void AVLTree::Relocate(AVLTree* to)
{
    if (leftNeighbour)
        leftNeighbour->rightNeighbour = to;
    if (rightNeighbour)
        rightNeighbour->leftNeighbour = to;
    if (parentNode) {
        if (parentNode->leftChild == this)
            parentNode->leftChild = to;
        if (parentNode->rightChild == this)
            parentNode->rightChild = to;
    }
    if (leftChild)
        leftChild->parentNode = to;
    if (rightChild)
        rightChild->parentNode = to;
    to->leftNeighbour = leftNeighbour;
    to->rightNeighbour = rightNeighbour;
    to->leftChild = leftChild;
    to->rightChild = rightChild;
    to->parentNode = parentNode;
    to->balanceFactor = balanceFactor;
}

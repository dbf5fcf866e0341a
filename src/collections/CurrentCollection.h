#pragma once

// The current collection document: the view of the documents notebook's
// selected page. Only the main window knows it; it installs this function at
// start, and the views and commands below it ask through it.

#include <functional>

class VxIconCollectionView;

using vxCurrentCollectionFunction = std::function<VxIconCollectionView*()>;
void VxSetCurrentCollectionFunction(vxCurrentCollectionFunction function);

// The current collection view, or null without one (or without a function).
VxIconCollectionView* VxGetCurrentCollection();

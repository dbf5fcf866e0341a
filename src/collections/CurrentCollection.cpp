/*
 * Holds one function for the whole program and calls it afresh on each query, so no view pointer
 * is kept here that could outlive its page.
 */
#include "collections/CurrentCollection.h"

#include <utility>

namespace {

vxCurrentCollectionFunction& CurrentCollectionFunction()
{
    static vxCurrentCollectionFunction function;
    return function;
}

} // namespace

void VxSetCurrentCollectionFunction(vxCurrentCollectionFunction function)
{
    CurrentCollectionFunction() = std::move(function);
}

VxIconCollectionView* VxGetCurrentCollection()
{
    const vxCurrentCollectionFunction& current = CurrentCollectionFunction();
    return current ? current() : nullptr;
}

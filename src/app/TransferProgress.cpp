/*
 * Keeps one replaceable maker in a function-local static, empty until one is installed, and passes
 * requests for a progress window to it.
 */
#include "app/TransferProgress.h"

namespace {

vxTransferProgressMaker& Maker()
{
    static vxTransferProgressMaker maker;
    return maker;
}

} // namespace

void VxSetTransferProgressMaker(vxTransferProgressMaker maker)
{
    Maker() = std::move(maker);
}

std::unique_ptr<vxTransferProgress> VxMakeTransferProgress(const wxString& title, const wxString& message)
{
    if (!Maker())
        return nullptr;
    return Maker()(title, message);
}

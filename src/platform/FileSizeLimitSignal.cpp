/*
 * Registers an empty function for SIGXFSZ rather than SIG_IGN, because an ignored signal would
 * stay ignored in programs started later.
 */
#include "platform/FileSizeLimitSignal.h"

#include <csignal>

namespace {

void OnFileSizeLimit(int)
{
}

} // namespace

bool VxCatchFileSizeLimitSignal()
{
    struct sigaction action {};
    action.sa_handler = OnFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGXFSZ, &action, nullptr) == 0;
}

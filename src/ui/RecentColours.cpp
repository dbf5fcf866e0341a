/*
 * Keeps gRecentColors ordered from newest to oldest; using a listed colour again moves it to the
 * front instead of repeating it.
 */
#include "ui/RecentColours.h"

#include <algorithm>

#include "app/InterfaceOptions.h"

void AddColorToRecents(const wxColour& colour)
{
    const auto same = std::find(gRecentColors.begin(), gRecentColors.end(), colour);
    if (same != gRecentColors.end())
        gRecentColors.erase(same);
    gRecentColors.insert(gRecentColors.begin(), colour);
    if (gRecentColors.size() > kMaxRecentColors)
        gRecentColors.pop_back();
}

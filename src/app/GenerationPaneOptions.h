#pragma once

// The generation pane's options: what the preview shows, the overlay
// corner, and the colours and opacity the pane composes with.
// Defined with their built-in values in OptionGlobals.cpp.

#include <wx/colour.h>

extern bool gbShowGenerationPanelGrid;
extern bool gbShowGenerationPanelAnchorPoints;
extern bool gbShowGenerationPanelControlPoints;
extern int gGenerationPaneOverlayPos;            // overlay corner 1..4 (4 bottom-right)
extern bool gbGenerationPanelColorizeIcons;
extern wxColour gGenerationPanelColorColorizeIcons;
extern bool gbGenerationPanelColorizeLinked;
extern bool gbGenerationPanelColorizeOverlays;
extern wxColour gGenerationPanelColorColorizeOverlays;
extern bool gbGenerationPanelColorizeBackground;
extern wxColour gGenerationPanelColorColorizeBackground;
extern int giGenerationPanelOpacityIcons;        // 0..255

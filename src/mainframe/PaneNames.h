#pragma once

// The names of the main window's six panes; other windows find a pane's
// window and caption through the pane manager by these names.

constexpr const char* kVxPaneToolbar = "toolbar";
constexpr const char* kVxPaneIconSets = "icon_sets";
constexpr const char* kVxPaneIcons = "thumbnails_icons";
constexpr const char* kVxPaneOverlays = "thumbnails_overlays";
constexpr const char* kVxPaneGeneration = "generation";
constexpr const char* kVxPaneDocuments = "documents";

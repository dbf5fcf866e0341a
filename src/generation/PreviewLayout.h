#pragma once

// Where the generation preview draws: the sizes of the large and small
// images for the client area and the icon set's sizes, the pixel-grid factor,
// and the places of the images, their captions and the name line. All
// lengths are whole pixels; divisions truncate.

// The widths of the caption texts in the fonts they are drawn in.
struct vxPreviewCaptionWidths {
    int iconTitle = 0;       // "Icon Image", over the only image
    int largeTitle = 0;      // "Large Image"
    int smallTitle = 0;      // "Small Image"
    int largeGridText = 0;   // the grid text of the large (or only) image
    int smallGridText = 0;   // and of the small one
};

struct vxPreviewLayoutInput {
    int width = 0;          // client area
    int height = 0;
    int largeSize = 0;      // the icon set's large and small sizes
    int smallSize = 0;
    bool smallLists = false;  // the selection has small twins
    bool hasSmall = false;    // and the shown composed icon has its small image
    bool grid = false;        // images laid over their pixel grid
    vxPreviewCaptionWidths captions;
};

struct vxPreviewRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One image: its top-left corner, its drawing size, and its two captions
// (title and grid text), each SS(16) high and as wide as its text, centred
// over the image.
struct vxPreviewImagePlace {
    int x = 0;
    int y = 0;
    int size = 0;
    vxPreviewRect title;
    vxPreviewRect gridText;
};

struct vxPreviewLayout {
    // The area is too small for the margins, or the set has no large size:
    // only the background is drawn.
    bool backgroundOnly = false;
    int margin = 0;          // M
    int available = 0;       // A: the square side left inside the margins
    int largeWidth = 0;      // LW, SW: the square the images share, in proportion to the sizes
    int smallWidth = 0;
    int largeDrawing = 0;    // LD, SD: the drawing sizes
    int smallDrawing = 0;
    int total = 0;           // T: the size the composition is keyed on
    bool stacked = false;    // large above small rather than side by side
    bool twoImages = false;
    int gridFactor = 0;      // q: pixels per design pixel, 0 without the grid
    // The images would have no pixel (with the grid on, cells of no pixel):
    // only the background and the captions are drawn.
    bool captionsOnly = false;
    vxPreviewImagePlace large;   // the large image, or the only one
    vxPreviewImagePlace small;
    int nameY = 0;           // top of the name line, SS(30) high, as wide as the area
};

// Side by side, each image with its captions keeps a column of its own: a
// caption wider than its image widens the column, and when the two columns
// do not fit the area the images are drawn smaller, or stacked when even
// the smallest would not leave the captions room.
vxPreviewLayout VxComputePreviewLayout(const vxPreviewLayoutInput& input);

#error "wx/toplevel.h is a window header: the layers from export down run without a display"

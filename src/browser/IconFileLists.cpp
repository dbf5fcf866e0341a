#include "browser/IconFileLists.h"

wxArrayString gsaIconFiles;
wxArrayString gsaSmallIconFiles;
wxArrayString gsaOverlayFiles;
wxArrayString gsaSmallOverlayFiles;

/*
 * Generates the member functions of the array class its header declares.
 */
#include "render/ArrayOfImages.h"

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(ArrayOfImages);

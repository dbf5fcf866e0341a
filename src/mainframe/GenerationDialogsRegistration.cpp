/*
 * Connects the collection command to the real dialogs by filling the two function slots it calls
 * through.
 */
#include "mainframe/GenerationDialogsRegistration.h"

#include "dialogs/ExportDialog.h"
#include "dialogs/GenerationCompleteDialog.h"
#include "mainframe/CollectionGeneration.h"

void VxRegisterGenerationDialogs()
{
    VxSetExportDialogFunction(VxShowExportDialog);
    VxSetEndOfGenerationFunction([](wxWindow* parent) { InfoEndOfGeneration(parent); });
}

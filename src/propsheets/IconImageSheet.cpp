/*
 * Connects the twenty image buttons to one command runner. A click on a page's button travels up
 * to the dialog as a command event, the table picks the handler for its id, and the handler passes
 * it through RunImageCommand to VxRunSheetImageCommand. No state is kept here; the derived sheet
 * answers the runner's questions about code, sizes and files.
 */
#include "propsheets/IconImageSheet.h"

#include "propsheets/ImageCommands.h"

wxIMPLEMENT_ABSTRACT_CLASS(vxIconImageSheet, wxPropertySheetDialog);

// A derived sheet that names this class as its table's base inherits these entries. The numbers
// must match the ids that the image pages assign and the decoder reads.
wxBEGIN_EVENT_TABLE(vxIconImageSheet, wxPropertySheetDialog)
    EVT_BUTTON(1006, vxIconImageSheet::OnCopy1)
        EVT_BUTTON(1008, vxIconImageSheet::OnCopy2)
            EVT_BUTTON(1010, vxIconImageSheet::OnCopy3)
                EVT_BUTTON(1012, vxIconImageSheet::OnCopy4)
                    EVT_BUTTON(1014, vxIconImageSheet::OnCopy5)
                        EVT_BUTTON(1007, vxIconImageSheet::OnSave1)
                            EVT_BUTTON(1009, vxIconImageSheet::OnSave2)
                                EVT_BUTTON(1011, vxIconImageSheet::OnSave3)
                                    EVT_BUTTON(1013, vxIconImageSheet::OnSave4)
                                        EVT_BUTTON(1015, vxIconImageSheet::OnSave5)
                                            EVT_BUTTON(1016, vxIconImageSheet::OnCopy1s)
                                                EVT_BUTTON(1018, vxIconImageSheet::OnCopy2s)
                                                    EVT_BUTTON(1020, vxIconImageSheet::OnCopy3s)
                                                        EVT_BUTTON(1022, vxIconImageSheet::OnCopy4s)
                                                            EVT_BUTTON(1024, vxIconImageSheet::OnCopy5s)
                                                                EVT_BUTTON(1017, vxIconImageSheet::OnSave1s)
                                                                    EVT_BUTTON(1019, vxIconImageSheet::OnSave2s)
                                                                        EVT_BUTTON(1021, vxIconImageSheet::OnSave3s)
                                                                            EVT_BUTTON(1023, vxIconImageSheet::OnSave4s)
                                                                                EVT_BUTTON(1025, vxIconImageSheet::OnSave5s)
                                                                                    wxEND_EVENT_TABLE()

                                                                                        void vxIconImageSheet::RunImageCommand(wxCommandEvent& event)
{
    // The sheet goes in twice, as the data source and as the parent window for a save dialog. Id
    // 1021, for example, saves the small bitmap at 1:1.
    VxRunSheetImageCommand(event.GetId(), *this, this);
}

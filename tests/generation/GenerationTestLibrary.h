#pragma once

// A small stock library for the generation pane's tests, written at run time
// into a private folder with the library roots pointed at it:
//   Fam/Set/large/<icon>.vxvi   32 pixel icons (drawn at 320)
//   Fam/Set/small/<icon>.vxvi   16 pixel twins (drawn at 160)
//   Fam/Set/large/star.o.vxvi   the overlay variant of "star"
//   Fam/Flat/<icon>.vxvi        a set without small icons
//   Fam/Overlays/large|small/add.1.vxvi .. add.4.vxvi
// Icons are blue houses with a curved door; overlay "add" is a green disc
// in its corner. The selection globals and the current set's sizes (32 and
// 16) are set for the test and put back afterwards.

#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "app/FolderOptions.h"
#include "fixtures/LibraryFixtures.h"
#include "generation/CurrentSelection.h"
#include "library/IconsetInfo.h"
#include "support/TempDir.h"

class GenerationTestLibrary {
public:
    static constexpr const char* kIconColour = "#2060C0";
    static constexpr const char* kOverlayColour = "#20A040";

    GenerationTestLibrary()
        : m_savedStock(gsStockIconsRootPathname),
          m_savedCustom(gsCustomIconsRootPathname),
          m_savedInfo(gIconSetInfo)
    {
        gsStockIconsRootPathname = wxString::FromUTF8(m_dir.Path() + "/stock");
        gsCustomIconsRootPathname = wxString::FromUTF8(m_dir.Path() + "/custom");
        for (const char* name : {"home", "star", "gear", "leaf"}) {
            WriteIcon(std::string("Fam/Set/large/") + name + ".vxvi", 320);
            WriteIcon(std::string("Fam/Set/small/") + name + ".vxvi", 160);
            WriteIcon(std::string("Fam/Flat/") + name + ".vxvi", 320);
        }
        // The variant is a plain square: four anchors against the house's many.
        Write("Fam/Set/large/star.o.vxvi",
              fixtures::MakeVxvi(Svg(320, "<rect x='80' y='80' width='160' height='160' "
                                          "fill='" + std::string(kIconColour) + "'/>")));
        for (int corner = 1; corner <= 4; ++corner)
            for (const char* folder : {"large", "small"})
                Write("Fam/Overlays/" + std::string(folder) + "/add." + std::to_string(corner) +
                          ".vxvi",
                      fixtures::MakeVxvi(OverlaySvg(std::string(folder) == "large" ? 320 : 160,
                                                    corner)));
        gIconSetInfo.Empty();
        gIconSetInfo.Size = 32;
        gIconSetInfo.SizeSmall = 16;
        ClearSelection();
    }

    ~GenerationTestLibrary()
    {
        ClearSelection();
        gsStockIconsRootPathname = m_savedStock;
        gsCustomIconsRootPathname = m_savedCustom;
        gIconSetInfo = m_savedInfo;
    }

    GenerationTestLibrary(const GenerationTestLibrary&) = delete;
    GenerationTestLibrary& operator=(const GenerationTestLibrary&) = delete;

    wxString Stock(const std::string& relative) const
    {
        return gsStockIconsRootPathname + "/" + wxString::FromUTF8(relative);
    }
    wxString Icon(const std::string& name) const { return Stock("Fam/Set/large/" + name + ".vxvi"); }
    wxString SmallIcon(const std::string& name) const
    {
        return Stock("Fam/Set/small/" + name + ".vxvi");
    }
    wxString FlatIcon(const std::string& name) const { return Stock("Fam/Flat/" + name + ".vxvi"); }
    // The unpositioned overlay path, as the overlay pane lists it.
    wxString Overlay(const std::string& name) const
    {
        return Stock("Fam/Overlays/large/" + name + ".vxvi");
    }
    wxString SmallOverlay(const std::string& name) const
    {
        return Stock("Fam/Overlays/small/" + name + ".vxvi");
    }

    // Sets the four selection lists and recounts.
    static void Select(const std::vector<wxString>& icons,
                       const std::vector<wxString>& smallIcons,
                       const std::vector<wxString>& overlays,
                       const std::vector<wxString>& smallOverlays)
    {
        const auto fill = [](wxArrayString& list, const std::vector<wxString>& paths) {
            list.Clear();
            for (const wxString& path : paths)
                list.Add(path);
        };
        fill(gsaSelectedIconFiles, icons);
        fill(gsaSelectedSmallIconFiles, smallIcons);
        fill(gsaSelectedOverlayFiles, overlays);
        fill(gsaSelectedSmallOverlayFiles, smallOverlays);
        VxCalculateGeneratedIconCount();
    }

    static void ClearSelection()
    {
        Select({}, {}, {}, {});
        gGenationPanelDisplayIconIndex = 0;
    }

    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        return m_dir.Write("stock/" + relative, bytes);
    }

    static std::string Svg(int size, const std::string& body)
    {
        const std::string s = std::to_string(size);
        return "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s +
               "' viewBox='0 0 320 320'>" + body + "</svg>";
    }

    static std::string HouseSvg(int size)
    {
        return Svg(size, "<path d='M40 160 L160 40 L280 160 L280 280 L40 280 Z' fill='" +
                             std::string(kIconColour) +
                             "'/><path d='M120 280 C120 200 200 200 200 280 Z' fill='#FFFFFF'/>");
    }

    static std::string OverlaySvg(int size, int corner)
    {
        const int cx = corner == 1 || corner == 3 ? 70 : 250;
        const int cy = corner == 1 || corner == 2 ? 70 : 250;
        return Svg(size, "<circle cx='" + std::to_string(cx) + "' cy='" + std::to_string(cy) +
                             "' r='60' fill='" + std::string(kOverlayColour) + "'/>");
    }

private:
    void WriteIcon(const std::string& relative, int size) const
    {
        Write(relative, fixtures::MakeVxvi(HouseSvg(size)));
    }

    TempDir m_dir;
    wxString m_savedStock;
    wxString m_savedCustom;
    vxIconsetInfo m_savedInfo;
};

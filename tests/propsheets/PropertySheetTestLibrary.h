#pragma once

// A small stock library for the property sheet tests, written at run time
// into a private folder with the library roots pointed at it:
//   Fam/Set/_iconset                  Size 32, SizeSmall 16 (also in gaIconsetsInfo)
//   Fam/Set/large/arrow.vxvi          a blue arrow drawn at 320
//   Fam/Set/small/arrow.vxvi          a red arrow drawn at 160
//   Fam/Overlays/large|small/plus.4.vxvi   a green disc at the bottom right
// Further icons are written by the tests. Everything is put back afterwards.

#include <string>

#include <wx/string.h>

#include "app/FolderOptions.h"
#include "fixtures/LibraryFixtures.h"
#include "library/IconsetInfo.h"
#include "support/TempDir.h"

class PropertySheetTestLibrary {
public:
    static constexpr const char* kLargeColour = "#2060C0";
    static constexpr const char* kSmallColour = "#C02020";
    static constexpr const char* kOverlayColour = "#20A040";

    PropertySheetTestLibrary()
        : m_savedStock(gsStockIconsRootPathname),
          m_savedCustom(gsCustomIconsRootPathname),
          m_savedSets(gaIconsetsInfo)
    {
        gsStockIconsRootPathname = wxString::FromUTF8(m_dir.Path() + "/stock");
        gsCustomIconsRootPathname = wxString::FromUTF8(m_dir.Path() + "/custom");
        Write("stock/Fam/Set/_iconset",
              fixtures::MakeIconset("<IconSet><Name>Set</Name><Family>Fam</Family>"
                                    "<Size>32</Size><SizeSmall>16</SizeSmall></IconSet>"));
        Write("stock/Fam/Set/large/arrow.vxvi", fixtures::MakeVxvi(Arrow(320, kLargeColour)));
        Write("stock/Fam/Set/small/arrow.vxvi", fixtures::MakeVxvi(Arrow(160, kSmallColour)));
        for (const char* folder : {"large", "small"})
            Write(std::string("stock/Fam/Overlays/") + folder + "/plus.4.vxvi",
                  fixtures::MakeVxvi(Svg(std::string(folder) == "large" ? 320 : 160,
                                         "<circle cx='250' cy='250' r='60' fill='" +
                                             std::string(kOverlayColour) + "'/>")));
        vxIconsetInfo info;
        info.LoadInfo("Fam", "Set");
        gaIconsetsInfo.Clear();
        gaIconsetsInfo.Add(info);
    }

    ~PropertySheetTestLibrary()
    {
        gsStockIconsRootPathname = m_savedStock;
        gsCustomIconsRootPathname = m_savedCustom;
        gaIconsetsInfo = m_savedSets;
    }

    PropertySheetTestLibrary(const PropertySheetTestLibrary&) = delete;
    PropertySheetTestLibrary& operator=(const PropertySheetTestLibrary&) = delete;

    // Writes below the private folder ("stock/..." or "custom/...").
    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        return m_dir.Write(relative, bytes);
    }

    // A drawing of the given width over a 320 unit square.
    static std::string Svg(int size, const std::string& body)
    {
        const std::string s = std::to_string(size);
        return "<svg xmlns='http://www.w3.org/2000/svg' width='" + s + "' height='" + s +
               "' viewBox='0 0 320 320'>" + body + "</svg>";
    }

    // An arrow in the middle, clear of the corners and the overlay's disc.
    static std::string Arrow(int size, const std::string& colour)
    {
        return Svg(size, "<path d='M80 140 L180 140 L180 90 L250 160 L180 230 L180 180 L80 180 Z' "
                         "fill='" + colour + "'/>");
    }

private:
    TempDir m_dir;
    wxString m_savedStock;
    wxString m_savedCustom;
    ArrayOfIconsetInfo m_savedSets;
};

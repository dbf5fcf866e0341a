#pragma once

// Collection documents for tests, as a user could write them by hand: the
// XML declaration, the collection's root and name, and one element per item.

#include <cctype>
#include <string>
#include <vector>

// The text of a collection named `name` that holds `items` (the texts of
// their item elements, one after another).
inline std::string CollectionDocumentText(const std::string& name, const std::string& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumIconCollection><Name>" + name + "</Name>" +
           items + "</VendrumIconCollection>\n";
}

// An item that shows the icon file `icon` of a family's icon set, with the
// overlay file `overlay` at `position` when an overlay is named.
inline std::string CollectionItemText(const std::string& name, const std::string& icon, const std::string& family,
                                      const std::string& set, const std::string& overlay = std::string(),
                                      const std::string& position = std::string())
{
    std::string text = "<Icon><Name>" + name + "</Name><StockIconName>" + icon + "</StockIconName><StockIconFamily>" +
                       family + "</StockIconFamily><StockIconSet>" + set + "</StockIconSet>";
    if (!overlay.empty())
        text += "<StockOverlayName>" + overlay + "</StockOverlayName><StockOverlayPos>" + position +
                "</StockOverlayPos>";
    return text + "</Icon>";
}

// The document the window tests open, "Doc": one item per name, each showing
// the icon file of its name in lower case ("Home" shows home.vxvi) and
// naming no family or set. Its comment is never written by the program, so
// a test can tell a file left as it was from one the program wrote again.
inline std::string HandWrittenCollectionText(const std::vector<std::string>& names = {"Home"})
{
    std::string items;
    for (const std::string& name : names) {
        std::string file = name;
        for (char& c : file)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        items += "\n  <Icon><Name>" + name + "</Name><StockIconName>" + file + ".vxvi</StockIconName></Icon>";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- written by hand -->\n<VendrumIconCollection>\n"
           "  <Name>Doc</Name>" +
           items + "\n</VendrumIconCollection>\n";
}

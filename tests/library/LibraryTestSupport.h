#pragma once

// A small stock library and custom-icons folder in a private temporary
// folder, with the library roots pointed at them for the test's lifetime.

#include <memory>
#include <string>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "app/ConfigStore.h"
#include "app/FolderOptions.h"
#include "fixtures/LibraryFixtures.h"
#include "support/TempDir.h"

class LibraryFolder {
public:
    LibraryFolder()
        : m_savedStock(gsStockIconsRootPathname),
          m_savedCustom(gsCustomIconsRootPathname),
          m_savedConfig(gAppConfig)
    {
        gsStockIconsRootPathname = wxString::FromUTF8(Stock());
        gsCustomIconsRootPathname = wxString::FromUTF8(Custom());
        gAppConfig = nullptr;
    }
    ~LibraryFolder()
    {
        gsStockIconsRootPathname = m_savedStock;
        gsCustomIconsRootPathname = m_savedCustom;
        gAppConfig = m_savedConfig;
    }
    LibraryFolder(const LibraryFolder&) = delete;
    LibraryFolder& operator=(const LibraryFolder&) = delete;

    std::string Stock() const { return m_dir.Path() + "/stock"; }
    std::string Custom() const { return m_dir.Path() + "/custom"; }
    std::string Root() const { return m_dir.Path(); }

    // Writes the bytes to <temp>/<relative>; returns the full path.
    std::string Write(const std::string& relative, const std::string& bytes) const
    {
        return m_dir.Write(relative, bytes);
    }
    // An "_iconset" with the XML text in <temp>/<relativeFolder>.
    std::string WriteIconset(const std::string& relativeFolder, const std::string& xml) const
    {
        return Write(relativeFolder + "/_iconset", fixtures::MakeIconset(xml));
    }
    // A small icon file.
    std::string WriteIcon(const std::string& relative) const
    {
        return Write(relative, fixtures::MakeVxvi(
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"160\" "
                                   "height=\"160\"><rect width=\"160\" height=\"160\"/></svg>"));
    }
    wxString Path(const std::string& relative) const
    {
        return wxString::FromUTF8(m_dir.Path() + "/" + relative);
    }

    // An in-memory configuration object installed as gAppConfig.
    wxFileConfig& UseConfig(const std::string& iniText = std::string())
    {
        wxStringInputStream stream(wxString::FromUTF8(iniText));
        m_config = std::make_unique<wxFileConfig>(stream);
        gAppConfig = m_config.get();
        return *m_config;
    }

private:
    TempDir m_dir;
    wxString m_savedStock;
    wxString m_savedCustom;
    wxFileConfig* m_savedConfig;
    std::unique_ptr<wxFileConfig> m_config;
};

#include "app/Utf8Text.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

#include <string>
#include <vector>

#include <langinfo.h>
#include <wx/init.h>
#include <wx/string.h>

#include "app/TerminalText.h"

void VxUseUtf8Text()
{
    // Only the character type: numbers in the program's formats never
    // follow the locale.
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || std::strcmp(codeset, "UTF-8") != 0) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
        // For outside programs and for the toolkit's own locale calls; a
        // LC_ALL would override the character type, so it goes too.
        const char* all = std::getenv("LC_ALL");
        if (all && *all) {
            ::setenv("LANG", all, 1);
            ::unsetenv("LC_ALL");
        }
        ::setenv("LC_CTYPE", "C.UTF-8", 1);
    }
    wxConvFileName = &wxConvUTF8;
}

int VxToolkitEntryUtf8(int argc, char** argv)
{
    std::vector<wxString> texts;
    for (int i = 0; i < argc; ++i)
        texts.push_back(VxTextFromArgumentBytes(argv[i]));
    // The toolkit keeps the pointers for the whole run.
    static std::vector<std::wstring> storage;
    static std::vector<wchar_t*> pointers;
    storage.clear();
    for (const wxString& text : texts)
        storage.push_back(text.ToStdWstring());
    pointers.clear();
    for (std::wstring& text : storage)
        pointers.push_back(&text[0]);
    pointers.push_back(nullptr);
    return wxEntry(argc, pointers.data());
}

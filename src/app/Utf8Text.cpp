#include "app/Utf8Text.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

#include <langinfo.h>
#include <wx/strconv.h>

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

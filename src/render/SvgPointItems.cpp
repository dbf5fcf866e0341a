#include "render/SvgPointItems.h"

namespace {

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char* SkipSpace(char* p)
{
    while (*p && IsSpace(*p))
        ++p;
    return p;
}

// Copies characters until the stop rule holds or the text ends, keeping at
// most the buffer's room; the rest of an over-long part is skipped.
template <typename Stop>
char* CopyPart(char* p, char* buffer, Stop stop)
{
    int length = 0;
    for (; *p && !stop(*p); ++p) {
        if (length < kVxPointItemBufferSize - 1)
            buffer[length++] = *p;
    }
    buffer[length] = '\0';
    return p;
}

} // namespace

char* vxsvg__getNextPointItem(char* text, char* first, char* second)
{
    first[0] = '\0';
    second[0] = '\0';
    char* p = SkipSpace(text);
    const char c = *p;
    if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))
        return p;
    p = CopyPart(p, first, [](char ch) { return ch == ','; });
    if (*p == ',')
        ++p;
    p = CopyPart(p, second, [](char ch) { return IsSpace(ch); });
    return SkipSpace(p);
}

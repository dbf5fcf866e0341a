/*
 * Turns the text of one colour value into three 8-bit channels and a float alpha. The parser trims
 * the text, then picks a road by its shape: a leading "#" goes to the hex reader, an opening
 * bracket to the function reader, the rest to the keyword table. The function reader first splits
 * its arguments into numbers with unit flags, then checks the units and converts them. The result
 * is built in a local colour and copied out only on success. Letter case, white space and digits
 * are handled for ASCII alone, so the C locale has no influence.
 */
#include "render/CssColours.h"

#include <cmath>
#include <cstring>

namespace {

// Names in the table must be lower case, because SameWord lowers only the text it compares with
// them.
struct Keyword
{
    const char* name;
    uint8_t red, green, blue;
};

// The colour keywords of SVG 1.1, the commonest first.
const Keyword kKeywords[] = {
    {"red", 255, 0, 0},
    {"green", 0, 128, 0},
    {"blue", 0, 0, 255},
    {"yellow", 255, 255, 0},
    {"cyan", 0, 255, 255},
    {"magenta", 255, 0, 255},
    {"black", 0, 0, 0},
    {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},
    {"white", 255, 255, 255},
    {"aliceblue", 240, 248, 255},
    {"antiquewhite", 250, 235, 215},
    {"aqua", 0, 255, 255},
    {"aquamarine", 127, 255, 212},
    {"azure", 240, 255, 255},
    {"beige", 245, 245, 220},
    {"bisque", 255, 228, 196},
    {"blanchedalmond", 255, 235, 205},
    {"blueviolet", 138, 43, 226},
    {"brown", 165, 42, 42},
    {"burlywood", 222, 184, 135},
    {"cadetblue", 95, 158, 160},
    {"chartreuse", 127, 255, 0},
    {"chocolate", 210, 105, 30},
    {"coral", 255, 127, 80},
    {"cornflowerblue", 100, 149, 237},
    {"cornsilk", 255, 248, 220},
    {"crimson", 220, 20, 60},
    {"darkblue", 0, 0, 139},
    {"darkcyan", 0, 139, 139},
    {"darkgoldenrod", 184, 134, 11},
    {"darkgray", 169, 169, 169},
    {"darkgreen", 0, 100, 0},
    {"darkgrey", 169, 169, 169},
    {"darkkhaki", 189, 183, 107},
    {"darkmagenta", 139, 0, 139},
    {"darkolivegreen", 85, 107, 47},
    {"darkorange", 255, 140, 0},
    {"darkorchid", 153, 50, 204},
    {"darkred", 139, 0, 0},
    {"darksalmon", 233, 150, 122},
    {"darkseagreen", 143, 188, 143},
    {"darkslateblue", 72, 61, 139},
    {"darkslategray", 47, 79, 79},
    {"darkslategrey", 47, 79, 79},
    {"darkturquoise", 0, 206, 209},
    {"darkviolet", 148, 0, 211},
    {"deeppink", 255, 20, 147},
    {"deepskyblue", 0, 191, 255},
    {"dimgray", 105, 105, 105},
    {"dimgrey", 105, 105, 105},
    {"dodgerblue", 30, 144, 255},
    {"firebrick", 178, 34, 34},
    {"floralwhite", 255, 250, 240},
    {"forestgreen", 34, 139, 34},
    {"fuchsia", 255, 0, 255},
    {"gainsboro", 220, 220, 220},
    {"ghostwhite", 248, 248, 255},
    {"gold", 255, 215, 0},
    {"goldenrod", 218, 165, 32},
    {"greenyellow", 173, 255, 47},
    {"honeydew", 240, 255, 240},
    {"hotpink", 255, 105, 180},
    {"indianred", 205, 92, 92},
    {"indigo", 75, 0, 130},
    {"ivory", 255, 255, 240},
    {"khaki", 240, 230, 140},
    {"lavender", 230, 230, 250},
    {"lavenderblush", 255, 240, 245},
    {"lawngreen", 124, 252, 0},
    {"lemonchiffon", 255, 250, 205},
    {"lightblue", 173, 216, 230},
    {"lightcoral", 240, 128, 128},
    {"lightcyan", 224, 255, 255},
    {"lightgoldenrodyellow", 250, 250, 210},
    {"lightgray", 211, 211, 211},
    {"lightgreen", 144, 238, 144},
    {"lightgrey", 211, 211, 211},
    {"lightpink", 255, 182, 193},
    {"lightsalmon", 255, 160, 122},
    {"lightseagreen", 32, 178, 170},
    {"lightskyblue", 135, 206, 250},
    {"lightslategray", 119, 136, 153},
    {"lightslategrey", 119, 136, 153},
    {"lightsteelblue", 176, 196, 222},
    {"lightyellow", 255, 255, 224},
    {"lime", 0, 255, 0},
    {"limegreen", 50, 205, 50},
    {"linen", 250, 240, 230},
    {"maroon", 128, 0, 0},
    {"mediumaquamarine", 102, 205, 170},
    {"mediumblue", 0, 0, 205},
    {"mediumorchid", 186, 85, 211},
    {"mediumpurple", 147, 112, 219},
    {"mediumseagreen", 60, 179, 113},
    {"mediumslateblue", 123, 104, 238},
    {"mediumspringgreen", 0, 250, 154},
    {"mediumturquoise", 72, 209, 204},
    {"mediumvioletred", 199, 21, 133},
    {"midnightblue", 25, 25, 112},
    {"mintcream", 245, 255, 250},
    {"mistyrose", 255, 228, 225},
    {"moccasin", 255, 228, 181},
    {"navajowhite", 255, 222, 173},
    {"navy", 0, 0, 128},
    {"oldlace", 253, 245, 230},
    {"olive", 128, 128, 0},
    {"olivedrab", 107, 142, 35},
    {"orange", 255, 165, 0},
    {"orangered", 255, 69, 0},
    {"orchid", 218, 112, 214},
    {"palegoldenrod", 238, 232, 170},
    {"palegreen", 152, 251, 152},
    {"paleturquoise", 175, 238, 238},
    {"palevioletred", 219, 112, 147},
    {"papayawhip", 255, 239, 213},
    {"peachpuff", 255, 218, 185},
    {"peru", 205, 133, 63},
    {"pink", 255, 192, 203},
    {"plum", 221, 160, 221},
    {"powderblue", 176, 224, 230},
    {"purple", 128, 0, 128},
    {"rosybrown", 188, 143, 143},
    {"royalblue", 65, 105, 225},
    {"saddlebrown", 139, 69, 19},
    {"salmon", 250, 128, 114},
    {"sandybrown", 244, 164, 96},
    {"seagreen", 46, 139, 87},
    {"seashell", 255, 245, 238},
    {"sienna", 160, 82, 45},
    {"silver", 192, 192, 192},
    {"skyblue", 135, 206, 235},
    {"slateblue", 106, 90, 205},
    {"slategray", 112, 128, 144},
    {"slategrey", 112, 128, 144},
    {"snow", 255, 250, 250},
    {"springgreen", 0, 255, 127},
    {"steelblue", 70, 130, 180},
    {"tan", 210, 180, 140},
    {"teal", 0, 128, 128},
    {"thistle", 216, 191, 216},
    {"tomato", 255, 99, 71},
    {"turquoise", 64, 224, 208},
    {"violet", 238, 130, 238},
    {"wheat", 245, 222, 179},
    {"whitesmoke", 245, 245, 245},
    {"yellowgreen", 154, 205, 50},
};

// Changes A to Z alone; bytes above 127 pass through as they are, whatever the locale.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The terminating zero is not white space, so the loop cannot run past the end of the text.
const char* SkipSpace(const char* s)
{
    while (IsSpace(*s))
        ++s;
    return s;
}

// Compares text[0..length) with a lower-case literal in any letter case.
bool SameWord(const char* text, size_t length, const char* literal)
{
    // Equal lengths are required first: this keeps literal[i] in range below and stops "redd" or
    // "re" from matching "red".
    if (std::strlen(literal) != length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (Lower(text[i]) != literal[i])
            return false;
    }
    return true;
}

// The value without the white space around it, as start and length.
size_t Trimmed(const char*& text)
{
    // The caller's pointer is moved to the first character that is not white space. The white
    // space at the end stays in the buffer, so callers must go by the returned length and not by
    // the terminator.
    text = SkipSpace(text);
    size_t length = std::strlen(text);
    while (length > 0 && IsSpace(text[length - 1]))
        --length;
    return length;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reached only for text that starts with "#", so length is at least 1 and length - 1 cannot wrap
// round.
bool ParseHex(const char* text, size_t length, vxCssColour* colour)
{
    // text[0] is the "#".
    const size_t digits = length - 1;
    // The forms with 4 and 8 digits carry alpha. This check also bounds the loop that fills
    // values[8].
    if (digits != 3 && digits != 4 && digits != 6 && digits != 8)
        return false;
    int values[8];
    for (size_t i = 0; i < digits; ++i) {
        values[i] = HexDigit(text[1 + i]);
        if (values[i] < 0)
            return false;
    }
    // Alpha starts at 255, so the forms with 3 and 6 digits come out opaque.
    int channels[4] = {0, 0, 0, 255};
    // In the short forms one digit stands for a doubled pair: "a" is 10, and 10 x 17 = 170 = 0xaa.
    if (digits <= 4) {
        for (size_t i = 0; i < digits; ++i)
            channels[i] = values[i] * 17;
    } else {
        // Two digits make one channel: "80" gives 8 x 16 + 0 = 128, which as alpha is 128 / 255,
        // about 0.502.
        for (size_t i = 0; i < digits / 2; ++i)
            channels[i] = values[2 * i] * 16 + values[2 * i + 1];
    }
    colour->red = static_cast<uint8_t>(channels[0]);
    colour->green = static_cast<uint8_t>(channels[1]);
    colour->blue = static_cast<uint8_t>(channels[2]);
    colour->alpha = static_cast<float>(channels[3]) / 255.0f;
    return true;
}

// One number as style sheets write it (sign, digits, fraction, exponent),
// independent of the C locale; null when there is none.
const char* ReadNumber(const char* s, double* value)
{
    double sign = 1.0;
    if (*s == '+' || *s == '-') {
        if (*s == '-')
            sign = -1.0;
        ++s;
    }
    double result = 0.0;
    bool digits = false;
    while (IsDigit(*s)) {
        result = result * 10.0 + (*s - '0');
        digits = true;
        ++s;
    }
    // A point is taken only with a digit behind it: ".5" reads as 0.5, while "5." reads as 5 and
    // leaves the point, which ReadArguments then refuses.
    if (*s == '.' && IsDigit(s[1])) {
        ++s;
        double scale = 0.1;
        while (IsDigit(*s)) {
            result += (*s - '0') * scale;
            scale *= 0.1;
            digits = true;
            ++s;
        }
    }
    if (!digits)
        return nullptr;
    // An "e" belongs to the number only if digits follow, with or without a sign. "1.5e2" is 150,
    // but in "1em" the number ends before the "e".
    if ((*s == 'e' || *s == 'E') && (IsDigit(s[1]) || ((s[1] == '+' || s[1] == '-') && IsDigit(s[2])))) {
        ++s;
        int exponentSign = 1;
        if (*s == '+' || *s == '-') {
            exponentSign = *s == '-' ? -1 : 1;
            ++s;
        }
        int exponent = 0;
        while (IsDigit(*s)) {
            // The exponent stops growing once it reaches 1000, so it is at most 9999 and the int
            // cannot overflow. Further digits are still consumed, to leave s behind the whole
            // number.
            if (exponent < 1000)
                exponent = exponent * 10 + (*s - '0');
            ++s;
        }
        result *= std::pow(10.0, exponentSign * exponent);
    }
    *value = sign * result;
    return s;
}

// One argument with its unit. At most one of the two flags is set; neither means a plain number.
struct Argument
{
    double value;
    bool percent;
    bool degrees;
};

// The arguments of a function up to its ")", which must end the text; at
// most four. They are separated by commas, or all by white space with the
// alpha after a "/" ("rgb(0 128 0 / 50%)").
bool ReadArguments(const char* s, const char* end, Argument* args, int* count)
{
    *count = 0;
    // The first separator fixes the style for the rest. In "0 128 0 / 50%" the first gap sets
    // Spaces and the slash is accepted after the third value; in "1,2 3" the comma sets Commas, so
    // the later gap is refused.
    enum { Unknown, Commas, Spaces } separator = Unknown;
    for (;;) {
        s = SkipSpace(s);
        // A fifth argument is refused before it is stored, since the caller's array holds four.
        if (*count == 4)
            return false;
        Argument& arg = args[(*count)++];
        s = ReadNumber(s, &arg.value);
        if (!s)
            return false;
        arg.percent = *s == '%';
        arg.degrees = false;
        // The letters of "deg" are tested in order and the test stops at the first mismatch, so a
        // terminating zero ends it before anything beyond is read.
        if (arg.percent)
            ++s;
        else if (Lower(s[0]) == 'd' && Lower(s[1]) == 'e' && Lower(s[2]) == 'g') {
            arg.degrees = true;
            s += 3;
        }
        // Kept to tell whether white space followed the number. Without a gap, "10-5" would
        // otherwise pass as two arguments.
        const char* afterNumber = s;
        s = SkipSpace(s);
        // The bracket must be the last character of the trimmed value, so "rgb(1,2,3) x" fails.
        if (*s == ')')
            return s + 1 == end;
        // After a comma the loop demands another number, so a trailing comma as in "rgb(1,2,3,)"
        // fails in ReadNumber.
        if (*s == ',' && separator != Spaces) {
            separator = Commas;
            ++s;
        } else if (*s == '/' && separator != Commas && *count == 3) {
            separator = Spaces;
            // White space separates only the first three values: "rgb(1 2 3 4)" is refused, as the
            // fourth needs a slash.
            ++s;
        } else if (separator != Commas && s != afterNumber && *count < 3) {
            separator = Spaces;
        } else {
            return false;
        }
    }
}

double Clamp(double v, double low, double high)
{
    return v < low ? low : (v > high ? high : v);
}

// Rounded half up; the small allowance keeps a value such as 50% of 255,
// computed as 127.49999..., at 128.
uint8_t Channel(double v)
{
    // Clamping comes first to keep the cast in range: 300 becomes 255, and 255.5 is floored to
    // 255, not 256.
    return static_cast<uint8_t>(std::floor(Clamp(v, 0.0, 255.0) + 0.5 + 1e-9));
}

bool ReadAlpha(const Argument& arg, float* alpha)
{
    if (arg.degrees)
        return false;
    // "50%" and "0.5" both give 0.5. Values outside the range are clamped, not refused: 150% is 1.
    const double v = arg.percent ? arg.value / 100.0 : arg.value;
    *alpha = static_cast<float>(Clamp(v, 0.0, 1.0));
    return true;
}

// Gives one channel as a function of hue: it climbs from m1 to m2 over the first sixth of the
// circle, stays at m2 until one half, falls back until two thirds and rests at m1. The caller
// obtains red, green and blue by shifting the hue by a third.
double HueToRgb(double m1, double m2, double h)
{
    // The hue arrives at most a third outside 0..1, so a single turn brings it back.
    if (h < 0)
        h += 1;
    if (h > 1)
        h -= 1;
    if (h * 6 < 1)
        return m1 + (m2 - m1) * h * 6;
    if (h * 2 < 1)
        return m2;
    if (h * 3 < 2)
        return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6;
    return m1;
}

// Writes to the colour only after the name, the argument count and the units have been accepted.
bool ParseFunction(const char* text, size_t length, vxCssColour* colour)
{
    const char* open = static_cast<const char*>(std::memchr(text, '(', length));
    if (!open)
        return false;
    // The name runs right up to the bracket, so "rgb (1,2,3)" fails: its name includes the space.
    const size_t nameLength = static_cast<size_t>(open - text);
    // The names with and without "a" are treated alike; alpha is optional in both.
    const bool rgb = SameWord(text, nameLength, "rgb") || SameWord(text, nameLength, "rgba");
    const bool hsl = SameWord(text, nameLength, "hsl") || SameWord(text, nameLength, "hsla");
    if (!rgb && !hsl)
        return false;
    Argument args[4];
    int count = 0;
    if (!ReadArguments(open + 1, text + length, args, &count) || count < 3)
        return false;
    float alpha = 1.0f;
    if (count == 4 && !ReadAlpha(args[3], &alpha))
        return false;

    if (rgb) {
        // All three channels are numbers, or all three percentages.
        if (args[0].degrees || args[1].degrees || args[2].degrees)
            return false;
        if (args[0].percent != args[1].percent || args[1].percent != args[2].percent)
            return false;
        // Percentages are scaled to 0..255: 50% gives 127.5, which Channel rounds to 128.
        const double scale = args[0].percent ? 255.0 / 100.0 : 1.0;
        colour->red = Channel(args[0].value * scale);
        colour->green = Channel(args[1].value * scale);
        colour->blue = Channel(args[2].value * scale);
    } else {
        // The hue is a plain number or has "deg"; saturation and lightness must be percentages.
        if (args[0].percent || !args[1].percent || !args[2].percent)
            return false;
        // fmod keeps the sign of its first operand, so a negative hue needs one turn added: -120
        // gives -1/3, then 2/3, the same as 240.
        double h = std::fmod(args[0].value, 360.0) / 360.0;
        if (h < 0)
            h += 1;
        const double s = Clamp(args[1].value / 100.0, 0.0, 1.0);
        const double l = Clamp(args[2].value / 100.0, 0.0, 1.0);
        // m2 is the highest channel value and m1 the lowest. For hsl(120, 100%, 25%), m2 is 0.25 x
        // 2 = 0.5 and m1 is 0; green lies on the plateau and becomes 128, red and blue become 0,
        // the same colour as the keyword "green".
        const double m2 = l <= 0.5 ? l * (s + 1) : l + s - l * s;
        const double m1 = l * 2 - m2;
        colour->red = Channel(HueToRgb(m1, m2, h + 1.0 / 3.0) * 255.0);
        colour->green = Channel(HueToRgb(m1, m2, h) * 255.0);
        colour->blue = Channel(HueToRgb(m1, m2, h - 1.0 / 3.0) * 255.0);
    }
    colour->alpha = alpha;
    return true;
}

} // namespace

// The name must come without white space around it, since its full length is compared. An empty
// name matches nothing.
bool vxCssColourKeyword(const char* name, vxCssColour* colour)
{
    const size_t length = std::strlen(name);
    for (const Keyword& keyword : kKeywords) {
        // Comparing the first letter here spares the call to SameWord for entries that cannot
        // match.
        if (Lower(name[0]) == keyword.name[0] && SameWord(name, length, keyword.name)) {
            colour->red = keyword.red;
            colour->green = keyword.green;
            colour->blue = keyword.blue;
            colour->alpha = 1.0f;
            return true;
        }
    }
    // Handled apart from the table, whose entries have no alpha and are all returned opaque.
    if (SameWord(name, length, "transparent")) {
        colour->red = colour->green = colour->blue = 0;
        colour->alpha = 0.0f;
        return true;
    }
    return false;
}

bool vxParseCssColour(const char* text, vxCssColour* colour)
{
    if (!text || !colour)
        return false;
    const size_t length = Trimmed(text);
    if (length == 0)
        return false;
    // The readers fill this local, so a failure leaves the caller's colour as it was.
    vxCssColour read;
    bool ok = false;
    // Only a leading "#" means hex. In "url(#a)" it comes later, so the text goes to
    // ParseFunction, which refuses the name.
    if (text[0] == '#') {
        ok = ParseHex(text, length, &read);
    } else if (std::memchr(text, '(', length)) {
        ok = ParseFunction(text, length, &read);
    } else {
        // The keyword lookup needs a terminated string without the trailing white space, hence the
        // copy. The longest name in the table has 20 characters, so text that does not fit cannot
        // be a keyword.
        char name[32];
        if (length < sizeof(name)) {
            std::memcpy(name, text, length);
            name[length] = '\0';
            ok = vxCssColourKeyword(name, &read);
        }
    }
    if (ok)
        *colour = read;
    return ok;
}

// vxParseCssColour returns false for this word as it does for a misspelt one, so a caller that
// must tell them apart has to ask here.
bool vxIsCssCurrentColor(const char* text)
{
    if (!text)
        return false;
    const size_t length = Trimmed(text);
    return SameWord(text, length, "currentcolor");
}

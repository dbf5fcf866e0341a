#pragma once

// Switches LC_NUMERIC to a locale whose decimal separator is a comma for one
// scope (scripts/setup.sh makes de_DE.UTF-8 and fr_FR.UTF-8), so tests can
// show that number texts do not depend on the locale.

#include <clocale>
#include <string>

class CommaLocale {
public:
    CommaLocale()
    {
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        m_saved = current ? current : "C";
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr
                   || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool Active() const { return m_active; }

private:
    std::string m_saved;
    bool m_active = false;
};

/*
 * Set and Unset record a variable's present state before they change it, and return the object so
 * that calls can be chained. The environment belongs to the whole process, so overlapping objects
 * must end in reverse order of creation.
 */
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// Sets (or unsets) environment variables for the lifetime of the object and
// puts the previous values back afterwards.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv()
    {
        // Newest first, so that a variable changed twice ends at its oldest value: from 0, set to
        // 1 and then 2, it goes back to 1, then 0.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second.first)
                ::setenv(it->first.c_str(), it->second.second.c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

    ScopedEnv& Set(const std::string& name, const std::string& value)
    {
        Save(name);
        ::setenv(name.c_str(), value.c_str(), 1);
        return *this;
    }

    ScopedEnv& Unset(const std::string& name)
    {
        Save(name);
        ::unsetenv(name.c_str());
        return *this;
    }

private:
    void Save(const std::string& name)
    {
        const char* old = std::getenv(name.c_str());
        m_saved.push_back({name, {old != nullptr, old ? old : ""}});
    }

    std::vector<std::pair<std::string, std::pair<bool, std::string>>> m_saved;
};

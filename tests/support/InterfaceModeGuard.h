#pragma once

// Sets the interface colour mode for one scope and puts the old one back.

#include "app/InterfaceOptions.h"

class InterfaceModeGuard {
public:
    explicit InterfaceModeGuard(int mode) : m_saved(gInterfaceColorMode) { gInterfaceColorMode = mode; }
    ~InterfaceModeGuard() { gInterfaceColorMode = m_saved; }
    InterfaceModeGuard(const InterfaceModeGuard&) = delete;
    InterfaceModeGuard& operator=(const InterfaceModeGuard&) = delete;

private:
    int m_saved;
};

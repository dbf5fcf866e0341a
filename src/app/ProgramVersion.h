#pragma once

// The version of this build, compiled in: shown in the About box and
// compared with the update server's.
constexpr int kVxVersionMajor = 2;
constexpr int kVxVersionMinor = 10;

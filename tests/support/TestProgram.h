#pragma once

// What every test program does around its cases so that a failure always says
// what it was, even when the program dies before GoogleTest can report:
// standard output goes out line by line (a program that dies keeps what it
// printed), a fatal signal is reported on standard error with the case that
// was running, and a program whose toolkit cannot start says so.

// Exit status of a test program whose toolkit (or display) could not start.
constexpr int kVxTestToolkitFailure = 3;

// Call first in main, before ::testing::InitGoogleTest.
void VxPrepareTestProgram(const char* programPath);

// Prints why the toolkit could not start (with the display it tried, for a
// window test program) and gives the exit status to return.
int VxReportToolkitFailure(bool windowProgram);

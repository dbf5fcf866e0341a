#pragma once

// The command-line run: the collection document named on the command line,
// generated into the destination folder with the options of the command
// line, without any window.

// Registers what every run needs of the layers above the shell: the real
// writers and icon-font driver of a generation, the XAML composer, and the
// line stroke of the icon set shown, which is saved with the configuration.
void VxRegisterProgramWork();

// Reads the collection ("File not found or Error while parsing the icon
// collection document ("%s"): <reason>." when it cannot be read) and
// generates its items (export/CommandLineGeneration.h); the items the
// document refused are named with the run's other problems, the names it
// read without their XML entities before them. Returns the exit status.
int VxRunCommandLineGeneration();

// The whole command-line run as a process: SIGXFSZ caught
// (platform/FileSizeLimitSignal.h), VxRegisterProgramWork, then the console
// application (app/ConsoleApplication.h) with the generation above.
// Returns the exit status.
int VxRunCommandLineProgram(int argc, char** argv);

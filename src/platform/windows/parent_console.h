#pragma once
// Where the program's error lines go. mimble.exe is a program of the graphical subsystem:
// started from a console (Command Prompt, PowerShell, Windows Terminal) it gets no console of
// its own, and its standard error leads nowhere, so its errors would never be seen. Started
// from one, it writes them to that console instead. A standard error the starter redirected
// (to a file or a pipe) stays where it was sent; started from the Start menu or at sign-in
// there is no console, and it stays silent.
//
// Attached, it shares the console's life as a program started from a terminal does on Linux:
// closing the console ends it. The prompt has come back meanwhile, so Ctrl+C and Ctrl+Break
// typed there are the prompt's, and Mimble ignores them.
namespace mimble::win32 {

// Once, before anything is written: when standard error leads nowhere and a console started
// this process, std::cerr writes to that console from now on. True when it does.
bool use_parent_console();

}  // namespace mimble::win32
